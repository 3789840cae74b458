// The fonts: the free stand-ins for the Windows fonts are installed, asked
// for by name, and run about as wide as the fonts the cards and windows
// were measured in; the window font has the lines of MS Sans Serif and
// comes from the program folder; the capitals with umlauts show whole in
// the controls.

#include "card/Spieleliste.h"
#include "kindprozess.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/printsurface.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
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
  EXPECT_EQ(fontFamilyFor("MS Sans Serif"), "Tumbolin Sans");
  EXPECT_EQ(fontFamilyFor("Arial"), "Arial");
  EXPECT_EQ(fontFamilyFor(""), "");

  const QFont fenster = platform::windowFont();
  EXPECT_EQ(fenster.family(), "Tumbolin Sans");
  EXPECT_EQ(fenster.pixelSize(), 11);
  EXPECT_FALSE(fenster.bold());
  EXPECT_EQ(platform::windowFont(12, true).pixelSize(), 16);
  EXPECT_TRUE(platform::windowFont(12, true).bold());
}

// The Makefile installs Clear Sans, and the build makes the window font
// into the program folder; a font missing here would be replaced by
// whatever the machine has, and cards would print differently elsewhere.
TEST(Schriften, TheStandInsAreInstalledAndMatchedByName) {
  for (const QString& familie : {fontFamilyFor("Trebuchet MS"), fontFamilyFor("MS Sans Serif")})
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
      if (markiert) {
        EXPECT_GT(UnterschiedlicheZeilen(mit, Gemalt(f, QStringLiteral("ÄÖÜ"), false)), 0) << "no selection";
      }
    }
  }
}

// --- The lines of MS Sans Serif --------------------------------------------------------------

namespace {

// The distances between the tops of neighbouring rows.
QList<int> Abstaende(const QList<QRect>& zeilen) {
  QList<int> abstaende;
  for (qsizetype i = 1; i < zeilen.size(); ++i) abstaende << zeilen[i].top() - zeilen[i - 1].top();
  return abstaende;
}

}  // namespace

// At 8.25 points the window font has the lines of MS Sans Serif, in its
// metrics and in the controls' layouts: the lines of a text box, the rows
// of a game list and those of a drop-down's list are 13 pixels apart, as
// the rows of a Windows list box in that font.
TEST(Schriften, TheWindowFontHasTheLinesOfMsSansSerif) {
  const QStringList zeilen = {"Ärmelschoner", "Übergabe", "Ölfass", "gjpqy", "Zeitungslauf"};
  const QList<int> dreizehn(zeilen.size() - 1, 13);
  for (const bool fett : {false, true}) {
    SCOPED_TRACE(fett ? "bold" : "regular");
    const QFont schrift = platform::windowFont(8.25, fett);
    const QFontMetrics m(schrift);
    EXPECT_EQ(m.ascent(), 11);
    EXPECT_EQ(m.descent(), 2);
    EXPECT_EQ(m.height(), 13);
    EXPECT_EQ(m.lineSpacing(), 13);
    EXPECT_EQ(m.leading(), 0);

    QWidget fenster;
    fenster.setFont(schrift);
    fenster.resize(platform::twipsToPixels(4500), platform::twipsToPixels(3000));
    auto* text = new platform::VbTextArea(&fenster);
    text->setText(zeilen.join("\r\n"));
    platform::placeTwips(text, 0, 0, 4000, 1500);
    auto* liste = new QListWidget(&fenster);
    FuellenSpieleliste(liste, zeilen, Qt::white);
    platform::placeTwips(liste, 0, 1500, 4000, 1500);
    QList<platform::VbComboBox*> kombis;
    for (const bool eigenerText : {false, true}) {
      kombis << new platform::VbComboBox(&fenster, eigenerText);
      for (const QString& z : zeilen) kombis.last()->addItem(z);
      platform::placeTwips(kombis.last(), 0, 0, 4000, 315);
    }
    fenster.show();
    QCoreApplication::processEvents();

    QList<QRect> textzeilen, listenzeilen;
    for (QTextBlock b = text->document()->firstBlock(); b.isValid(); b = b.next())
      textzeilen << text->cursorRect(QTextCursor(b));
    EXPECT_EQ(Abstaende(textzeilen), dreizehn) << "text box";
    for (int i = 0; i < liste->count(); ++i) listenzeilen << liste->visualItemRect(liste->item(i));
    EXPECT_EQ(Abstaende(listenzeilen), dreizehn) << "game list";
    EXPECT_EQ(listenzeilen[0].height(), 13) << "game list";
    for (platform::VbComboBox* kombi : kombis) {
      SCOPED_TRACE(kombi->isEditable() ? "drop-down with a text of its own" : "drop-down list");
      QList<QRect> kombizeilen;
      kombi->showPopup();
      QCoreApplication::processEvents();
      for (int i = 0; i < kombi->count(); ++i) kombizeilen << kombi->view()->visualRect(kombi->model()->index(i, 0));
      kombi->hidePopup();
      EXPECT_EQ(Abstaende(kombizeilen), dreizehn);
      EXPECT_EQ(kombizeilen[0].height(), 13);
    }
  }
}

