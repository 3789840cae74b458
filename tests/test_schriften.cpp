// The fonts: the free stand-ins for the Windows fonts are installed, asked
// for by name, and run about as wide as the fonts the cards and windows
// were measured in.

#include "platform/fonts.h"
#include "platform/printsurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using platform::fontFamilyFor;

namespace {

// A line of rule text and a title, and their widths in the Windows fonts:
// Trebuchet MS regular and bold in em, MS Sans Serif 8.25 pt in pixels of
// its screen font.
const QString kZeile = QStringLiteral(
    "Die Spieler sitzen im Kreis und werfen sich den Ball zu. Wer ihn fallen laesst, scheidet aus.");
const QString kTitel = QStringLiteral("Reise nach Jerusalem");
constexpr double kZeileTrebuchetEm = 40.98;
constexpr double kTitelTrebuchetFettEm = 10.1;
constexpr double kZeileSansSerifPixel = 423;

double breiteEm(const QString& familie, bool fett, const QString& text) {
  QFont f(familie);
  f.setPixelSize(1000);
  f.setBold(fett);
  return QFontMetricsF(f).horizontalAdvance(text) / 1000;
}

}  // namespace

TEST(Schriften, StandInsForTheWindowsFonts) {
  EXPECT_EQ(fontFamilyFor("Trebuchet MS"), "Clear Sans");
  EXPECT_EQ(fontFamilyFor("trebuchet ms"), "Clear Sans");
  EXPECT_EQ(fontFamilyFor("MS Sans Serif"), "FreeSans");
  EXPECT_EQ(fontFamilyFor("Arial"), "Arial");
  EXPECT_EQ(fontFamilyFor(""), "");

  const QFont fenster = platform::windowFont();
  EXPECT_EQ(fenster.family(), "FreeSans");
  EXPECT_EQ(fenster.pixelSize(), 11);
  EXPECT_FALSE(fenster.bold());
  EXPECT_EQ(platform::windowFont(12, true).pixelSize(), 16);
  EXPECT_TRUE(platform::windowFont(12, true).bold());
}

// The Makefile installs both; a font missing here would be replaced by
// whatever the machine has, and cards would print differently elsewhere.
TEST(Schriften, TheStandInsAreInstalledAndMatchedByName) {
  for (const QString& familie : {platform::kTrebuchetErsatz, platform::kSansSerifErsatz})
    for (bool fett : {false, true}) {
      QFont f(familie);
      f.setBold(fett);
      const QFontInfo info(f);
      EXPECT_EQ(info.family(), familie) << fett;
      EXPECT_EQ(info.bold(), fett) << familie.toStdString();
    }
}

TEST(Schriften, TheStandInsRunAsWideAsTheWindowsFonts) {
  EXPECT_NEAR(breiteEm(platform::kTrebuchetErsatz, false, kZeile) / kZeileTrebuchetEm, 1.0, 0.03);
  EXPECT_NEAR(breiteEm(platform::kTrebuchetErsatz, true, kTitel) / kTitelTrebuchetFettEm, 1.0, 0.03);
  EXPECT_NEAR(QFontMetricsF(platform::windowFont()).horizontalAdvance(kZeile) / kZeileSansSerifPixel, 1.0, 0.05);
}

TEST(Schriften, ThePrinterDrawsTheCardFontInItsStandIn) {
  platform::RecordingPrinter drucker;
  drucker.setFontName("Trebuchet MS");
  EXPECT_EQ(drucker.fontName(), "Trebuchet MS");
  EXPECT_EQ(drucker.font().family(), "Clear Sans");
  drucker.setScaleMode(platform::ScaleMillimeters);
  drucker.setFontSize(100);
  drucker.print(kTitel);
  ASSERT_EQ(drucker.ops(platform::PrintOp::Text).size(), 1);
  EXPECT_EQ(drucker.ops(platform::PrintOp::Text)[0].fontFamily, "Clear Sans");
  // 100 points are 35.28 mm: the title's width in the stand-in's measure.
  EXPECT_NEAR(drucker.textWidth(kTitel) / 35.278, breiteEm("Clear Sans", false, kTitel), 0.01);
  drucker.setFontName("Arial");
  EXPECT_EQ(drucker.font().family(), "Arial");
}
