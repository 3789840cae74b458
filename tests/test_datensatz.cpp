/*
 * Tests that turn a card into a database line and into export lines. ErstellenDatensatz builds
 * strKopfzeile and strDatenzeile from card globals such as strSpielnummer and arrMatKat.
 * Exportzeilen makes 104 "label;value" lines from a Karteikartensatz, and SchreibenDatensatz makes
 * the file bytes. The last test writes export lines as a database and reads them back with
 * LesenSpieledatenbank to check that the number survives quoting. The MitKarte fixture saves and
 * restores the global Karte around each test.
 */
#include "card/Datei.h"
#include "card/Karteikartensatz.h"
#include "games/Daten.h"
#include "games/Datensatz.h"
#include "platform/modal.h"
#include "platform/seqfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Because Karte is global, the copy saved in SetUp and restored in TearDown keeps one test's card
// from leaking into the next.
struct MitKarte : ::testing::Test {
  void SetUp() override { alt = Karte; }
  void TearDown() override { Karte = alt; }
  Karteikartensatz alt;
};
}  // namespace

TEST_F(MitKarte, RecordLineHasItsValuesInDatabaseOrder) {
  Karte = Karteikartensatz{};
  strSpielnummer = "M 03-11";
  arrMatKat[3] = 1;
  arrGruKat[2] = 1;
  intSpieleart = 5;
  intForm1 = 3;
  intForm2 = 3;
  intOrt2 = 7;
  intWann1 = 2;
  intCharacter1 = 8;
  intSpielerzahl = -1;
  arrBeteiligung[4] = 1;
  arrAnzahl[1] = 1;
  arrSpezial[2] = 1;
  strTitel = "Blinde Kuh";
  strMaterial = "Tuch";
  strSpielregel = "kommt nicht vor";
  ErstellenDatensatz();
  // The header has 91 ";" and ends in the three text columns.
  EXPECT_EQ(strKopfzeile.count(';'), 91);
  EXPECT_TRUE(strKopfzeile.endsWith("Titel;Material;Spielregel;"));
  const QStringList werte = strDatenzeile.split(';');
  // Each of the 94 values is followed by ";", so splitting gives 95 parts, the last one empty.
  ASSERT_EQ(werte.size(), 94 + 1);  // each value followed by ";"
  EXPECT_EQ(werte.mid(0, 5), (QStringList{"M 03-11", "1", "0", "0", "1"}));
  // Values beginning with "|" stand at the start of each group. The checks pick a group's marker
  // together with the values set above.
  EXPECT_EQ(werte.mid(17, 4), (QStringList{"|1", "1", "0", "1"}));
  EXPECT_EQ(werte.mid(27, 2), (QStringList{"|2", "5"}));
  EXPECT_EQ(werte.mid(29, 11), (QStringList{"|3", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(werte[40 + 8], "1");  // place 7, the second choice
  EXPECT_EQ(werte.mid(66, 2), (QStringList{"|7", "-1"}));
  // The last five values are two flags, the title, the material and an empty field. The rule text
  // is never put into the line.
  EXPECT_EQ(werte.mid(90, 5), (QStringList{"0", "1", "Blinde Kuh", "Tuch", ""}));
  EXPECT_FALSE(strDatenzeile.contains("kommt nicht vor"));
}

TEST_F(MitKarte, ExportRecordLines) {
  Karteikartensatz s;
  s.strSpielnummer = "M 00-00";
  s.intForm1 = 3;
  s.intForm2 = 3;
  s.intSpielerzahl = -1;
  s.strTitel = "Blinde Kuh";
  s.strMaterial = "Tuch";
  const QStringList z = Exportzeilen(s);
  // The export has 104 lines, and the table below counts them from 1 with labels padded by blanks.
  ASSERT_EQ(z.size(), 104);
  const struct {
    int zeile;
    const char* text;
  } rows[] = {
      {1, "Nr;M 00-00"},
      {2, "Material        ;1"},
      {4, "Bälle           ;0"},
      {19, "Gruppenpädagogische Kategorie       ;1"},
      {27, "1 oder 2 Eingew. dem Kreis gegenüber;0"},
      {29, "Spieleart;0"},
      {33, "Einzelwettkampf         ;0"},
      {34, "2 Grp gegenüber sitzend ;1"},
      {49, "gr. Raum  ;0"},
      {56, "mit verb. Augen;0"},
      {66, "spannend          ;0"},
      {68, "Spielerzahl:"},
      {72, "Spielerzahl;-1"},
      {83, "|9;|9"},
      {92, "ab 21    ;0"},
      {93, "|10;|10"},
      {96, "Spezial 2;0"},
      {97, "\"Titel;Blinde Kuh\""},
      {98, "\"Material;Tuch\""},
      {99, "\"Spielregel;Spielregel\""},
      {103, "-;-"},
      {104, "-;-------------------------"},
  };
  for (const auto& r : rows) EXPECT_EQ(z[r.zeile - 1], QString::fromUtf8(r.text)) << r.zeile;
  int einsen = 0;
  // With both form choices on 3, exactly one line from 32 to 40 is set.
  for (int i = 31; i <= 39; ++i) einsen += z[i].endsWith(";1");
  EXPECT_EQ(einsen, 1);

  const QByteArray datei = SchreibenDatensatz(s);
  // Each of the 104 lines ends in CR LF.
  EXPECT_EQ(datei.count("\r\n"), 104);
  // "ä" is written as a single byte, not as UTF-8.
  EXPECT_TRUE(datei.contains("B\xE4lle           ;0\r\n"));
  // Writing leaves strDatenzeile holding the text of the last export line.
  EXPECT_EQ(strDatenzeile, "-;-------------------------");
}

// A collection's database is made of export records; each one must read
// back whole, whatever its number holds, and every later item in its place.
TEST_F(MitKarte, TheNumberOfAnExportRecordReadsBackWholeFromTheDatabase) {
  // A comma, trailing blank, tab or quote in the number must make its line quoted. A plain or
  // empty number stays unquoted.
  const struct {
    const char* nummer;
    bool gequotet;  // the line "Nr;..." stands in quotes
  } faelle[] = {
      {"M 03-11", false},
      {"M 03-1,2", true},
      {"M 03-11 ", true},
      {"M 03-11\t", true},
      {"M \"03\"-1, a", true},
      {"", false},
  };
  QTemporaryDir dir;
  const QString pfad = dir.filePath("Spieledatenbank.TXT");
  platform::ScriptedAnswers antworten;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nummer);
    Karteikartensatz s;
    s.strSpielnummer = QString::fromUtf8(f.nummer);
    s.strTitel = "Blinde Kuh, \"neu\"";
    s.intSpieleart = 4;
    // OhneAnfuehrungszeichen removes the quotes a number may hold, as saving does, so the expected
    // value is the stripped number.
    const Karteikartensatz geschrieben = OhneAnfuehrungszeichen(s);  // as saving writes it
    QStringList zeilen = Exportzeilen(geschrieben);
    EXPECT_EQ(zeilen[0].startsWith('"'), f.gequotet);

    // The database: a header record naming the columns, then the export
    // record without its four legend lines.
    zeilen.remove(67, 4);
    platform::SeqWriter db;
    db.printLine("S;Nr");
    db.printLine("S;M0");
    // Index 28 is where the export puts its "Spieleart" line, so the "Art" column reads the game
    // type. The other columns get placeholder names.
    for (int i = 2; i < 100; ++i) db.printLine(i == 28 ? QStringLiteral("S;Art") : QStringLiteral("S;x%1").arg(i));
    for (const QString& z : zeilen) db.printLine(z);
    db.save(pfad);

    const Spieletabelle t = LesenSpieledatenbank(pfad);
    ASSERT_EQ(t.datensaetze(), 2);
    EXPECT_EQ(HolenSpalte(t, "Nr")->at(0), geschrieben.strSpielnummer);
    // Column M0 sits on the export's second line, whose value is 1 for every case here.
    EXPECT_EQ(HolenSpalte(t, "M0")->at(0), QString("1"));
    EXPECT_EQ(HolenSpalte(t, "Art")->at(0), QString("4"));
  }
  // None of the reads may raise a message box.
  EXPECT_TRUE(antworten.asked().isEmpty());
}
