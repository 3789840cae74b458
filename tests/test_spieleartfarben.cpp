#include "card/Kartenlayoutbild.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenlayout.h"
#include "card/Spieleartfarben.h"
#include "platform/disabledlook.h"
#include "platform/paths.h"
#include "shared/Variablen.h"

#include <QImageReader>
#include <gtest/gtest.h>

TEST(Spieleartfarben, TableOfAllSets) {
  const struct {
    int art;
    QColor bildschirm, marke, feld, suchliste;
  } rows[] = {
      {1, {255, 159, 159}, {255, 0, 0}, {225, 189, 178}, {255, 191, 191}},
      {2, {255, 255, 159}, {255, 255, 0}, {229, 226, 187}, {255, 255, 191}},
      {3, {191, 255, 255}, {0, 192, 192}, {183, 210, 210}, {191, 255, 255}},
      {4, {207, 207, 255}, {0, 0, 255}, {183, 181, 210}, {191, 191, 255}},
      {5, {255, 207, 111}, {255, 128, 0}, {233, 213, 178}, {255, 223, 191}},
      {6, {191, 255, 191}, {0, 255, 0}, {196, 222, 179}, {191, 255, 191}},
      {7, {191, 191, 191}, {128, 128, 128}, {196, 192, 184}, {196, 192, 184}},
  };
  for (const auto& r : rows) {
    const Spieleartfarbe* f = Spieleartfarben(r.art);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->bildschirm, r.bildschirm) << r.art;
    EXPECT_EQ(f->druck, r.bildschirm) << r.art;  // the print colour is the screen colour
    EXPECT_EQ(f->marke, r.marke) << r.art;
    EXPECT_EQ(f->feld, r.feld) << r.art;
    EXPECT_EQ(f->suchliste, r.suchliste) << r.art;
  }
  const Spieleartfarbe* keine = Spieleartfarben(0);
  EXPECT_EQ(keine->bildschirm, QColor(Qt::white));
  EXPECT_FALSE(keine->druck || keine->marke || keine->feld);
  EXPECT_EQ(keine->suchliste, QColor(247, 247, 247));
  EXPECT_EQ(Spieleartfarben(8), nullptr);
  EXPECT_EQ(Spieleartfarben(-1), nullptr);
}

// A disabled caption of the print options reads on the panel of every kind
// of game and on the window's own face: its grey stands out 3 : 1, and it
// is the lightest grey that does, so that it still looks disabled.
TEST(Spieleartfarben, DisabledCaptionsReadOnEveryPanelColour) {
  for (int art = 0; art < kSpielearten; ++art) {
    SCOPED_TRACE(art);
    const QColor feld = Spieleartfarben(art)->feld.value_or(Fensterhintergrund());
    const QColor text = platform::disabledTextColour(feld);
    EXPECT_GE(platform::contrastRatio(text, feld), platform::kDisabledGreyContrast);
    if (text != platform::kButtonShadow) {
      const int heller = text.red() + 1;
      EXPECT_LT(platform::contrastRatio(QColor(heller, heller, heller), feld), platform::kDisabledGreyContrast);
    }
  }
}

TEST(Spieleartfarben, ScreenColourIntoTheGlobals) {
  const Integer alt = intSpieleart;
  intSpieleart = 3;
  SetzenSpieleartfarbe();
  EXPECT_EQ((std::array{intRot, intGruen, intBlau}), (std::array<Integer, 3>{191, 255, 255}));
  intSpieleart = 0;
  SetzenSpieleartfarbe();
  EXPECT_EQ((std::array{intRot, intGruen, intBlau}), (std::array<Integer, 3>{255, 255, 255}));
  for (Integer falsch : {Integer(8), Integer(-1)}) {
    intSpieleart = falsch;
    SetzenSpieleartfarbe();
    EXPECT_EQ((std::array{intRot, intGruen, intBlau}), (std::array<Integer, 3>{255, 255, 255}));
  }
  intSpieleart = alt;
}

TEST(Kartenlayoutbild, EightPicturesOnTheirGroundUnderTheMarks) {
  for (int n = 0; n < kSpielearten; ++n) {
    const QString datei = platform::programFolder() + QStringLiteral("/Bitmap/Karteikartenlayout%1.gif").arg(n);
    QImageReader reader(datei);
    const QImage bild = reader.read();
    ASSERT_FALSE(bild.isNull()) << datei.toStdString();
    EXPECT_EQ(bild.size(), QSize(kLayoutbildBreite, kLayoutbildHoehe));
    const QColor grund = n == 0 ? QColor(Qt::white) : *Spieleartfarben(n)->druck;
    EXPECT_EQ(bild.pixelColor(300, 300), grund) << n;
    EXPECT_EQ(qAlpha(bild.pixel(300, 500)), 0) << n;  // below the card the window shows through
  }
  // The picture's cells lie under the marks of the card window: the first
  // category cell begins where picGpKat(1) stands (855 twips, the picture
  // starting at 60), and the mark column's rows are 480 twips from 900 on.
  EXPECT_NEAR(LayoutbildPunkt(14, 0, true).x(), (855 - 60) / 15.0, 0.01);
  EXPECT_NEAR(LayoutbildPunkt(66.5, 0, true).x(), (4095 - 60) / 15.0, 0.01);
  EXPECT_NEAR(LayoutbildPunkt(136.5, 0, true).x(), (8715 - 60) / 15.0, 0.01);
  const double zeile = 92.0 / 12;
  for (int i = 0; i <= 12; ++i) EXPECT_NEAR(LayoutbildPunkt(145, 7 + i * zeile, false).y(), (900 + 480 * i - 60) / 15.0, 0.01);
  const QImage bild = Kartenlayoutbild(0);
  const QPointF titelLinie = LayoutbildPunkt(40, 7, false);
  EXPECT_LT(qGray(bild.pixel(titelLinie.toPoint())), 100);  // the heavy line above the title row
}
