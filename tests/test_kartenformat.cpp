// The card format options on a plain model of the designer's format
// panel: the state table of the options, the output size with the gap and
// lamination boxes, and the free card size.
#include "card/Karteikartensatz.h"
#include "card/Kartenformat.h"
#include "platform/modal.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

using O = Formatoption;

namespace {

// Sets the default locale for the life of the guard. `saved` is built before the constructor body
// runs, so it holds the previous default, and the destructor puts that back even when an
// expectation fails.
struct LocaleGuard {
  QLocale saved;
  explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
  ~LocaleGuard() { QLocale::setDefault(saved); }
};

// The format model writes program-wide globals (card, position, sheet size, output size and scale,
// changed flag). SetUp clears them so each test, and each row of the state table, starts from the
// same values.
struct Kartenformat : ::testing::Test {
  void SetUp() override {
    Karte = {};
    strPosition.clear();
    sngBlattBreite = sngBlattHoehe = 0;
    sngAusgabegroesse = 1.0f;
    sngAusgabefaktor = 0;
    blnNeuAnlage = false;
    blnGeaendert = false;
  }
  // The panel as the designer's Load leaves it: A6 on A4 portrait at the top.
  static void Designerstart(Formatfeldmodell& m) {
    // Each choice goes through `waehlen`, so every option's handler runs in turn. The result is
    // the panel as the designer's Load leaves it.
    m.zeilen = Ausgabegroessen();
    m.waehlen(O::A6);
    m.waehlen(O::A4Hoch);
    m.waehlen(O::Oben);
  }
  // Puts options into a state directly, without their handlers.
  static void Lage(Formatfeldmodell& m, std::initializer_list<O> gewaehlt, std::initializer_list<O> gesperrt = {}) {
    // Unlike Designerstart, no handler runs. Every option is value-initialised, then only the
    // listed ones are marked selected or disabled. This gives a row a starting state that handlers
    // alone would not produce.
    m.zeilen = Ausgabegroessen();
    for (auto& o : m.optionen) o = {};
    for (O o : gewaehlt) m.option(o).gewaehlt = true;
    for (O o : gesperrt) m.option(o).aktiv = false;
  }
};

// Indexed by `static_cast<int>` of a Formatoption, so the order must follow the enumerators. Only
// the trace messages use it.
const char* const kNamen[] = {"A7", "A6", "A5", "A4Hoch", "A4Quer", "A3Quer", "Oben", "Beide", "Mitte", "Unten", "Vier"};
// Index v names the model's `vorschau[v]`, so this order must match that array's order.
const char* const kVorschaunamen[] = {"imgOben", "imgOundU", "imgMitte", "imgMitteQuer", "imgUnten", "imgA4quer"};

}  // namespace

