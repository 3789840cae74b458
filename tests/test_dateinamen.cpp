/*
 * Checks the helpers that turn card codes, titles and paths into file names. A material code is
 * mapped to its folder name. A card path yields its name with the card ending, its upper-cased
 * export name and its backup name. Titles are made into names that stay inside their folder. A
 * "code : title" list entry becomes the path of a card file, found on disk regardless of letter
 * case. Tests that touch the disk build their folders in a QTemporaryDir and share nothing. The
 * other tests work on strings alone.
 */
#include "card/Dateinamen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// ErmittelnMaterialordner rewrites its argument and also returns it. Only upper-case codes from "M
// 01" to "M 15" get a folder name. A lower-case "m", "M 16" and "M 00" come back unchanged.
TEST(Dateinamen, MaterialFolders) {
  const struct {
    QString code, ergebnis;
  } cases[] = {{"M 10", "M 10 Steine"}, {"M 01", "M 01 Luftballons"}, {"M 15", "M 15 ohne besonderes Material"},
               {"m 10", "m 10"},        {"M 16", "M 16"},             {"M 00", "M 00"}};
  for (auto c : cases) {
    // The case is copied into a non-const string so the in-place rewrite can be checked against
    // the expected result.
    QString code = c.code;
    EXPECT_EQ(ErmittelnMaterialordner(code), c.ergebnis);
    EXPECT_EQ(code, c.ergebnis);  // replaced in place
  }
  // The list holds 16 folders, and IstMaterialordner accepts one beginning with "M 00", although
  // ErmittelnMaterialordner leaves "M 00" alone.
  EXPECT_EQ(Materialordner().size(), 16);
  EXPECT_TRUE(IstMaterialordner("M 00 Spiele ohne Namen"));
  EXPECT_FALSE(IstMaterialordner("../../etc"));
}

// Each case gives a card path, then its name with the card ending, its export name and its backup
// name. Example: ".../M 03-11 Rennen.tmb" exports as "M 03-11 RENNEN.TXT" and backs up as "M 03-11
// Rennen_TMB.BAK", while the folder keeps its case. A name without ".tmb", or one ending in
// "_TMB.BAK", gets ".tmb" appended and has an empty backup name. Dots or "tmb" in folder names
// change nothing.
TEST(Dateinamen, DerivedNames) {
  const struct {
    QString karte, mitEndung, export_, sicherung;
  } cases[] = {
      {"/k/M 03 Zeitungen/M 03-11 Rennen.tmb", "/k/M 03 Zeitungen/M 03-11 Rennen.tmb",
       "/k/M 03 Zeitungen/M 03-11 RENNEN.TXT", "/k/M 03 Zeitungen/M 03-11 Rennen_TMB.BAK"},
      {"/k/M 03 Zeitungen/abc", "/k/M 03 Zeitungen/abc.tmb", "/k/M 03 Zeitungen/ABC.TXT", ""},
      {"/k/tmb.ordner/Spiel.TMB", "/k/tmb.ordner/Spiel.TMB", "/k/tmb.ordner/SPIEL.TXT", "/k/tmb.ordner/Spiel_TMB.BAK"},
      {"/k/a/Alt_TMB.BAK", "/k/a/Alt_TMB.BAK.tmb", "/k/a/ALT_TMB.BAK.TXT", ""},
      {"/k/TMB/TMB-Spiel.tmb", "/k/TMB/TMB-Spiel.tmb", "/k/TMB/TMB-SPIEL.TXT", "/k/TMB/TMB-Spiel_TMB.BAK"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MitKartenendung(c.karte), c.mitEndung) << c.karte.toStdString();
    // The export name is taken from the name with its ending, so "abc" exports as "ABC.TXT", not
    // "ABC".
    EXPECT_EQ(Exportdateiname(MitKartenendung(c.karte)), c.export_) << c.karte.toStdString();
    EXPECT_EQ(Sicherungsname(c.karte), c.sicherung) << c.karte.toStdString();
  }
  // Given directly, a backup name has its "_TMB" swapped for "_TXT". Passed through
  // MitKartenendung first, it would become "ALT_TMB.BAK.TXT" as in the table.
  EXPECT_EQ(Exportdateiname("/k/a/Alt_TMB.BAK"), "/k/a/ALT_TXT.BAK");  // a card opened from its backup
  // The backup of an export file is named after its own ending, "_TXT.BAK", and the base name
  // keeps its case.
  EXPECT_EQ(Sicherungsname("/k/a/M 03-11 RENNEN.TXT"), "/k/a/M 03-11 RENNEN_TXT.BAK");
  // endung takes everything from the last dot of the whole path. A dot in a folder, with none in
  // the file name, therefore gives ".b/Spiel", and no dot at all gives "".
  EXPECT_EQ(endung("/k/a.b/Spiel"), ".b/Spiel");
  EXPECT_EQ(endung("Spiel.tmb"), ".tmb");
  EXPECT_EQ(endung("Spiel"), "");
}

