// Sound servers that do not answer: the window is drawn during a
// synchronous sound and answers the user's input after it, and during and
// after an asynchronous one; a synchronous sound holds the program no
// longer than its length and a second, the program ends promptly, and the
// sound side writes at most one line to the terminal. Each case runs in a
// fresh process, with the sound server's address in its environment from
// its start.
#include "fenstersystem_eingabe.h"
#include "kindprozess.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "testheim.h"
#include "tonserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSchutz = 1000;  // how long past its length a synchronous sound may hold the program
// How long the program may take to answer a click that it is free to
// answer: room for a busy machine, well below the second that a thread
// held by the sound server would take.
constexpr int kAntwort = kSchutz / 2;

QString Klang() { return platform::programFolder() + QStringLiteral("/Sound/click.wav"); }

// What the child saw, as numbers in the order of kFelder.
const QList<QByteArray> kFelder = {"length",       "sync-ms",    "drawn-during", "clicks-during",     "clicks-after",
                                   "answer-after-ms", "async-ms", "clicks",     "longest-answer-ms", "after-ms",
                                   "again-ms"};

// A button that counts how often it is drawn.
class Knopf : public QPushButton {
 public:
  using QPushButton::QPushButton;
  int gemalt = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++gemalt;
    QPushButton::paintEvent(event);
  }
};

// With a button shown, a click on it queued as the window system queues
// it and the button to be drawn anew: plays the sound synchronously and
// lets the click arrive; plays it asynchronously and clicks the button
// for the sound's length and the guard, each click a moment after the one
// before has been answered, noting the longest wait for an answer; and
// plays the sound synchronously again.
QByteArray Beobachten() {
  Knopf knopf(QStringLiteral("Knopf"));
  knopf.resize(200, 80);
  knopf.show();
  if (!QTest::qWaitForWindowExposed(&knopf)) return "the button did not show";
  int klicks = 0;
  QObject::connect(&knopf, &QPushButton::clicked, &knopf, [&klicks] { ++klicks; });
  const auto beantwortet = [&klicks](int anzahl) {
    return QTest::qWaitFor([&] { return klicks >= anzahl; }, 30000);
  };
  const int laenge = platform::waveDurationMs(Klang());
  QList<qint64> werte{laenge};

  fenstersystem::Klicken(&knopf);
  knopf.update();
  const int gemalt = knopf.gemalt;
  QElapsedTimer uhr;
  uhr.start();
  platform::sndPlaySound(Klang(), platform::SND_SYNC);
  werte << uhr.elapsed() << knopf.gemalt - gemalt << klicks;
  uhr.restart();
  if (!beantwortet(1)) return "the click was not answered";
  werte << klicks << uhr.elapsed();

  uhr.restart();
  platform::sndPlaySound(Klang(), platform::SND_ASYNC);
  werte << uhr.elapsed();
  uhr.restart();
  klicks = 0;
  int geklickt = 0;
  qint64 laengste = 0;
  while (uhr.elapsed() < laenge + kSchutz) {
    fenstersystem::Klicken(&knopf);
    QElapsedTimer antwort;
    antwort.start();
    if (!beantwortet(++geklickt)) return "a click during the sound was not answered";
    laengste = std::max(laengste, antwort.elapsed());
    // The user's pause before the next click; the program handles
    // nothing meanwhile, so that all it does, it does with a click
    // waiting.
    QThread::msleep(20);
  }
  werte << geklickt << laengste << uhr.elapsed();
  uhr.restart();
  platform::sndPlaySound(Klang(), platform::SND_SYNC);
  werte << uhr.elapsed();

  QByteArray zeile;
  for (int i = 0; i < kFelder.size(); ++i) zeile += kFelder[i] + ' ' + QByteArray::number(werte[i]) + ' ';
  return zeile.trimmed();
}

