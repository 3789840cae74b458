// Sound servers that do not answer: the program's thread goes on drawing
// and taking input during and after every sound, a synchronous sound holds
// it no longer than its length and a second, the program ends promptly,
// and the sound side writes at most one line to the terminal. Each case
// runs in a fresh process, with the sound server's address in its
// environment from its start.
#include "fenstersystem_eingabe.h"
#include "kindprozess.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sounddevice.h"
#include "testheim.h"
#include "tonserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSchutz = 1000;  // how long past its length a synchronous sound may hold the program
constexpr int kTakt = 20;      // ms between the ticks of the child's timer

QString Klang() { return platform::programFolder() + QStringLiteral("/Sound/click.wav"); }

// Whether the sound played last was heard.
QByteArray Gehoert() {
  const platform::SoundDevice* geraet = platform::soundDevice();
  const auto zustand = geraet ? geraet->state() : platform::SoundDevice::State::Failed;
  return zustand == platform::SoundDevice::State::Playing || zustand == platform::SoundDevice::State::Ended
             ? "played"
             : "not played";
}

// What the child saw, as numbers in the order of kFelder.
const QList<QByteArray> kFelder = {"length",   "sync-ms",  "sync-ticks",  "clicks-during", "clicks-after",
                                   "async-ms", "after-ms", "after-ticks", "again-ms"};

// With a timer ticking in the program's thread and a click on a button
// queued as the window system queues it: plays the sound synchronously,
// lets the click arrive, plays it asynchronously, keeps the thread going
// for the sound's length and the guard, and plays it synchronously again.
QByteArray Beobachten() {
  QPushButton knopf(QStringLiteral("Knopf"));
  knopf.resize(200, 80);
  knopf.show();
  if (!QTest::qWaitForWindowExposed(&knopf)) return "the button did not show";
  int klicks = 0;
  QObject::connect(&knopf, &QPushButton::clicked, &knopf, [&klicks] { ++klicks; });
  int takte = 0;
  QTimer takt;
  takt.setTimerType(Qt::PreciseTimer);
  QObject::connect(&takt, &QTimer::timeout, &takt, [&takte] { ++takte; });
  takt.start(kTakt);
  const int laenge = platform::waveDurationMs(Klang());
  QList<qint64> werte{laenge};

  fenstersystem::Klicken(&knopf);
  QElapsedTimer uhr;
  uhr.start();
  platform::sndPlaySound(Klang(), platform::SND_SYNC);
  werte << uhr.elapsed() << takte << klicks;
  if (!fenstersystem::EingabeAngekommen()) return "the click did not arrive";
  werte << klicks;

  uhr.restart();
  platform::sndPlaySound(Klang(), platform::SND_ASYNC);
  werte << uhr.elapsed();
  takte = 0;
  uhr.restart();
  QEventLoop danach;
  QTimer::singleShot(laenge + kSchutz, &danach, &QEventLoop::quit);
  danach.exec();
  werte << uhr.elapsed() << takte;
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
// heard, ten seconds at most.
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
    kindprozess::Melden(Gehoert());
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
          return Gehoert() == "played";
        },
        10000));
    kindprozess::Melden(Gehoert());
  }
  return 0;  // main() ends the sound effects, as the program's does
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

// Checks what the child saw. A thread held by the sound server would show
// few ticks against the time that passed, and a synchronous sound that
// outlasts its length and the guard; the bounds leave a busy machine the
// sound's length and the guard once more.
void Pruefen(const QByteArray& zeile) {
  const QMap<QByteArray, qint64> w = Werte(zeile);
  ASSERT_FALSE(w.isEmpty()) << "the child said: " << zeile.toStdString();
  const qint64 frist = w["length"] + kSchutz;
  EXPECT_LE(w["sync-ms"], 2 * frist) << "the synchronous sound held the program too long";
  EXPECT_GE((w["sync-ticks"] + 1) * kTakt * 4, w["sync-ms"]) << "the timer stood still during the synchronous sound";
  EXPECT_EQ(w["clicks-during"], 0) << "user input waits while a synchronous sound plays";
  EXPECT_EQ(w["clicks-after"], 1) << "the click reaches its button after the sound";
  EXPECT_LT(w["async-ms"], frist) << "an asynchronous sound returns at once";
  EXPECT_LE(w["after-ms"], 2 * frist) << "the program's thread was held after the sound";
  EXPECT_GE((w["after-ticks"] + 1) * kTakt * 4, w["after-ms"]) << "the timer stood still after the sound";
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

// The child ends within the limit; a wait on a server that does not
// answer would take libpulse's 30 s.
void Enden(QProcess& kind, const QString& fehlerdatei) {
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
  } faelle[] = {
      {"no sound server", attrappen.fehlt()},
      {"refuses the connection", attrappen.weistAb()},
      {"takes the connection, never answers", attrappen.antwortetNie()},
      {"never takes the connection", attrappen.unerreichbar()},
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
    ASSERT_NO_FATAL_FAILURE(Pruefen(kindprozess::ZeileLesen(kind).value_or("(nothing)")));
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
  ASSERT_NO_FATAL_FAILURE(Pruefen(kindprozess::ZeileLesen(kind).value_or("(nothing)")));
  ASSERT_EQ(::kill(server, SIGCONT), 0);
  kind.write("\n");
  kind.waitForBytesWritten(10000);
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "played");
  Enden(kind, fehler);
}
