/*
 * Checks the card layout that Kartenlayout computes from a card corner, a scale factor and a
 * laminated flag against values worked out by hand. It also checks the size label written by
 * BerechnenKartenmasse and BerechnenKartenmasseLaminiert, which fill the global Masse from the
 * globals sngLinks, sngOben and sngAusgabefaktor. The label checks run first under a German and
 * then under an American default locale, so the decimal separator follows QLocale's default.
 */
#include "print/Kartenmasse.h"

#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Switches QLocale's default for one scope. The member saved is built before the constructor body
// runs, so it holds the default that was in force before the switch, and the destructor puts that
// one back when the scope ends.
struct LocaleGuard {
  QLocale saved;
  explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
  ~LocaleGuard() { QLocale::setDefault(saved); }
};
}  // namespace

TEST(Kartenmasse, LayoutAtScaleOneFromTheCardCorner) {
  // Worked out by hand for a card at X = 10, Y = 20.
  const Kartenmasse m = Kartenlayout(10, 20, 1, false);
  // In the laminated expectations some widths grow by 3 %: 148.5 × 1.03 = 152.955 and 6.25 × 1.03
  // = 6.4375. The height 105 and every top-edge and height row in the table keep their plain
  // values.
  const Kartenmasse l = Kartenlayout(10, 20, 1, true);
  const struct {
    const char* name;
    // A pointer to a float member lets one loop read the same field from both layouts and name it
    // on failure.
    float Kartenmasse::*field;
    double plain;
    double laminated;
  } rows[] = {
      {"Kartenhoehe", &Kartenmasse::sngKartenhoehe, 105, 105},
      {"KarteOben", &Kartenmasse::sngKarteOben, 20, 20},
      {"Kartenbreite", &Kartenmasse::sngKartenbreite, 148.5, 152.955},
      {"Eckmarke", &Kartenmasse::sngEckmarke, 5, 5.15},
      {"Randspalte", &Kartenmasse::sngRandspalte, 14, 14},
      {"Markengroesse", &Kartenmasse::sngMarkengroesse, 3.5, 3.5},
      {"Blockabstand", &Kartenmasse::sngBlockabstand, 2.5, 2.5},
      {"KategorieLinks", &Kartenmasse::sngKategorieLinks, 24, 24},
      {"KategorieRechts", &Kartenmasse::sngKategorieRechts, 74, 75.5},
      {"KategorieZelle", &Kartenmasse::sngKategorieZelle, 6.25, 6.4375},
      {"MaterialLinks", &Kartenmasse::sngMaterialLinks, 76.5, 78},
      {"MaterialRechts", &Kartenmasse::sngMaterialRechts, 144, 147.525},
      {"MaterialZelle", &Kartenmasse::sngMaterialZelle, 4.5, 4.635},
      {"SpielartLinks", &Kartenmasse::sngSpielartLinks, 146.5, 150.025},
      {"SpielartBreite", &Kartenmasse::sngSpielartBreite, 6, 6.18},
      {"TextRechts", &Kartenmasse::sngTextRechts, 152.5, 156.205},
      {"HoeheKopf", &Kartenmasse::sngHoeheKopf, 7, 7},
      {"HoeheFuss", &Kartenmasse::sngHoeheFuss, 6, 6},
      {"MarkenspalteLinks", &Kartenmasse::sngMarkenspalteLinks, 155, 159.455},
      {"MarkenspalteOben", &Kartenmasse::sngMarkenspalteOben, 27, 27},
      {"MarkenspalteUnten", &Kartenmasse::sngMarkenspalteUnten, 119, 119},
      {"Markenzeile", &Kartenmasse::sngMarkenzeile, 92.0 / 12, 92.0 / 12},
      {"Null", &Kartenmasse::sngNull, 0, 0},
      {"SymbolspalteLinks", &Kartenmasse::sngSymbolspalteLinks, 47, 47},
      {"SymbolspalteRechts", &Kartenmasse::sngSymbolspalteRechts, 129.5, 133.205},
      {"HoeheTitel", &Kartenmasse::sngHoeheTitel, 13, 13},
      {"HoeheSpieler", &Kartenmasse::sngHoeheSpieler, 11, 11},
      {"HoeheMaterial", &Kartenmasse::sngHoeheMaterial, 11, 11},
      {"ObenTitel", &Kartenmasse::sngObenTitel, 27, 27},
      {"ObenSpieler", &Kartenmasse::sngObenSpieler, 40, 40},
      {"ObenText", &Kartenmasse::sngObenText, 64, 64},
  };
  // Positions include the corner. KarteOben is Y = 20, KategorieLinks is X 10 plus Randspalte 14,
  // and MarkenspalteOben is 20 plus HoeheKopf 7. Markenzeile is the 92 mm from MarkenspalteOben 27
  // to MarkenspalteUnten 119, split into 12.
  for (const auto& r : rows) {
    // The 1e-4 tolerance absorbs float rounding of values such as 92 / 12.
    EXPECT_NEAR(m.*(r.field), r.plain, 1e-4) << r.name;
    EXPECT_NEAR(l.*(r.field), r.laminated, 1e-4) << r.name << " laminated";
  }
}

