/*
 * Tests the card file. Karteikartendatei turns a Karteikartensatz into the bytes of a card file.
 * LesenKarteikartensatz reads one back from a SeqReader over those bytes, given a record to start
 * from. The tests write a card and read it again, compare item lines at fixed indices, read a file
 * built line by line in the original notation, expect VbError numbers for broken files, and read
 * texts that hold unescaped double quotes. Beispielkarte supplies a card with texts, flags,
 * numbers and category arrays set, so most item kinds appear in each file.
 */
#include "card/Karteikartensatz.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"
#include "test_datei_helfer.h"

#include <gtest/gtest.h>

using platform::SeqReader;

namespace {
// A card whose rule text has CR LF breaks, an empty line and non-ASCII characters, so the tests
// meet multi-line items and Windows-1252 bytes as well as plain ones.
Karteikartensatz Beispielkarte() {
  Karteikartensatz s;
  s.strSpielnummer = "M 03-11";
  s.strTitel = "Zeitungsrennen, schnell";
  s.arrGruKat[3] = 1;
  s.arrMatKat[3] = 1;
  s.arrMatKat[15] = 1;
  s.strMaterialname = "M 03 Zeitungen";
  s.intSpieleart = 2;
  s.vHintergrund = true;
  s.intForm1 = 1;
  // A negative number item; it is written as -1 at index 38 of the file's lines, checked in
  // NotationOfTheItems.
  s.intForm2 = -1;
  s.intOrt1 = 4;
  s.intWann1 = 2;
  s.intCharacter1 = 8;
  s.intCharacter2 = 5;
  s.intSpielerzahl = 4;
  s.strSpielerzahl = "ab 8 Spieler  (ab 4 Spieler)";
  s.strMaterial = "pro Mannschaft 1 Zeitung";
  s.strSpielregel = "Zwei Gruppen stehen sich gegenüber.\r\nJeder bekommt ein Blatt für 1 €.\r\n\r\nWer zuerst ankommt, gewinnt.";
  s.blnA6 = true;
  s.strAusgabegroesse = "36";
  s.blnA4Hoch = true;
  s.blnOben = true;
  s.arrBeteiligung[2] = 1;
  s.arrAnzahl[5] = 1;
  s.arrSpezial[1] = 1;
  return s;
}
}  // namespace

TEST(Karteikartendatei, RoundTripIsByteForByte) {
  Karteikartensatz leer;
  Karteikartensatz ohneHintergrund = Beispielkarte();
  // An empty QVariant background is written as an empty line and must read back empty, not as
  // false.
  ohneHintergrund.vHintergrund = QVariant();
  ohneHintergrund.strTitel = "Ärger, Öl & Übermut";
  // -32768 is the lowest value a 16-bit integer item holds; 40000 in MalformedFilesAreRefusedWhole
  // is refused with Overflow.
  ohneHintergrund.intForm1 = -32768;
  ohneHintergrund.strSpielregel = "";
  for (const Karteikartensatz& s : {Beispielkarte(), leer, ohneHintergrund}) {
    const QByteArray text = Karteikartendatei(s);
    SeqReader in(text);
    Karteikartensatz anders;
    // The start record differs from every case in blnVier and the title, so equality with s below
    // shows these come from the file, not from the record passed in.
    anders.blnVier = true;
    anders.strTitel = "vorher";
    const Karteikartensatz gelesen = LesenKarteikartensatz(in, anders);
    EXPECT_EQ(gelesen, s) << s.strTitel.toStdString();
    // Writing the read record again must give the very bytes it came from.
    EXPECT_EQ(Karteikartendatei(gelesen), text);
  }
}

