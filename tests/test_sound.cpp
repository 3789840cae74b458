#include "frame/Sound.h"
#include "kindprozess.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sounddevice.h"
#include "shared/Variablen.h"
#include "tonserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using platform::RecordingSound;

namespace {
struct SoundOptions : ::testing::Test {
  void SetUp() override {
    saved = {blnSound, blnSprache, blnSpezialmeldungen};
    strSpielepfadAlt = strSpielepfad;
    strSpielepfad = "/prog";
  }
  void TearDown() override {
    blnSound = saved[0];
    blnSprache = saved[1];
    blnSpezialmeldungen = saved[2];
    strSpielepfad = strSpielepfadAlt;
  }
  void options(bool sound, bool sprache, bool spezial = false) {
    blnSound = sound;
    blnSprache = sprache;
    blnSpezialmeldungen = spezial;
  }
  std::array<bool, 3> saved{};
  QString strSpielepfadAlt;
};

QStringList played(const RecordingSound& r) {
  QStringList list;
  for (const auto& p : r.played) list << p.file + (p.synchronous ? " sync" : " async");
  return list;
}
}  // namespace

TEST_F(SoundOptions, KeyTablePlaysFileAndModeByOption) {
  const struct {
    const char* key;
    bool sprache;
    QStringList expected;
  } cases[] = {
      {"drucken", false, {"/prog/Sound/Attacke.wav async"}},
      {"Attacke", true, {"/prog/Sound/Attacke.wav async"}},
      {"ouch", false, {"/prog/Sound/ouch.wav async"}},
      {"ouch", true, {"/prog/Sound/Fehler.wav async"}},
      {"trompete", true, {"/prog/Sound/tschüss.wav sync"}},
      {"gesichert", false, {"/prog/Sound/trompete.wav sync"}},
      {"gesichert", true, {"/prog/Sound/gesichert.wav sync"}},
      {"geladen", false, {"/prog/Sound/trompete.wav sync"}},
      {"geladen", true, {"/prog/Sound/geladen.wav async"}},
      {"falscherWeg", false, {"/prog/Sound/clink.wav async"}},
      {"Hilfe", false, {"/prog/Sound/Hilfeblättern.wav async"}},
      {"Sommer", true, {"/prog/Sound/echtstark.wav sync", "/prog/Sound/begeistert.wav async"}},
      {"Click", false, {}},  // keys are compared with case
      {"unbekannt", true, {}},
  };
  for (const auto& c : cases) {
    options(true, c.sprache);
    RecordingSound rec;
    AbspielenSound(QString::fromUtf8(c.key));
    EXPECT_EQ(played(rec), c.expected) << c.key << " Sprache " << c.sprache;
  }
  EXPECT_EQ(Klangtabelle().size(), 27);
}

TEST_F(SoundOptions, SoundOffPlaysClickAndWaits) {
  for (const char* key : {"ouch", "click", "gibtsnicht", "Sommer"}) {
    options(false, true);
    RecordingSound rec;
    AbspielenSound(key);
    EXPECT_EQ(played(rec), QStringList{"/prog/Sound/click.wav sync"}) << key;
  }
}

TEST_F(SoundOptions, SpecialNoticeNamesTheFilePlayedLast) {
  options(true, false, true);
  RecordingSound rec;
  platform::ScriptedAnswers answers;
  AbspielenSound("Sommer");
  AbspielenSound("gibtsnicht");
  ASSERT_EQ(answers.asked().size(), 2);
  EXPECT_EQ(answers.asked()[0].text, "Dateiname für Sounddatei : /prog/Sound/begeistert.wav");
  EXPECT_EQ(answers.asked()[1].text, "Dateiname für Sounddatei : ");
  EXPECT_EQ(answers.asked()[1].kind, "MsgBox");
}

TEST(SoundFiles, EveryFileOfTheTableIsInTheProgramFolder) {
  const QString folder = platform::programFolder();
  for (const Klangschluessel& k : Klangtabelle())
    for (const auto* list : {&k.ohneSprache, &k.mitSprache})
      for (const Klangdatei& d : *list) {
        const QString path = folder + d.datei;
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        EXPECT_GT(platform::waveDurationMs(path), 0) << path.toStdString();
      }
  EXPECT_TRUE(QFileInfo::exists(folder + "/Sound/click.wav"));
}