// Each row builds a starting state, snapshots it, applies one action and checks the result.
// Columns marked "-" are compared with the snapshot, not with fixed values.
TEST_F(Kartenformat, StateTableOfTheFormatOptions) {
  using Handlung = std::function<void(Formatfeldmodell&)>;
  struct Zeile {
    const char* wahl;
    Handlung vorher, handlung;
    O blatt;                 // the sheet option selected afterwards
    float breite, hoehe;     // sheet size written; 0: not written
    // E expects the option enabled, D disabled and S selected. "E,S" means enabled and selected,
    // and "-" means as in the snapshot.
    const char* oben;        // "E", "D", "E,S", "S" or "-" (unchanged)
    const char* beide;
    const char* mitte;
    const char* unten;
    const char* vier;
    const char* position;    // "-": unchanged
    const char* vorschau;    // "-": unchanged
    const char* abstand;     // "E", "D" or "-"
    const char* beschriftung;  // "-": unchanged
  };
  auto wahl = [](O o) { return [o](Formatfeldmodell& m) { m.waehlen(o); }; };
  // The lambda keeps a vector copy because the initializer_list's array ends with the full
  // expression that built it, while the handler runs later in the loop.
  auto nach = [](std::initializer_list<O> folge) {
    std::vector<O> v(folge);
    return [v](Formatfeldmodell& m) {
      Designerstart(m);
      for (O o : v) m.waehlen(o);
    };
  };
  const Zeile tabelle[] = {
      {"A7 on A4 portrait", [](auto& m) { Lage(m, {O::A6, O::A4Hoch, O::Oben}, {O::Oben, O::Beide, O::Mitte, O::Unten}); },
       wahl(O::A7), O::A4Hoch, 0, 0, "E", "E", "E", "E", "D", "-", "-", "-", "-"},
      {"A6 on A4 portrait", [](auto& m) { Lage(m, {O::A7, O::A4Hoch, O::Oben}, {O::Beide, O::Mitte}); }, wahl(O::A6),
       O::A4Hoch, 0, 0, "E", "E", "E", "E", "D", "-", "-", "-", "-"},
      {"A7 on A4 landscape", [](auto& m) { Lage(m, {O::A6, O::A4Quer, O::Vier}, {O::Mitte}); }, wahl(O::A7), O::A4Quer,
       0, 0, "D", "D", "E", "D", "E", "-", "-", "-", "-"},
      {"A6 on A4 landscape", [](auto& m) { Lage(m, {O::A7, O::A4Quer, O::Vier}, {O::Vier}); }, wahl(O::A6), O::A4Quer,
       0, 0, "D", "D", "E", "D", "E", "-", "-", "-", "-"},
      {"A7 on A3 landscape", [](auto& m) { Lage(m, {O::A6, O::A3Quer, O::Vier}, {O::Oben, O::Mitte}); }, wahl(O::A7),
       O::A3Quer, 0, 0, "-", "-", "-", "-", "-", "-", "-", "-", "-"},
      {"A5", nach({}), wahl(O::A5), O::A4Quer, 297, 210, "D", "D", "E,S", "D", "D", "MitteQuer", "imgMitteQuer", "D",
       "-"},
      {"A5 on A3 landscape", nach({O::A3Quer}), wahl(O::A5), O::A4Quer, 297, 210, "D", "D", "E,S", "D", "D", "MitteQuer",
       "imgMitteQuer", "D", "-"},
      {"A4 portrait", nach({O::A4Quer}), wahl(O::A4Hoch), O::A4Hoch, 210, 297, "E,S", "E", "-", "E", "D", "oben",
       "imgOben", "D", "4 * auf A.. quer"},
      {"A4 landscape, A5 card", nach({O::A5, O::A4Hoch}), wahl(O::A4Quer), O::A4Quer, 297, 210, "D", "D", "E,S", "D", "D",
       "MitteQuer", "imgMitteQuer", "D", "-"},
      {"A4 landscape, other card", nach({}), wahl(O::A4Quer), O::A4Quer, 297, 210, "D", "D", "E", "D", "E,S", "vier",
       "imgA4quer", "E", "4 * auf A4 quer"},
      {"A3 landscape", nach({}), wahl(O::A3Quer), O::A3Quer, 420, 297, "D", "D", "-", "D", "E,S", "vier", "imgA4quer",
       "E", "4 * auf A3 quer"},
      {"top", nach({O::A4Quer}), wahl(O::Oben), O::A4Hoch, 210, 297, "E,S", "E", "-", "E", "D", "oben", "imgOben", "D",
       "4 * auf A.. quer"},
      {"top and bottom", nach({}), wahl(O::Beide), O::A4Hoch, 0, 0, "E", "E,S", "-", "E", "D", "beide",
       "imgOundU", "E", "4 * auf A.. quer"},
      {"bottom", nach({O::Beide}), wahl(O::Unten), O::A4Hoch, 0, 0, "E", "E", "-", "E,S", "D", "unten", "imgUnten",
       "D", "4 * auf A.. quer"},
      {"centre on A4 portrait", nach({O::Beide}), wahl(O::Mitte), O::A4Hoch, 0, 0, "-", "-", "S", "-", "-", "Mitte",
       "imgMitte", "D", "-"},
      {"centre on A4 landscape", nach({O::A4Quer}), wahl(O::Mitte), O::A4Quer, 0, 0, "-", "-", "S", "-", "-",
       "MitteQuer", "imgMitteQuer", "D", "-"},
      {"four", nach({O::A4Quer, O::Mitte}), wahl(O::Vier), O::A4Quer, 0, 0, "-", "-", "-", "-", "S", "vier", "imgA4quer",
       "E", "-"},
      {"typing a free size", nach({O::A4Quer}), [](auto& m) { m.setzenKartenbreite(QStringLiteral("1")); }, O::A4Hoch,
       210, 297, "E,S", "E", "-", "E", "D", "oben", "imgOben", "D", "4 * auf A.. quer"},
  };

  for (const Zeile& z : tabelle) {
    SCOPED_TRACE(z.wahl);
    // All rows share one test body, so the globals are reset by hand before each row.
    SetUp();
    Formatfeldmodell m;
    z.vorher(m);
    const Formatfeldmodell vorher = m;
    const QString positionVorher = strPosition;
    // A sentinel that no action writes. Where a row expects a sheet size, a value left over from
    // the starting state cannot pass.
    sngBlattBreite = sngBlattHoehe = -1;
    z.handlung(m);

    EXPECT_TRUE(m.gewaehlt(z.blatt));
    // The sheet flags are checked only in rows that write a sheet size. Rows with width 0 leave
    // both the size and the flags unchecked.
    if (z.breite > 0) {
      EXPECT_EQ(sngBlattBreite, z.breite);
      EXPECT_EQ(sngBlattHoehe, z.hoehe);
      EXPECT_EQ(blnA4Hoch, z.blatt == O::A4Hoch);
      EXPECT_EQ(blnA4Quer, z.blatt == O::A4Quer);
      EXPECT_EQ(blnA3Quer, z.blatt == O::A3Quer);
    }
    const std::pair<O, const char*> positionen[] = {
        {O::Oben, z.oben}, {O::Beide, z.beide}, {O::Mitte, z.mitte}, {O::Unten, z.unten}, {O::Vier, z.vier}};
    // If any position column carries S, all five selections are compared against S. For "four",
    // Vier must be selected and the other four unselected. With no S anywhere, as in "A7 on A4
    // portrait", selections must match the snapshot.
    bool eineGewaehlt = false;
    for (const auto& [o, soll] : positionen) eineGewaehlt |= QByteArray(soll).contains('S');
    for (const auto& [o, soll] : positionen) {
      SCOPED_TRACE(kNamen[static_cast<int>(o)]);
      const QByteArray s(soll);
      // Tested as substrings, so "E,S" counts as enabled and, below, as selected.
      if (s.contains('E')) EXPECT_TRUE(m.aktiv(o));
      else if (s.contains('D')) EXPECT_FALSE(m.aktiv(o));
      else EXPECT_EQ(m.aktiv(o), vorher.aktiv(o));
      if (eineGewaehlt) EXPECT_EQ(m.gewaehlt(o), s.contains('S'));
      else EXPECT_EQ(m.gewaehlt(o), vorher.gewaehlt(o));
    }
    if (QByteArray(z.position) == "-") EXPECT_EQ(strPosition, positionVorher);
    else EXPECT_EQ(strPosition, QString::fromLatin1(z.position));
    // A named preview must be the only one on. For "imgOben", vorschau[0] is true and the other
    // five are false.
    for (int v = 0; v < kVorschauen; ++v) {
      SCOPED_TRACE(kVorschaunamen[v]);
      if (QByteArray(z.vorschau) == "-") EXPECT_EQ(m.vorschau[v], vorher.vorschau[v]);
      else EXPECT_EQ(m.vorschau[v], QByteArray(z.vorschau) == kVorschaunamen[v]);
    }
    if (QByteArray(z.abstand) == "-") EXPECT_EQ(m.abstandAn, vorher.abstandAn);
    else EXPECT_EQ(m.abstandAn, QByteArray(z.abstand) == "E");
    if (QByteArray(z.beschriftung) == "-") EXPECT_EQ(m.vier, vorher.vier);
    else EXPECT_EQ(m.vier, QString::fromUtf8(z.beschriftung));
  }
}