TEST(Karteikartendatei, NotationOfTheItems) {
  const QByteArray text = Karteikartendatei(Beispielkarte());
  const QList<QByteArray> lines = text.split('\n');
  // 104 items, the rule text of four lines over four physical lines, and
  // the empty rest after the last CR LF.
  EXPECT_EQ(lines.size(), 104 + 3 + 1);
  EXPECT_TRUE(text.endsWith("\r\n"));
  EXPECT_EQ(lines[0], "\"Spielnummer\"\r");
  EXPECT_EQ(lines[1], "\"M 03-11\"\r");
  EXPECT_EQ(lines[4], "\"gruppenp\xE4" "dagogische Kategorie\"\r");
  // Indices 5 to 12 are the eight group values, arrGruKat[1] to [8]; arrGruKat[3] = 1 therefore
  // lands on index 7, the third of them.
  EXPECT_EQ(lines.mid(5, 8), (QList<QByteArray>{"0\r", "0\r", "1\r", "0\r", "0\r", "0\r", "0\r", "0\r"}));
  EXPECT_EQ(lines[31], "\"Spieleart\"\r");
  EXPECT_EQ(lines[32], "2\r");
  // Index 33 is the "Hintergrund" label; vHintergrund = true is written #TRUE#.
  EXPECT_EQ(lines[34], "#TRUE#\r");
  // intForm2 sits at index 38: "Form 1" and its value take indices 35 and 36, and the "Form 2"
  // label takes 37.
  EXPECT_EQ(lines[38], "-1\r");
  // The rule text's CR LF pairs and its empty line stand as they are inside the quotes, and ü and
  // the euro sign each take one byte.
  EXPECT_TRUE(text.contains("f\xFCr 1 \x80.\r\n\r\nWer"));
  EXPECT_TRUE(text.contains("\"Ausgabegr\xF6\xDF" "e in %\"\r\n\"36\"\r\n"));

  Karteikartensatz leer;
  const QList<QByteArray> leerZeilen = Karteikartendatei(leer).split('\n');
  EXPECT_EQ(leerZeilen[34], "\r");  // an empty background is an empty line
  // For an empty card, index 59 is the A7 flag, because the empty rule text takes only one line;
  // an unset Boolean is written #FALSE#.
  EXPECT_EQ(leerZeilen[59], "#FALSE#\r");
}