TEST(SoundFiles, MissingOrBrokenFilePlaysNothingAndReturns) {
  QTemporaryDir dir;
  QFile broken(dir.filePath("kaputt.wav"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("RIFF0000WAVEjunk");
  broken.close();
  QElapsedTimer t;
  t.start();
  platform::sndPlaySound(dir.filePath("fehlt.wav"), platform::SND_SYNC);
  platform::sndPlaySound(broken.fileName(), platform::SND_SYNC);
  EXPECT_LT(t.elapsed(), 500);
  EXPECT_EQ(platform::waveDurationMs(dir.filePath("fehlt.wav")), -1);
  EXPECT_EQ(platform::waveDurationMs(broken.fileName()), -1);
}

namespace {
// A device player that begins to play a given time after start() (0:
// inside start(), -1: never) and reports its end a given time later (-1:
// never), or fails at once.
class FakePlayer : public platform::SoundPlayer {
 public:
  FakePlayer(int beginsAfter, int endsAfter, bool fails)
      : beginsAfter_(beginsAfter), endsAfter_(endsAfter), fails_(fails) {}
  void start(const QString& file) override {
    started = file;
    if (fails_) {
      over_ = true;
      emit changed();
    } else if (beginsAfter_ == 0) {
      begin();
    } else if (beginsAfter_ > 0) {
      QTimer::singleShot(beginsAfter_, this, [this] { begin(); });
    }
  }
  bool isPlaying() const override { return playing_; }
  bool isOver() const override { return over_; }
  QString started;

 private:
  void begin() {
    playing_ = true;
    emit changed();
    if (endsAfter_ >= 0) QTimer::singleShot(endsAfter_, this, [this] {
        playing_ = false;
        over_ = true;
        emit changed();
      });
  }
  int beginsAfter_;
  int endsAfter_;
  bool fails_;
  bool playing_ = false;
  bool over_ = false;
};
}  // namespace

// Loose bounds: the wait must end near the sound's end, not at a guard a
// second later, and never before the sound has begun.
TEST(SoundWait, SoundReturnsAtItsEndOrAtOnce) {
  const struct {
    const char* name;
    int beginsAfter, endsAfter;
    bool fails;
    int lengthMs;
    bool synchronous;
    int atLeastMs, atMostMs;
  } cases[] = {
      {"reports its end after 100 ms", 0, 100, false, 2000, true, 90, 700},
      {"plays on past its known length", 0, -1, false, 100, true, 90, 700},
      {"begins to play late", 300, -1, false, 100, true, 390, 1000},
      {"never begins: the guard", -1, -1, false, 100, true, 1000, 3000},
      {"fails", 0, -1, true, 2000, true, 0, 300},
      {"asynchronous", 0, -1, false, 2000, false, 0, 300},
  };
  for (const auto& c : cases) {
    FakePlayer player(c.beginsAfter, c.endsAfter, c.fails);
    QElapsedTimer t;
    t.start();
    platform::playSound(player, "/prog/Sound/click.wav", c.lengthMs, c.synchronous);
    const qint64 elapsed = t.elapsed();
    EXPECT_GE(elapsed, c.atLeastMs) << c.name;
    EXPECT_LE(elapsed, c.atMostMs) << c.name;
    EXPECT_EQ(player.started, "/prog/Sound/click.wav") << c.name;
  }
}

namespace {

// The sound tests that play through the real audio path, on the tests' own
// sound server.
class SoundDevice : public tonserver::MitTonserver {};

// The user's properties for the sound server: PULSE_PROP and
// PULSE_PROP_OVERRIDE, each set (empty included) or not, any bytes.
struct Eigenschaften {
  std::optional<QByteArray> prop, propOverride;
};

// As the tests compare them.
std::string Text(const Eigenschaften& e) {
  const auto text = [](const std::optional<QByteArray>& w) { return w ? '"' + w->toStdString() + '"' : "unset"; };
  return "PULSE_PROP " + text(e.prop) + ", PULSE_PROP_OVERRIDE " + text(e.propOverride);
}

// Those in the environment now.
Eigenschaften InDerUmgebung() {
  const auto wert = [](const char* name) -> std::optional<QByteArray> {
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qgetenv(name);
  };
  return {wert("PULSE_PROP"), wert("PULSE_PROP_OVERRIDE")};
}

// A stand-in for the desktop's opener (xdg-open), first on the PATH of the
// environment it is put into: notes each link it is given with the sound
// server's properties it got, a line each.
class Oeffner {
 public:
  Oeffner() {
    QFile skript(ordner_.filePath("xdg-open"));
    skript.open(QIODevice::WriteOnly);
    skript.write(R"(#!/bin/sh
if [ "${PULSE_PROP+x}" ]; then a="\"$PULSE_PROP\""; else a=unset; fi
if [ "${PULSE_PROP_OVERRIDE+x}" ]; then b="\"$PULSE_PROP_OVERRIDE\""; else b=unset; fi
printf '%s PULSE_PROP %s, PULSE_PROP_OVERRIDE %s\n' "$1" "$a" "$b" >> ')" +
                 QFile::encodeName(bericht()) + "'\n");
    skript.close();
    skript.setPermissions(skript.permissions() | QFile::ExeOwner);
  }
  void einsetzen(QProcessEnvironment& umgebung) const {
    umgebung.insert("PATH", ordner_.path() + ':' + umgebung.value("PATH"));
  }
  // The lines noted, sorted, once there are `anzahl`; else those there are
  // when the limit has passed.
  QByteArrayList Zeilen(int anzahl) const {
    QByteArrayList zeilen;
    const auto lesen = [&] {
      QFile f(bericht());
      zeilen = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QByteArrayList();
      zeilen.removeAll(QByteArray());
      return zeilen.size() >= anzahl;
    };
    static_cast<void>(QTest::qWaitFor(lesen, 10000));
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
  }

 private:
  QString bericht() const { return ordner_.filePath("bericht"); }
  QTemporaryDir ordner_;
};

// Starts the child's work `arbeit` with the environment `umgebung` and the
// user's properties in it byte for byte (QProcess takes a variable's value
// as text, in UTF-8): through a script in `ordner` that sets them.
bool StartenMit(QProcess& kind, const QTemporaryDir& ordner, const QProcessEnvironment& umgebung,
                const Eigenschaften& e, const char* arbeit) {
  QByteArray befehl = "exec env -u PULSE_PROP -u PULSE_PROP_OVERRIDE";
  if (e.prop) befehl += ' ' + kindprozess::FuerDieShell("PULSE_PROP=" + *e.prop);
  if (e.propOverride) befehl += ' ' + kindprozess::FuerDieShell("PULSE_PROP_OVERRIDE=" + *e.propOverride);
  const QString skript = ordner.filePath("start");
  if (!kindprozess::Skript(skript, befehl + " \"$@\"\n")) return false;
  kind.setProcessEnvironment(umgebung);
  kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  kind.start(skript, kindprozess::Befehl(arbeit, {}));
  return kind.waitForStarted(30000);
}

// Plays a sound as the program does, says whether it was heard and
// whether the sound effects ended within their limit, and exits, with the
// sound effects ended as the program's main() ends them.
const bool kKlangSpielen = kindprozess::Registrieren("klang-spielen", [](const QStringList&) -> int {
  platform::sndPlaySound(platform::programFolder() + "/Sound/click.wav", platform::SND_SYNC);
  kindprozess::Melden(tonserver::Gehoert());
  kindprozess::Melden(platform::endSoundEffects() ? "ended" : "not ended within the limit");
  return 0;
});

// Tells the parent the sound server's properties it has, opens a link
// before its first sound, while the first sound starts and after the
// sounds, and says whether the last sound was heard; then holds its
// connections to the sound server until the parent says.
const bool kKlangUmgebung = kindprozess::Registrieren("klang-umgebung", [](const QStringList&) -> int {
  kindprozess::Melden(QByteArray::fromStdString(Text(InDerUmgebung())));
  const QString klang = platform::programFolder() + "/Sound/click.wav";
  platform::ShellExecuteOpen("mailto:1-before@example.org");
  platform::sndPlaySound(klang, platform::SND_ASYNC);
  platform::ShellExecuteOpen("mailto:2-during@example.org");
  platform::sndPlaySound(klang, platform::SND_SYNC);
  platform::ShellExecuteOpen("mailto:3-after@example.org");
  kindprozess::Melden(tonserver::Gehoert());
  kindprozess::WartenAufEltern();
  return 0;
});

}  // namespace

// The program's sounds play, and at its end the sound effects end within
// their limit.
TEST_F(SoundDevice, ProgramThatPlaysASoundExitsCleanly) {
  QProcess kind;
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-spielen", {}));
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "played");
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "ended");
  ASSERT_TRUE(kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kind.exitCode(), 0);
}