TEST_F(Kartenformat, CardSizeSetsItsFlagScaleAndLamination) {
  Formatfeldmodell m;
  Designerstart(m);
  // The scale is output size times the card's ratio to A6. For A7 that is 0.9 × 0.70710678 ≈
  // 0.6364, and for A5 0.9 × 1.414213562 ≈ 1.2728.
  sngAusgabegroesse = 0.9f;
  struct Fall {
    O wahl;
    bool a7, a6, a5;
    double faktor;
    bool laminierenAn;
  } faelle[] = {
      {O::A7, true, false, false, 0.70710678, true},
      {O::A6, false, true, false, 1, false},
      {O::A7, true, false, false, 0.70710678, true},
      {O::A5, false, false, true, 1.414213562, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(kNamen[static_cast<int>(f.wahl)]);
    // The counter must rise on every choice, including a repeated A7.
    const int berechnetVorher = m.berechnet;
    blnGeaendert = false;
    // A tick is set before each choice so that clearing it on A6 and A5 shows.
    m.laminierenWert = 1;  // a tick left from before
    m.waehlen(f.wahl);
    EXPECT_EQ(blnA7, f.a7);
    EXPECT_EQ(blnA6, f.a6);
    EXPECT_EQ(blnA5, f.a5);
    EXPECT_NEAR(sngAusgabefaktor, 0.9 * f.faktor, 1e-6);
    EXPECT_EQ(m.laminierenAn, f.laminierenAn);
    EXPECT_EQ(m.laminierenWert, f.laminierenAn ? 1 : 0) << "A7 keeps the tick, A6 and A5 clear it";
    EXPECT_GT(m.berechnet, berechnetVorher);
    EXPECT_TRUE(blnGeaendert);
  }
  // A5 then A4 portrait: an A5 card at the top of a portrait sheet.
  m.waehlen(O::A4Hoch);
  // The card size survives the sheet change. An A5 card on A4 portrait goes to the top, with every
  // position except Vier enabled.
  EXPECT_TRUE(blnA5);
  EXPECT_EQ(strPosition, "oben");
  for (O o : {O::Oben, O::Beide, O::Unten, O::Mitte}) EXPECT_TRUE(m.aktiv(o));
  EXPECT_FALSE(m.aktiv(O::Vier));
}

// The list holds one row for each whole percentage from 65 to 100, plus 90,6 between 90 and 91,
// which makes 37. Whole p up to 90 sits at row p − 65, so 80 is row 15. Above 90 it sits at p −
// 64, so 100 is row 36.
TEST_F(Kartenformat, OutputSizeRowsAndTheirSizes) {
  const QStringList& z = Ausgabegroessen();
  ASSERT_EQ(z.size(), 37);
  EXPECT_EQ(z[0], "65 %");
  EXPECT_EQ(z[25], "90 %");
  EXPECT_EQ(z[26], "90,6 %");
  EXPECT_EQ(z[27], "91 %");
  EXPECT_EQ(z[kZeile97], "97 %");
  EXPECT_EQ(z[kZeile100], "100 %");
  EXPECT_DOUBLE_EQ(Ausgabegroesse("65 %"), 0.65);
  EXPECT_DOUBLE_EQ(Ausgabegroesse("90,6 %"), 0.906);
  EXPECT_DOUBLE_EQ(Ausgabegroesse("100 %"), 1.0);
  // Comma or point both read as decimal. The percent sign is optional and outer spaces are
  // ignored. Anything not in the list gives −1, including 64, 101 and 90,5.
  const std::pair<const char*, int> getippt[] = {{"80", 15},     {"80 %", 15}, {" 80% ", 15}, {"90,6", 26},
                                                 {"90.6 %", 26}, {"100", 36},  {"64", -1},    {"101 %", -1},
                                                 {"90,5", -1},   {"abc", -1},  {"80 Prozent", -1}, {"", -1}};
  for (const auto& [text, zeile] : getippt) EXPECT_EQ(AusgabezeileZuText(text), zeile) << text;
}

TEST_F(Kartenformat, OutputSizeRowScalesByTheCardSize) {
  Formatfeldmodell m;
  Designerstart(m);
  m.waehlen(O::A5);
  // The row number is stored as text ("26"). The scale is 0.906 × 1.414213562 ≈ 1.2813. The 90,6
  // row shows red with white text, and 100 % shows green with black text.
  m.setzenAusgabezeile(kZeile90Komma6);
  EXPECT_EQ(strAusgabegroesse, "26");
  EXPECT_FLOAT_EQ(sngAusgabegroesse, 0.906f);
  EXPECT_NEAR(sngAusgabefaktor, 0.906 * 1.414213562, 1e-6);
  EXPECT_EQ(m.grund, QColor(255, 31, 31));
  EXPECT_EQ(m.schrift, QColor(255, 255, 255));
  m.setzenAusgabezeile(kZeile100);
  EXPECT_EQ(m.grund, QColor(191, 255, 191));
  EXPECT_EQ(m.schrift, QColor(0, 0, 0));

  // No card size selected: the size changes, the scale does not.
  Formatfeldmodell ohne;
  // No card size is selected here, so row 0 sets the size to 0.65 but leaves the scale at 0.5.
  Lage(ohne, {O::A4Hoch, O::Oben});
  sngAusgabefaktor = 0.5f;
  ohne.setzenAusgabezeile(0);
  EXPECT_FLOAT_EQ(sngAusgabegroesse, 0.65f);
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.5f);
}