// The child: its standard error, from before its first sound to its end,
// goes into the file given first. It tells the sound server's address it
// has, then what it saw. With "zuerst", it plays a sound, says
// whether it was heard and waits for the parent before it observes; with
// "danach", it waits for the parent after it and plays until a sound is
// heard, ten seconds at most. At last it ends the sound effects, as the
// program's main() does, and says whether they ended within their limit.
const bool kOhneAntwort = kindprozess::Registrieren("klang-ohne-antwort", [](const QStringList& argumente) -> int {
  if (argumente.isEmpty()) return 2;
  const int datei = ::open(QFile::encodeName(argumente[0]).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (datei < 0) return 2;
  std::fflush(stderr);
  ::dup2(datei, STDERR_FILENO);
  ::close(datei);
  kindprozess::Melden(qgetenv("PULSE_SERVER"));
  if (argumente.contains(QStringLiteral("zuerst"))) {
    platform::sndPlaySound(Klang(), platform::SND_SYNC);
    kindprozess::Melden(tonserver::Gehoert());
    if (!kindprozess::WartenAufEltern()) return 1;
  }
  kindprozess::Melden(Beobachten());
  if (argumente.contains(QStringLiteral("danach"))) {
    if (!kindprozess::WartenAufEltern()) return 1;
    // The sounds asked for before the server is heard from again go at
    // once; the first one after is heard.
    static_cast<void>(QTest::qWaitFor(
        [] {
          platform::sndPlaySound(Klang(), platform::SND_SYNC);
          return tonserver::Gehoert() == "played";
        },
        10000));
    kindprozess::Melden(tonserver::Gehoert());
  }
  kindprozess::Melden(platform::endSoundEffects() ? "ended" : "not ended within the limit");
  return 0;
});

// Reads the child's line of numbers; empty where it is none.
QMap<QByteArray, qint64> Werte(const QByteArray& zeile) {
  const QList<QByteArray> teile = zeile.split(' ');
  QMap<QByteArray, qint64> werte;
  for (int i = 0; i + 1 < teile.size(); i += 2) werte.insert(teile[i], teile[i + 1].toLongLong());
  for (const QByteArray& feld : kFelder)
    if (!werte.contains(feld)) return {};
  return werte;
}

// Checks what the child saw; `wartet`: the sound server takes a sound's
// request and never answers, so that the first synchronous sound holds the
// program until it is dropped. The bounds leave a busy machine the sound's
// length and the guard once more.
void Pruefen(const QByteArray& zeile, bool wartet) {
  const QMap<QByteArray, qint64> w = Werte(zeile);
  ASSERT_FALSE(w.isEmpty()) << "the child said: " << zeile.toStdString();
  const qint64 frist = w["length"] + kSchutz;
  EXPECT_LE(w["sync-ms"], 2 * frist) << "the synchronous sound held the program too long";
  if (wartet) {
    EXPECT_GE(w["drawn-during"], 1) << "the window was not drawn during the synchronous sound";
  }
  EXPECT_EQ(w["clicks-during"], 0) << "user input waits while a synchronous sound plays";
  EXPECT_EQ(w["clicks-after"], 1) << "the click reaches its button after the sound";
  EXPECT_LE(w["answer-after-ms"], kAntwort) << "the click was answered late after the sound";
  EXPECT_LE(w["async-ms"], kAntwort) << "an asynchronous sound returns at once";
  EXPECT_GE(w["clicks"], 1);
  EXPECT_LE(w["longest-answer-ms"], kAntwort) << "a click during or after the asynchronous sound was answered late";
  EXPECT_LE(w["after-ms"], 2 * frist) << "the program's thread was held after the sound";
  EXPECT_LT(w["again-ms"], w["length"] + kSchutz / 2)
      << "a sound while the server stays silent holds the program for the guard again";
}

// The lines of the file.
QList<QByteArray> Zeilen(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> zeilen = f.readAll().split('\n');
  zeilen.removeAll(QByteArray());
  return zeilen;
}

// The child's sound effects end within their limit, and the child ends;
// a wait on a server that does not answer would take libpulse's 30 s.
void Enden(QProcess& kind, const QString& fehlerdatei) {
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "ended");
  const QDeadlineTimer frist(10000);
  EXPECT_TRUE(kind.waitForFinished(int(frist.remainingTime()))) << "the child did not end promptly";
  EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kind.exitCode(), 0);
  if (kind.state() != QProcess::NotRunning) {
    kind.kill();
    kind.waitForFinished(10000);
  }
  const QList<QByteArray> zeilen = Zeilen(fehlerdatei);
  EXPECT_LE(zeilen.size(), 1) << "the sound side wrote to the terminal:\n" << zeilen.join('\n').toStdString();
}

// The child's environment: the sound server's address, and Qt's plain
// event dispatcher, with which queued input that a job left arrives.
QProcessEnvironment Umgebung(const QString& server) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("PULSE_SERVER"), server);
  umgebung.insert(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return umgebung;
}


}  // namespace

TEST(SoundServerWithoutAnswer, TheWindowGoesOnDuringAndAfterTheSoundsAndTheProgramEndsPromptly) {
  tonserver::Attrappen attrappen;
  const struct {
    const char* fall;
    QString server;
    bool wartet;
  } faelle[] = {
      {"no sound server", attrappen.fehlt(), false},
      {"refuses the connection", attrappen.weistAb(), false},
      {"takes the connection, never answers", attrappen.antwortetNie(), true},
      {"never takes the connection", attrappen.unerreichbar(), true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    ASSERT_FALSE(f.server.isEmpty()) << "could not set up the server's address";
    const QTemporaryDir ordner;
    const QString fehler = ordner.filePath(QStringLiteral("stderr"));
    QProcess kind;
    kind.setProcessEnvironment(Umgebung(f.server));
    ASSERT_TRUE(kindprozess::Starten(kind, "klang-ohne-antwort", {fehler}));
    ASSERT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), f.server.toStdString());
    ASSERT_NO_FATAL_FAILURE(Pruefen(kindprozess::ZeileLesen(kind).value_or("(nothing)"), f.wartet));
    Enden(kind, fehler);
  }
}

namespace {
class StoppedSoundServer : public tonserver::MitTonserver {};
}  // namespace

// The tests' own server, stopped (SIGSTOP) while the program is connected
// to it: the program goes on as with a server that never answers, and once
// the server goes on, the next sound is heard.
TEST_F(StoppedSoundServer, HoldsNothingAndIsHeardAgainOnceItGoesOn) {
  const QTemporaryDir ordner;
  const QString fehler = ordner.filePath(QStringLiteral("stderr"));
  QProcess kind;
  kind.setProcessEnvironment(Umgebung(QStringLiteral("unix:") + testheim::Tonserversocket()));
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-ohne-antwort", {fehler, QStringLiteral("zuerst"), QStringLiteral("danach")}));
  ASSERT_TRUE(kindprozess::ZeileLesen(kind).has_value());
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "played");
  const pid_t server = pid_t(tonserver_.prozess());
  ASSERT_EQ(::kill(server, SIGSTOP), 0);
  struct Weiter {
    pid_t server;
    ~Weiter() { ::kill(server, SIGCONT); }
  } weiter{server};
  kind.write("\n");
  kind.waitForBytesWritten(10000);
  ASSERT_NO_FATAL_FAILURE(Pruefen(kindprozess::ZeileLesen(kind).value_or("(nothing)"), true));
  ASSERT_EQ(::kill(server, SIGCONT), 0);
  kind.write("\n");
  kind.waitForBytesWritten(10000);
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "played");
  Enden(kind, fehler);
}
