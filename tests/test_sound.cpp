#include "frame/Sound.h"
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
#include <QTemporaryDir>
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