TEST_F(Kartenformat, LaminationAndTheSizeNinetyPointSixGoTogether) {
  Formatfeldmodell m;
  Designerstart(m);
  m.waehlen(O::A7);
  // Row 15 is 80 %. Ticking lamination replaces it with 90,6 %, and the scale follows: 0.906 ×
  // 0.70710678 ≈ 0.6406.
  m.setzenAusgabezeile(15);  // 80 %
  blnGeaendert = false;
  m.setzenLaminieren(1);
  EXPECT_EQ(m.text, "90,6 %");
  EXPECT_EQ(m.ausgabezeile(), kZeile90Komma6) << "the size shown is the size in force";
  EXPECT_NEAR(sngAusgabefaktor, 0.906 * 0.70710678, 1e-6);
  EXPECT_EQ(m.laminierenWert, 1);
  EXPECT_EQ(m.grund, QColor(255, 31, 31));
  EXPECT_TRUE(blnGeaendert);

  m.setzenLaminieren(0);  // unticking leaves the size
  EXPECT_EQ(m.text, "90,6 %");
  m.setzenLaminieren(1);
  m.setzenAusgabetext(QStringLiteral("85 %"));  // any other text unticks it
  EXPECT_EQ(m.laminierenWert, 0);
}

// vorherZeile −1 means no row is set beforehand. Row 20 is 85 %. Only ticking the box with four
// per sheet brings the 97 % notice.
TEST_F(Kartenformat, GapBoxSetsTheOutputSize) {
  struct Fall {
    const char* name;
    std::vector<O> wege;
    int vorherZeile;
    int abstand;
    int zeile;
    int meldungen;
  } faelle[] = {
      {"ticked with four per sheet", {O::A4Quer}, -1, 1, kZeile97, 1},
      {"ticked with top and bottom", {O::Beide}, -1, 1, kZeile100, 0},
      {"unticked after 85 %", {O::A4Quer}, 20, 0, kZeile100, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Formatfeldmodell m;
    Designerstart(m);
    for (O o : f.wege) m.waehlen(o);
    if (f.vorherZeile >= 0) {
      m.setzenAusgabezeile(f.vorherZeile);
      // The box starts ticked, so setting 0 afterwards is a real untick.
      m.abstandWert = 1;
    }
    // Created just before the call, so it records only what `setzenAbstand` asks.
    platform::ScriptedAnswers antworten;
    m.setzenAbstand(f.abstand);
    EXPECT_EQ(m.ausgabezeile(), f.zeile);
    ASSERT_EQ(antworten.asked().size(), f.meldungen);
    if (f.meldungen) {
      EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
      EXPECT_EQ(antworten.asked()[0].text,
                "Ich habe die Ausgabegröße auf 97% eingestellt,\r\ndamit alles aufs Blatt passt.\r\n"
                "(Du kannst sie anschließend auch wieder ändern.)");
      EXPECT_EQ(antworten.asked()[0].details.value("knopf"), "Danke für den Hinweis.");
    }
  }
}

TEST_F(Kartenformat, TypedOutputSizeIsTakenOrRefused) {
  Formatfeldmodell m;
  Designerstart(m);
  // "80" is typed bare. Taking it picks row 15, rewrites the text as "80 %" and sets the scale to
  // 0.8 × 1 for A6, without any notice.
  m.text = QStringLiteral("80");  // typed
  m.setzenAusgabetext(m.text);
  platform::ScriptedAnswers antworten;
  Format::cmbAusgabegroesse_Uebernehmen(m);
  EXPECT_EQ(m.ausgabezeile(), 15);
  EXPECT_EQ(m.text, "80 %");
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.8f);
  EXPECT_TRUE(antworten.asked().isEmpty());

  // A size the list does not offer: refused, and the box shows 80 % again.
  m.setzenAusgabetext(QStringLiteral("50 %"));
  Format::cmbAusgabegroesse_Uebernehmen(m);
  EXPECT_EQ(m.text, "80 %");
  EXPECT_EQ(m.ausgabezeile(), 15);
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.8f);
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_TRUE(antworten.asked()[0].text.startsWith("Die Ausgabegröße »50 %« gibt es nicht."));

  // Before any row is chosen the size in force is that of sngAusgabegroesse.
  sngAusgabegroesse = 1.0f;
  Formatfeldmodell neu;
  Designerstart(neu);
  neu.setzenAusgabetext(QStringLiteral("zu groß"));
  Format::cmbAusgabegroesse_Uebernehmen(neu);
  EXPECT_EQ(neu.text, "100 %");
}

