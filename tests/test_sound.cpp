#include "frame/Sound.h"
#include "kindprozess.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sounddevice.h"
#include "shared/Variablen.h"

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
      failed_ = true;
      emit changed();
    } else if (beginsAfter_ == 0) {
      begin();
    } else if (beginsAfter_ > 0) {
      QTimer::singleShot(beginsAfter_, this, [this] { begin(); });
    }
  }
  bool isPlaying() const override { return playing_; }
  bool failed() const override { return failed_; }
  QString started;

 private:
  void begin() {
    playing_ = true;
    emit changed();
    if (endsAfter_ >= 0) QTimer::singleShot(endsAfter_, this, [this] {
        playing_ = false;
        emit changed();
      });
  }
  int beginsAfter_;
  int endsAfter_;
  bool fails_;
  bool playing_ = false;
  bool failed_ = false;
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

// Run only as the child process of the next test: a program that plays a
// sound and exits, holding the sound effects as the program's main() does.
TEST(SoundDevice, DISABLED_PlaysAndEnds) {
  platform::SoundEffectsScope sounds;
  const QString folder = platform::programFolder() + "/Sound/";
  platform::sndPlaySound(folder + "click.wav", platform::SND_SYNC);
}

TEST(SoundDevice, ProgramThatPlaysASoundExitsCleanly) {
  ASSERT_NE(platform::soundDevice(), nullptr) << "the audio module " << platform::soundModulePath().toStdString();
  if (!platform::soundDevice()->hasOutput())
    GTEST_SKIP() << "no audio output device here to play the sound on";
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=SoundDevice.DISABLED_PlaysAndEnds"});
  ASSERT_TRUE(child.waitForFinished(30000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

namespace {

// PULSE_PROP and PULSE_PROP_OVERRIDE as set or not set, for a test to give
// and to compare.
struct Tonserverumgebung {
  std::optional<QByteArray> prop, propOverride;
  static Tonserverumgebung jetzt() {
    return {platform::environmentVariable("PULSE_PROP"), platform::environmentVariable("PULSE_PROP_OVERRIDE")};
  }
  void setzen() const {
    platform::setEnvironmentVariable("PULSE_PROP", prop);
    platform::setEnvironmentVariable("PULSE_PROP_OVERRIDE", propOverride);
  }
  bool operator==(const Tonserverumgebung&) const = default;
};

std::string Text(const Tonserverumgebung& u) {
  const auto text = [](const std::optional<QByteArray>& w) { return w ? '"' + w->toStdString() + '"' : "unset"; };
  return "PULSE_PROP " + text(u.prop) + ", PULSE_PROP_OVERRIDE " + text(u.propOverride);
}

}  // namespace

// The program's id and name go in front of the user's properties, which
// libpulse lets have the last word; afterwards the environment is as it
// was, a variable set but empty included.
TEST(SoundServer, NamingPutsTheProgramInFrontOfTheUsersPropertiesAndRestoresThem) {
  const Tonserverumgebung gegeben = Tonserverumgebung::jetzt();
  const struct {
    Tonserverumgebung vorher, waehrend;
  } faelle[] = {
      {{}, {"application.id=de.tumbolin.designer", "application.name=Tumbolin-Designer"}},
      {{"", ""}, {"application.id=de.tumbolin.designer", "application.name=Tumbolin-Designer"}},
      {{"media.role=event application.id=meins", "application.name=Meins"},
       {"application.id=de.tumbolin.designer media.role=event application.id=meins",
        "application.name=Tumbolin-Designer application.name=Meins"}},
  };
  for (const auto& f : faelle) {
    f.vorher.setzen();
    {
      const platform::SoundServerNaming naming;
      EXPECT_EQ(Text(Tonserverumgebung::jetzt()), Text(f.waehrend)) << Text(f.vorher);
    }
    EXPECT_EQ(Text(Tonserverumgebung::jetzt()), Text(f.vorher));
  }
  gegeben.setzen();
}

namespace {

// Plays a sound as the program does and tells the parent its environment
// once the sound has ended; then holds its connections to the sound server
// until the parent says.
const bool kKlangKennung = kindprozess::Registrieren("klang-kennung", [](const QStringList&) -> int {
  const Tonserverumgebung vorher = Tonserverumgebung::jetzt();
  platform::sndPlaySound(platform::programFolder() + "/Sound/click.wav", platform::SND_SYNC);
  // The parent sees the environment, back or not.
  static_cast<void>(QTest::qWaitFor([&] { return Tonserverumgebung::jetzt() == vorher; }, 10000));
  kindprozess::Melden(QByteArray::fromStdString(Text(Tonserverumgebung::jetzt())));
  kindprozess::WartenAufEltern();
  return 0;
});

// The properties of the sound server's clients that the process opened,
// one map a client, from pactl's list.
QList<QMap<QString, QString>> Klienten(qint64 prozess, QString& fehler) {
  QProcess pactl;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("LC_ALL", "C");
  pactl.setProcessEnvironment(umgebung);
  pactl.setProcessChannelMode(QProcess::MergedChannels);
  pactl.start("pactl", {"list", "clients"});
  if (!pactl.waitForFinished(30000) || pactl.exitCode() != 0) {
    fehler = "pactl: " + QString::fromLocal8Bit(pactl.readAll());
    return {};
  }
  static const QRegularExpression eigenschaft(R"re(^\s*(\S+) = "(.*)"$)re");
  QList<QMap<QString, QString>> alle;
  for (const QString& zeile : QString::fromLocal8Bit(pactl.readAll()).split('\n')) {
    if (zeile.startsWith("Client #")) alle.append(QMap<QString, QString>());
    const QRegularExpressionMatch m = eigenschaft.match(zeile);
    if (m.hasMatch() && !alle.isEmpty()) alle.last().insert(m.captured(1), m.captured(2));
  }
  QList<QMap<QString, QString>> eigene;
  for (const auto& k : alle)
    if (k.value("application.process.id") == QString::number(prozess)) eigene << k;
  return eigene;
}

}  // namespace

// Every connection that a program's first sound opens to the sound server
// goes by the program's id and name and carries the user's own
// properties; the environment is the user's again once the sound has
// ended.
TEST(SoundDevice, TheSoundServerKnowsTheProgramByItsIdAndName) {
  ASSERT_NE(platform::soundDevice(), nullptr) << "the audio module " << platform::soundModulePath().toStdString();
  if (!platform::soundDevice()->hasOutput()) GTEST_SKIP() << "no audio output device here to play the sound on";
  if (QStandardPaths::findExecutable("pactl").isEmpty()) GTEST_SKIP() << "no pactl here to ask the sound server";
  QProcess kind;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("PULSE_PROP", "application.version=7");
  umgebung.remove("PULSE_PROP_OVERRIDE");
  kind.setProcessEnvironment(umgebung);
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-kennung", {}));
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(),
            Text({"application.version=7", std::nullopt}));

  QString fehler;
  const QList<QMap<QString, QString>> klienten = Klienten(kind.processId(), fehler);
  EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
  EXPECT_FALSE(klienten.isEmpty()) << "no connection of the child's";
  for (const auto& k : klienten) {
    EXPECT_EQ(k.value("application.id").toStdString(), platform::kSoundServerId);
    EXPECT_EQ(k.value("application.name").toStdString(), platform::kSoundServerName);
    EXPECT_EQ(k.value("application.version").toStdString(), "7");
  }
  kind.write("\n");
  kind.closeWriteChannel();
  EXPECT_TRUE(kind.waitForFinished(30000));  // how it ends: ProgramThatPlaysASoundExitsCleanly
}