// --- The window font from the program folder -------------------------------------------------

namespace {

// The window font's family in a fresh process for the program folder
// given, twice asked, with the warnings naming that folder; then its
// family for the build's program folder.
const bool kFensterschriftIn = kindprozess::Registrieren("fensterschrift-in", [](const QStringList& a) -> int {
  static QStringList warnungen;
  qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtWarningMsg) warnungen << text;
  });
  platform::setProgramFolder(a.value(0));
  const QString familie = platform::windowFont().family();
  platform::windowFont(12, true);
  kindprozess::Melden(QStringLiteral("%1|%2|%3")
                          .arg(familie, QString::number(warnungen.filter(a.value(0)).size()),
                               QFontDatabase::families().contains(platform::kSansSerifErsatz) ? "da" : "fehlt")
                          .toUtf8());
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  kindprozess::Melden(platform::fontFamilyFor("MS Sans Serif").toUtf8());
  return 0;
});

}  // namespace

// The window font loads from the program folder's files, which the build
// makes. Where they are missing or a face does not load, the windows take
// FreeSans, with one warning for that folder, and no face of the window
// font stays loaded alone; a program folder that has them is tried again.
TEST(Schriften, WithoutItsFilesTheWindowFontIsFreeSansWithAWarning) {
  const QString gebaut = QStringLiteral(TUMBOLIN_PROGRAM_DIR);
  for (const QString& datei : platform::kFensterschriftDateien)
    EXPECT_TRUE(QFile::exists(platform::joinPath(gebaut, datei))) << datei.toStdString();

  const struct {
    const char* fall;
    bool normal;  // the regular face there
    bool fett;    // the bold face there, broken
  } faelle[] = {
      {"no fonts", false, false},
      {"the bold face broken", true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QTemporaryDir programm;
    ASSERT_TRUE(QDir(programm.path()).mkpath("Schrift"));
    if (f.normal) {
      ASSERT_TRUE(QFile::copy(platform::joinPath(gebaut, platform::kFensterschriftDateien[0]),
                              platform::joinPath(programm.path(), platform::kFensterschriftDateien[0])));
    }
    if (f.fett) {
      QFile kaputt(platform::joinPath(programm.path(), platform::kFensterschriftDateien[1]));
      ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
      kaputt.write("keine Schrift");
    }
    QProcess kind;
    ASSERT_TRUE(kindprozess::Starten(kind, "fensterschrift-in", {programm.path()}));
    EXPECT_EQ(kindprozess::ZeileLesen(kind), "FreeSans|1|fehlt");
    EXPECT_EQ(kindprozess::ZeileLesen(kind), "Tumbolin Sans");
    EXPECT_TRUE(kind.waitForFinished(30000));
    EXPECT_EQ(kind.exitCode(), 0);
  }
}