// Whatever the user's properties hold, every connection that the
// program's sounds open to the sound server goes by the program's id and
// name, and carries those of the user's that libpulse can read (it drops
// a variable with a byte that is no UTF-8 whole); the user's
// PULSE_PROP_OVERRIDE holds over the program's own. The server keeps the
// volume of the program's sounds by its id, or by the role the user gives.
// A program that the program starts (here through its desktop opener) has
// the user's properties exactly, whenever it starts: before the first
// sound, while it starts and after it; and so has the program.
TEST_F(SoundDevice, TheServerKnowsTheProgramByItsIdAndAProgramItStartsHasTheUsersProperties) {
  if (QStandardPaths::findExecutable("pactl").isEmpty())
    GTEST_SKIP() << "no pactl here to ask the sound server (Debian package pulseaudio-utils)";
  using Werte = QMap<QString, QString>;
  const Werte programm = {{"application.id", platform::kSoundServerId},
                          {"application.name", platform::kSoundServerName}};
  const auto mit = [&programm](const Werte& mehr) {
    Werte werte = programm;
    werte.insert(mehr);
    return werte;
  };
  const struct {
    Eigenschaften users;
    Werte beimServer;
  } faelle[] = {
      {{}, programm},
      {{"", ""}, programm},
      {{"media.role=event application.version=7", std::nullopt},
       mit({{"media.role", "event"}, {"application.version", "7"}})},
      {{"application.id=meins application.name=Meins", "application.icon_name=meins"},
       mit({{"application.icon_name", "meins"}})},
      {{"media.role=event application.icon_name=kl\xE4nge", "application.version=\xE4"}, programm},
      {{std::nullopt, "application.name=Meins"}, mit({{"application.name", "Meins"}})},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(Text(f.users));
    const Oeffner oeffner;
    const QTemporaryDir ordner;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    oeffner.einsetzen(umgebung);
    QProcess kind;
    ASSERT_TRUE(StartenMit(kind, ordner, umgebung, f.users, "klang-umgebung"));
    EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), Text(f.users));
    EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "played");

    QString fehler;
    const QList<Werte> klienten = tonserver::Eintraege("clients", kind.processId(), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_FALSE(klienten.isEmpty()) << "no connection of the child's";
    for (const Werte& k : klienten)
      for (auto e = f.beimServer.begin(); e != f.beimServer.end(); ++e)
        EXPECT_EQ(k.value(e.key()).toStdString(), e.value().toStdString()) << e.key().toStdString();

    const std::string gegeben = ' ' + Text(f.users);
    EXPECT_EQ(oeffner.Zeilen(3).join('\n').toStdString(), "mailto:1-before@example.org" + gegeben + '\n' +
                                                              "mailto:2-during@example.org" + gegeben + '\n' +
                                                              "mailto:3-after@example.org" + gegeben);
    kind.write("\n");
    kind.closeWriteChannel();
    EXPECT_TRUE(kind.waitForFinished(30000));  // how it ends: ProgramThatPlaysASoundExitsCleanly
  }
  // The keys the server keeps the volume of the program's sounds under
  // (its store logs each key it stores): the program's id, and the role.
  static const QRegularExpression gespeichert(R"re(Storing volume/mute for stream (\S+)\.$)re",
                                              QRegularExpression::MultilineOption);
  QStringList schluessel;
  for (auto m = gespeichert.globalMatch(QString::fromUtf8(tonserver_.protokoll())); m.hasNext();)
    schluessel << m.next().captured(1);
  schluessel.removeDuplicates();
  schluessel.sort();
  EXPECT_EQ(schluessel.join(' ').toStdString(),
            "sink-input-by-application-id:de.tumbolin.designer sink-input-by-media-role:event");
}