TEST(Karteikartendatei, HandMadeFileInTheOriginalNotation) {
  QByteArray text;
  // Appends a line with CR LF, the end that every line of the notation has.
  auto z = [&](const QByteArray& line) { text += line + "\r\n"; };
  z("\"Spielnummer\"");
  z("\"M 07-02\"");
  z("\"Titel\"");
  z("\"Korkenschnappen\"");
  z("\"gruppenp\xE4" "dagogische Kategorie\"");
  // Eight group values, numbered from 1 like arrGruKat; only the first is set.
  for (int k = 1; k <= 8; ++k) z(k == 1 ? "1" : "0");
  z("\"Material\"");
  for (int k = 1; k <= 15; ++k) z(k == 7 ? "1" : "0");
  z("\"Materialname\"");
  z("\"M 07 Korken\"");
  z("\"Spieleart\"");
  z("1");
  z("\"Hintergrund\"");
  z("#FALSE#");
  for (const char* l : {"Form 1", "Form 2", "Ort 1", "Ort 2", "Wann 1", "Wann 2", "Character 1", "Character 2"}) {
    z(QByteArray("\"") + l + "\"");
    z("3");
  }
  z("\"Spieler\"");
  z("2");
  z("\"ab 6 Spieler\"");
  z("\"Material\"");
  z("\"pro Mitspieler 1 Korken\"");
  z("\"Spielregel\"");
  // The quoted rule text holds its own CR LF, so this one item spans two physical lines.
  z("\"Alle sitzen im Kreis, einer steht in der Mitte.\r\nWer schnappt zuerst?\"");
  for (const char* l : {"Karteikartenformat A7", "Karteikartenformat A6", "Karteikartenformat A5"}) {
    z(QByteArray("\"") + l + "\"");
    z(QByteArray(l).endsWith("A5") ? "#TRUE#" : "#FALSE#");
  }
  z("\"Ausgabegr\xF6\xDF" "e in %\"");
  z("\"33\"");
  for (const char* l : {"Blattformat A4 hoch", "Blattformat A4 quer", "Blattformat A3 quer", "oben auf dem Blatt",
                        "oben und unten auf dem Blatt", "unten auf dem Blatt", "4 auf A4 quer"}) {
    z(QByteArray("\"") + l + "\"");
    z(QByteArray(l) == "Blattformat A3 quer" || QByteArray(l) == "unten auf dem Blatt" ? "#TRUE#" : "#FALSE#");
  }
  z("\"Beteiligung\"");
  // Beteiligung and Anzahl take nine values each, at indices 0 to 8, and Spezial takes three, at
  // indices 0 to 2.
  for (int k = 0; k <= 8; ++k) z(k == 1 ? "1" : "0");
  z("\"Anzahl\"");
  for (int k = 0; k <= 8; ++k) z(k == 8 ? "1" : "0");
  z("\"Spezial\"");
  for (int k = 0; k <= 2; ++k) z(k == 2 ? "1" : "0");

  SeqReader in(text);
  const Karteikartensatz s = LesenKarteikartensatz(in, Karteikartensatz{});
  EXPECT_EQ(s.strSpielnummer, "M 07-02");
  EXPECT_EQ(s.strTitel, "Korkenschnappen");
  EXPECT_EQ(s.arrGruKat[1], 1);
  EXPECT_EQ(s.arrMatKat[7], 1);
  EXPECT_EQ(s.strMaterialname, "M 07 Korken");
  EXPECT_EQ(s.intSpieleart, 1);
  EXPECT_EQ(s.vHintergrund, QVariant(false));
  EXPECT_EQ(s.intForm1, 3);
  EXPECT_EQ(s.intCharacter2, 3);
  EXPECT_EQ(s.intSpielerzahl, 2);
  EXPECT_EQ(s.strSpielerzahl, "ab 6 Spieler");
  EXPECT_EQ(s.strMaterial, "pro Mitspieler 1 Korken");
  EXPECT_EQ(s.strSpielregel, "Alle sitzen im Kreis, einer steht in der Mitte.\r\nWer schnappt zuerst?");
  EXPECT_TRUE(s.blnA5);
  EXPECT_FALSE(s.blnA6);
  EXPECT_EQ(s.strAusgabegroesse, "33");
  EXPECT_TRUE(s.blnA3Quer);
  EXPECT_TRUE(s.blnUnten);
  EXPECT_EQ(s.arrBeteiligung[1], 1);
  EXPECT_EQ(s.arrAnzahl[8], 1);
  EXPECT_EQ(s.arrSpezial[2], 1);
  // Every line of the hand-made file must be consumed, with none left unread.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(Karteikartendatei(s), text);  // written again, the same file
}

TEST(Karteikartendatei, MalformedFilesAreRefusedWhole) {
  const QByteArray gut = Karteikartendatei(Beispielkarte());
  // The indices match the lines counted in NotationOfTheItems: 1 is the game number, 32 is
  // Spieleart's value and 34 the background. Index 62 is the A7 flag, shifted by the three extra
  // lines of the four-line rule text.
  auto mitZeile = [&](int index, const QByteArray& ersatz) { return dateitest::MitZeile(gut, index, ersatz); };
  const struct {
    const char* was;
    QByteArray text;
    int fehler;  // -1: any run-time error
  } cases[] = {
      {"truncated after the rule text", gut.left(gut.indexOf("\"Karteikartenformat A7\"")), platform::err::InputPastEndOfFile},
      {"empty file", QByteArray(), platform::err::InputPastEndOfFile},
      {"number out of range", mitZeile(32, "40000"), platform::err::Overflow},
      {"text in a Boolean item", mitZeile(62, "ja"), platform::err::TypeMismatch},
      {"text as background", mitZeile(34, "vielleicht"), platform::err::TypeMismatch},
      {"stray quote swallows the rest", mitZeile(1, "\"M 03-11"), -1},
  };
  // Each case must throw a VbError; reading it through without one counts as a failure.
  for (const auto& c : cases) {
    SeqReader in(c.text);
    try {
      LesenKarteikartensatz(in, Karteikartensatz{});
      ADD_FAILURE() << c.was << " was read";
    } catch (const platform::VbError& e) {
      // A fehler of -1 checks only that a VbError was thrown, whatever its number.
      if (c.fehler >= 0) {
        EXPECT_EQ(e.number(), c.fehler) << c.was;
      }
    }
  }
  // Letters in an integer item read as 0, as they always did.
  SeqReader in(mitZeile(32, "zwei"));
  EXPECT_EQ(LesenKarteikartensatz(in, Karteikartensatz{}).intSpieleart, 0);
}