TEST_F(Kartenformat, ReadsTypedMillimetres) {
  // Inner spaces are dropped (" 1 05" reads as 105), a trailing "mm" is accepted and ",5" reads as
  // 0.5. Negative numbers are read here and refused only by FreieKartenskala below.
  const std::pair<const char*, std::optional<double>> faelle[] = {
      {"100,5", 100.5}, {"100.5", 100.5}, {" 1 05", 105}, {"148,5 mm", 148.5}, {"-5", -5},
      {"abc", std::nullopt}, {"", std::nullopt}, {",5", 0.5},
  };
  for (const auto& [text, wert] : faelle) EXPECT_EQ(LesenMillimeter(text), wert) << text;

  // Refused: no number, zero, negative, wider or higher than the sheet.
  const struct {
    const char* text;
    bool breite;
    bool angenommen;
  } skalen[] = {
      {"210", true, true},    {"210,1", true, false}, {"0", true, false},        {"-10", true, false},
      {"abc", true, false},   {"148,5", false, true}, {"149", false, false},     {"105", true, true},
  };
  // With 210 and 297 passed, widths up to 210 pass. For height, 148,5 passes and 149 is refused.
  for (const auto& s : skalen)
    EXPECT_EQ(FreieKartenskala(s.text, s.breite, 210, 297).has_value(), s.angenommen) << s.text;
}