// Both kinds of slash become "-" and runs of dots shrink, so no ".." survives. The exact results
// are pinned here.
TEST(Dateinamen, NamesNeverLeaveTheirFolder) {
  EXPECT_EQ(SichererDateiname("M 03-11 Rein/Raus"), "M 03-11 Rein-Raus");
  EXPECT_EQ(SichererDateiname("../../etc/passwd"), "-.-etc-passwd");
  EXPECT_EQ(SichererDateiname("a\\b..c"), "a-b.c");
  // A title that tries to climb out still lands in the material folder of its code, with ".tmb"
  // added.
  const Listendatei d = DateiAusListeneintrag("M 03-11 : ../../geheim", "/k");
  EXPECT_EQ(d.pfad, "/k/M 03 Zeitungen/M 03-11 .-.-geheim.tmb");
}

// A real card file is created first. The entries with extra blanks around the colon, outer blanks
// or a lower-case title must all resolve to that file's exact name.
TEST(Dateinamen, ListEntryToCardFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("M 03 Zeitungen"));
  QFile f(dir.filePath("M 03 Zeitungen/M 03-11 Blinde Kuh.tmb"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  for (const char* eintrag : {"M 03-11 : Blinde Kuh", "M 03-11  :  Blinde Kuh", "  M 03-11 : blinde kuh  "}) {
    const Listendatei d = DateiAusListeneintrag(eintrag, dir.path());
    EXPECT_EQ(d.pfad, f.fileName()) << eintrag;  // found without regard to case
    EXPECT_TRUE(d.eintrag.endsWith(".tmb"));
  }
  // With no file on disk, the path is built from the code and title, and "M 00" serves as its own
  // folder name.
  EXPECT_EQ(DateiAusListeneintrag("M 00-00 : Ohne", "/k").pfad, "/k/M 00/M 00-00 Ohne.tmb");
  // An empty entry leaves only the ending.
  EXPECT_EQ(DateiAusListeneintrag("", "/k").eintrag, ".tmb");
  // A further " : " inside the title collapses to a single blank between its parts.
  EXPECT_EQ(DateiAusListeneintrag("M 03-11 : Wer : Wie", "/k").eintrag, "M 03-11 Wer Wie.tmb");
}

// An entry whose full name is too long for a save finds the card under the
// name a save cuts it to in whatever case its letters are, also beside a
// card an earlier version saved under the full name.
TEST(Dateinamen, ATooLongEntryFindsItsShortenedCardInAnyCase) {
  QString titel;  // "M 03-11 " and 241 characters: 253 bytes with ".tmb"
  while (titel.size() < 241) titel += "Blinde Kuh ";
  titel.truncate(241);
  const QString voll = "M 03-11 " + titel;
  const QString gekuerzt = KuerzenKartenname(voll);
  // This guards that the case really exercises shortening. If KuerzenKartenname left the name
  // whole, the test would prove nothing.
  ASSERT_LT(gekuerzt.size(), voll.size());
  const struct {
    QString name;  // of the shortened card
    bool alteKarte;
  } faelle[] = {{gekuerzt.toUpper() + ".TMB", true}, {gekuerzt.toLower() + ".tmb", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name.toStdString());
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("M 03 Zeitungen"));
    const QString ordner = dir.filePath("M 03 Zeitungen/");
    QStringList namen(f.name);
    if (f.alteKarte) namen << voll + ".tmb";
    for (const QString& name : namen) {
      QFile datei(ordner + name);
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    // The expected path uses the letter case of the file on disk, not that of the entry.
    EXPECT_EQ(DateiAusListeneintrag("M 03-11 : " + titel, dir.path()).pfad.toStdString(),
              (ordner + f.name).toStdString());
  }
}

TEST(Dateinamen, FileExistsAndShortenedPath) {
  QTemporaryDir dir;
  QFile f(dir.filePath("karte.tmb"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // Permissions are set after the file is closed and made read-only for the owner, to show that
  // writability is not required.
  f.setPermissions(QFileDevice::ReadOwner);
  EXPECT_TRUE(PruefenDateiVorhanden(f.fileName()));  // read-only counts
  EXPECT_FALSE(PruefenDateiVorhanden(dir.path()));    // a folder does not
  // A trailing slash names the folder too and is also rejected.
  EXPECT_FALSE(PruefenDateiVorhanden(dir.path() + "/"));
  EXPECT_FALSE(PruefenDateiVorhanden(dir.filePath("fehlt.tmb")));
  EXPECT_FALSE(PruefenDateiVorhanden(""));

  const QString pfad = "/abcdefghijklmnopqrstuvw/xyz/0123456789/abcdefghij/karte.tmb";  // 60 characters
  ASSERT_EQ(pfad.size(), 60);
  // The search starts at character 20 and finds the "/" at character 25.
  EXPECT_EQ(KuerzenPfad(pfad, 46), "/ab.../xyz/0123456789/abcdefghij/karte.tmb");
  EXPECT_LE(KuerzenPfad(pfad, 46).size(), 47);
  // A path already within the limit is returned unchanged.
  EXPECT_EQ(KuerzenPfad("/kurz.tmb", 46), "/kurz.tmb");
  // A limit of 0 does not empty the path. The first three characters, "...", and the last segment
  // remain.
  EXPECT_EQ(KuerzenPfad("/ein/ganz/langer/pfad.tmb", 0), "/ei.../pfad.tmb");
}

// NUL, tab and DEL become blanks, and a CR LF pair yields a single blank. Characters the card file
// cannot hold become "?", while ß and € are kept.
TEST(Dateinamen, NamesFromTitlesHoldNoControlCharactersAndAgreeWithTheCardFile) {
  const QString nul = QString(QChar(0));
  const struct {
    QString name, sicher;
  } faelle[] = {
      {"M 03-11 Blinde" + nul + "Kuh", "M 03-11 Blinde Kuh"},
      {"M 03-11 Blinde\tKuh\r\n", "M 03-11 Blinde Kuh "},
      {"M 03-11 Ende\x7f", "M 03-11 Ende "},
      {QString::fromUtf8("M 03-11 Spiel \xF0\x9F\x98\x80 mit \xE4\xB8\xAD"), "M 03-11 Spiel ? mit ?"},  // as the card file holds it
      {QString::fromUtf8("M 03-11 Wer weiß es? 5 €"), QString::fromUtf8("M 03-11 Wer weiß es? 5 €")},
  };
  for (const auto& f : faelle) EXPECT_EQ(SichererDateiname(f.name), f.sicher) << f.name.toStdString();

  // A name typed into the save dialog: control characters go, ".tmb" stays last.
  EXPECT_EQ(MitKartenendung("/k/a\tb/Kuh" + nul), "/k/a\tb/Kuh .tmb");
  // The NUL turns into a blank, after which the name no longer ends in ".tmb", so a second ending
  // is appended.
  EXPECT_EQ(MitKartenendung("/k/Kuh.tmb" + nul + "x"), "/k/Kuh.tmb x.tmb");
  // An upper-case ".TMB" counts as the card ending, so nothing is appended once the newline is
  // blanked.
  EXPECT_EQ(MitKartenendung("/k/Kuh\n.TMB"), "/k/Kuh .TMB");
}

TEST(Dateinamen, ExportNamesAreUpperCasedLetterByLetter) {
  // Each letter is upper-cased on its own: ß stays a single ß instead of becoming "SS", and ÿ
  // becomes Ÿ.
  EXPECT_EQ(Grossbuchstaben(QString::fromUtf8("Wer weiß es? äöü ÿ é")), QString::fromUtf8("WER WEIß ES? ÄÖÜ Ÿ É"));
  EXPECT_EQ(Exportdateiname(QString::fromUtf8("/k/M 14 sonstiges Material/M 14-03 Wer weiß es.tmb")),
            QString::fromUtf8("/k/M 14 sonstiges Material/M 14-03 WER WEIß ES.TXT"));
  // The backup form is upper-cased the same way, and its "_TMB" turns into "_TXT".
  EXPECT_EQ(Exportdateiname(QString::fromUtf8("/k/a/Straße_TMB.BAK")), QString::fromUtf8("/k/a/STRAßE_TXT.BAK"));
}