// The original wrote texts in quotes without escaping anything, so a double
// quote typed into a text stands in its file as it is. Such a file reads
// with every text exact: each text ends where the label after it begins.
TEST(Karteikartendatei, FilesOfTheOriginalWithQuotesInTextsReadExact) {
  // A null field keeps the text of Beispielkarte, so each case changes only the texts it names.
  const struct {
    const char* was;
    const char* titel;
    const char* material;
    const char* regel;
  } faelle[] = {
      {"title with a quoted word and a comma", "Der \"Hut\", rot", nullptr, nullptr},
      {"title beginning with a quote", "\"Hut\" ab", nullptr, nullptr},
      {"title ending in a quote", "Sag \"Ja\"", nullptr, nullptr},
      {"title that is one quote", "\"", nullptr, nullptr},
      {"material with quotes and commas", nullptr, "1 Tuch, 2 \"gute\" St\xC3\xBChle, \"alt\"", nullptr},
      {"rule text over lines, a quote at the start and end of lines",
       nullptr, nullptr, "Einer ruft \"Halt!\"\r\n\"Wer sich bewegt,\" scheidet aus.\r\n\r\nDann \"weiter\""},
      {"rule text with a quote before a comma and at a line end", nullptr, nullptr,
       "Er sagt: \"Stopp,\r\nund dann los\", \"oder\"\r\nnicht \""},
      {"title, material and rule text together", "Der \"Hut\"", "\"ein\" Hut",
       "Zeile \"1\"\r\nZeile \"2\", und \"3\""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Karteikartensatz s = Beispielkarte();
    if (f.titel) s.strTitel = QString::fromUtf8(f.titel);
    if (f.material) s.strMaterial = QString::fromUtf8(f.material);
    if (f.regel) s.strSpielregel = QString::fromUtf8(f.regel);
    // The original's notation: the texts in quotes, written as typed.
    const QByteArray text = Karteikartendatei(s);
    // Each given text must appear verbatim in quotes, converted to Windows-1252 and followed by CR
    // LF, with nothing escaped.
    for (const char* wert : {f.titel, f.material, f.regel})
      if (wert) {
        ASSERT_TRUE(text.contains('"' + platform::toCp1252(QString::fromUtf8(wert)) + "\"\r\n"));
      }

    SeqReader in(text);
    const Karteikartensatz gelesen = LesenKarteikartensatz(in, Karteikartensatz{});
    EXPECT_EQ(gelesen.strTitel, s.strTitel);
    EXPECT_EQ(gelesen.strMaterial, s.strMaterial);
    EXPECT_EQ(gelesen.strSpielregel, s.strSpielregel);
    // Equality of the whole record shows that the text boundaries the reader finds shift no later
    // item.
    EXPECT_EQ(gelesen, s) << "every other item in its place";
    // The reader must stop exactly at the end, so a quote in a text neither swallowed lines nor
    // left any behind.
    EXPECT_TRUE(in.atEnd());
  }
}