// With the corner at 0, 0, each expected value is the distance from the corner, scaled. TextRechts
// is 152.5 − 10 = 142.5 at scale 1, and 142.5 × 0.70710678 ≈ 100.763. ObenText is 64 − 20 = 44,
// and 44 × 0.70710678 ≈ 31.113.
TEST(Kartenmasse, OtherScalesKeepTheProportions) {
  const struct {
    float s;
    double breite, hoehe, textRechts, obenText;
  } cases[] = {
      {0.70710678f, 105.005, 74.246, 100.763, 31.113},  // A7 at 100 %
      {1.414213562f, 210.011, 148.492, 201.525, 62.225},  // A5 at 100 %
      {0.0f, 0, 0, 0, 0},
  };
  // Scale 0 collapses every measure to 0, including the laminated width.
  for (const auto& c : cases) {
    const Kartenmasse m = Kartenlayout(0, 0, c.s, false);
    EXPECT_NEAR(m.sngKartenbreite, c.breite, 2e-3) << c.s;
    EXPECT_NEAR(m.sngKartenhoehe, c.hoehe, 2e-3) << c.s;
    EXPECT_NEAR(m.sngTextRechts, c.textRechts, 2e-3) << c.s;
    EXPECT_NEAR(m.sngObenText, c.obenText, 2e-3) << c.s;
    const Kartenmasse l = Kartenlayout(0, 0, c.s, true);
    // Laminating scales only the width, by 1.03, so the height must equal the plain one exactly.
    EXPECT_NEAR(l.sngKartenbreite, c.breite * 1.03, 3e-3) << c.s;
    EXPECT_EQ(l.sngKartenhoehe, m.sngKartenhoehe);
  }
}

// The label shows width then height with one decimal in the default locale's format. The laminated
// 152.955 rounds to 153,0. Scale 0.70710678 × 0.97 ≈ 0.68589 gives 148.5 × 0.68589 ≈ 101.855,
// shown as 101,9, and 105 × 0.68589 ≈ 72.02, shown as 72,0.
TEST(Kartenmasse, SizeLabelInTheSystemsNumberFormat) {
  QLabel lbl;
  sngLinks = 12;
  sngOben = 30;
  {
    LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
    sngAusgabefaktor = 1;
    BerechnenKartenmasse(&lbl);
    EXPECT_EQ(lbl.text(), "148,5 mm * 105,0 mm");
    // KategorieLinks is sngLinks 12 plus Randspalte 14, so the corner comes from the globals.
    EXPECT_FLOAT_EQ(Masse.sngKategorieLinks, 26);
    BerechnenKartenmasseLaminiert(&lbl);
    EXPECT_EQ(lbl.text(), "153,0 mm * 105,0 mm");
    sngAusgabefaktor = 0.70710678f * 0.97f;
    BerechnenKartenmasse(&lbl);
    EXPECT_EQ(lbl.text(), "101,9 mm * 72,0 mm");
    sngAusgabefaktor = 0;
    BerechnenKartenmasse(&lbl);
    EXPECT_EQ(lbl.text(), "0,0 mm * 0,0 mm");
  }
  {
    LocaleGuard en(QLocale(QLocale::English, QLocale::UnitedStates));
    sngAusgabefaktor = 1.414213562f;
    BerechnenKartenmasse(&lbl);
    EXPECT_EQ(lbl.text(), "210.0 mm * 148.5 mm");
  }
  // After the last call, Masse holds the plain layout for the globals as they stood then: corner
  // 12, 30 and scale 1.414213562.
  EXPECT_EQ(Masse, Kartenlayout(12, 30, 1.414213562f, false));
}
