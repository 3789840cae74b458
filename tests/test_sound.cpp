#include "frame/Sound.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "shared/Variablen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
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