TEST_F(Kartenformat, FreeSizeOnEnter) {
  LocaleGuard deutsch(QLocale(QLocale::German, QLocale::Germany));
  Formatfeldmodell m;
  Designerstart(m);
  // A point is accepted on input, but the boxes show German commas. The scale is 100.5 / 148.5 ≈
  // 0.6768, so the height is 105 × 0.6768 ≈ 71.06, shown as 71,1.
  m.setzenKartenbreite(QStringLiteral("100.5"));
  blnGeaendert = false;
  Format::txtKartenbreite_Enter(m);
  EXPECT_NEAR(sngAusgabefaktor, 100.5 / 148.5, 1e-6);
  EXPECT_EQ(m.breite, "100,5");
  EXPECT_EQ(m.hoehe, "71,1");
  EXPECT_TRUE(blnGeaendert);

  // The German text the boxes show is read back whole, not as 100.
  Format::txtKartenbreite_Enter(m);
  EXPECT_NEAR(sngAusgabefaktor, 100.5 / 148.5, 1e-6);

  // Height 74,2 gives scale 74.2 / 105 ≈ 0.7067, so the width is 148.5 × 0.7067 ≈ 104.94, shown as
  // 104,9. Width 105 then gives 105 / 148.5 × 105 ≈ 74.24, so the height stays 74,2.
  m.setzenKartenhoehe(QStringLiteral("74,2"));
  Format::txtKartenhoehe_Enter(m);
  EXPECT_EQ(m.breite, "104,9");
  EXPECT_EQ(m.hoehe, "74,2");

  m.setzenKartenbreite(QStringLiteral("105"));
  Format::txtKartenbreite_Enter(m);
  EXPECT_EQ(m.hoehe, "74,2");
}

TEST_F(Kartenformat, RefusedFreeSizeKeepsTheScale) {
  LocaleGuard deutsch(QLocale(QLocale::German, QLocale::Germany));
  const char* const eingaben[] = {"0", "-20", "300", "Karte"};
  // Zero, a negative, a width over 210 and a non-number are each refused. The scale stays 0.8, and
  // the boxes show 148.5 × 0.8 = 118,8 and 105 × 0.8 = 84,0. The changed flag stays clear and
  // exactly one notice names the limits.
  for (const char* eingabe : eingaben) {
    SCOPED_TRACE(eingabe);
    Formatfeldmodell m;
    Designerstart(m);
    sngAusgabefaktor = 0.8f;
    m.setzenKartenbreite(QString::fromLatin1(eingabe));
    platform::ScriptedAnswers antworten;
    blnGeaendert = false;
    Format::txtKartenbreite_Enter(m);
    EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.8f);
    EXPECT_EQ(m.breite, "118,8");
    EXPECT_EQ(m.hoehe, "84,0");
    EXPECT_FALSE(blnGeaendert);
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
    EXPECT_TRUE(antworten.asked()[0].text.contains("höchstens 210,0 mm breit und 148,5 mm hoch"));
  }
}
