// The fonts: the free stand-ins for the Windows fonts are installed, asked
// for by name, and run about as wide as the fonts the cards and windows
// were measured in; the capitals with umlauts show whole in the controls.

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printsurface.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

// --- Capitals with umlauts in the controls ---------------------------------------------------

namespace {

enum class Art { Textfeld, Textbereich, Kombi, Beschriftung, Listenfeld };

// A kind of control in the font and at the height (twips) the windows give
// it; markierbar: it shows a selection.
struct Steuerfall {
  const char* name;
  Art art;
  double punkte;
  bool fett;
  int hoehe;
  bool markierbar;
  int zeilen;  // the lines the text takes
};

// The control showing `text` (on each of its lines), selected or not, as
// the window system would paint it.
QImage Gemalt(const Steuerfall& f, const QString& text, bool markiert) {
  QWidget fenster;
  fenster.resize(platform::twipsToPixels(4500), platform::twipsToPixels(f.hoehe) + 20);
  QWidget* w = nullptr;
  switch (f.art) {
    case Art::Textfeld: {
      auto* t = new platform::VbTextBox(&fenster);
      t->setTextMargins(1, 0, 1, 0);
      t->setText(text);
      if (markiert) t->selectAll();
      w = t;
      break;
    }
    case Art::Textbereich: {
      auto* t = new platform::VbTextArea(&fenster);
      t->setText(text + "\r\n" + text);
      if (markiert) t->selectAll();
      w = t;
      break;
    }
    case Art::Kombi: {
      auto* c = new platform::VbComboBox(&fenster, true);
      c->setText(text);
      if (markiert) c->lineEdit()->selectAll();
      w = c;
      break;
    }
    case Art::Beschriftung: {
      auto* l = new QLabel(text, &fenster);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      w = l;
      break;
    }
    case Art::Listenfeld: {
      auto* l = new QListWidget(&fenster);
      l->addItems({text, text});
      if (markiert) l->setCurrentRow(1);
      w = l;
      break;
    }
  }
  w->setFont(platform::windowFont(f.punkte, f.fett));
  platform::placeTwips(w, 0, 0, 4000, f.hoehe);
  fenster.show();
  QCoreApplication::processEvents();
  return w->grab().toImage();
}

// The rows in which two pictures of the same size differ visibly; the
// faint edge that smoothing leaves around a glyph does not count.
int UnterschiedlicheZeilen(const QImage& a, const QImage& b) {
  const auto sichtbar = [](QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 64;
  };
  int zeilen = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (sichtbar(a.pixel(x, y), b.pixel(x, y))) {
        ++zeilen;
        break;
      }
  return zeilen;
}

// The rows the dots of "ÄÖÜ" take in a font: where the text differs from
// "AOU" drawn freely on a large picture.
int Punktzeilen(const QFont& schrift) {
  const auto malen = [&](const QString& text) {
    QImage bild(300, 100, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QPoint(10, 60), text);
    return bild;
  };
  return UnterschiedlicheZeilen(malen(QStringLiteral("ÄÖÜ")), malen(QStringLiteral("AOU")));
}

}  // namespace

// The dots of Ä, Ö and Ü stand above the capitals, higher than FreeSans's
// own ascent: every control shows them whole, selected or not, at the
// heights the windows give it.
TEST(Schriften, CapitalUmlautsShowWholeInEveryControlSelectedOrNot) {
  const Steuerfall faelle[] = {
      {"number box", Art::Textfeld, 8.25, true, 285, true, 1},
      {"title box", Art::Textfeld, 12, true, 420, true, 1},
      {"rule text", Art::Textbereich, 9, false, 1000, true, 2},
      {"list with its own text", Art::Kombi, 8.25, false, 315, true, 1},
      {"label", Art::Beschriftung, 8.25, false, 195, false, 1},
      {"small label", Art::Beschriftung, 7.5, true, 195, false, 1},
      {"list box", Art::Listenfeld, 8.25, false, 1500, true, 2},
  };
  for (const Steuerfall& f : faelle) {
    const int punkte = Punktzeilen(platform::windowFont(f.punkte, f.fett));
    ASSERT_GE(punkte, 1) << f.name;
    for (const bool markiert : {false, true}) {
      if (markiert && !f.markierbar) continue;
      SCOPED_TRACE(std::string(f.name) + (markiert ? ", selected" : ""));
      const QImage mit = Gemalt(f, QStringLiteral("ÄÖÜ"), markiert);
      EXPECT_EQ(UnterschiedlicheZeilen(mit, Gemalt(f, QStringLiteral("AOU"), markiert)), punkte * f.zeilen);
      if (markiert) EXPECT_GT(UnterschiedlicheZeilen(mit, Gemalt(f, QStringLiteral("ÄÖÜ"), false)), 0) << "no selection";
    }
  }
}
