// The windows' font: the stand-in for "MS Sans Serif" in every window's
// controls (menus and Qt's own dialogs keep the system's font), the status
// bar's panels in one size at which every text fits, the search window's
// captions whole and apart, and texts fitted into a box: the notice for a
// web engine module that does not load shows its whole text above its
// button.

#include "card/frmKarteikarte.h"
#include "frame/Hauptfenster.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "frame/frmHomepage.h"
#include "games/frmSpielesuche.h"
#include "hauptfenster_fixture.h"
#include "meldung_helfer.h"
#include "modulmeldung_helfer.h"
#include "platform/fonts.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/textfit.h"
#include "platform/webbrowser.h"
#include "platform/webengine.h"
#include "test_datei_helfer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>

using platform::FormIfLoaded;
using platform::TextRoom;

namespace {

const QString kFamilie = platform::kSansSerifErsatz;

int pixel(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }
QString familie(const QWidget* w) { return QFontInfo(w->font()).family(); }

// Every control of a window, the window's own popups and menus aside.
QList<QWidget*> Steuerelemente(QWidget* fenster) {
  QList<QWidget*> liste;
  for (QWidget* w : fenster->findChildren<QWidget*>())
    if (w->window() == fenster->window() && !qobject_cast<QMenuBar*>(w)) liste << w;
  return liste;
}

void ErwartenErsatzschrift(QWidget* fenster) {
  ASSERT_NE(fenster, nullptr);
  SCOPED_TRACE(fenster->objectName().toStdString());
  EXPECT_EQ(familie(fenster), kFamilie);
  for (QWidget* w : Steuerelemente(fenster))
    EXPECT_EQ(familie(w), kFamilie) << w->metaObject()->className() << " " << w->objectName().toStdString();
}

// The text a control shows: its caption.
QString Text(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// Where a control's caption stands in its page: a label's text from its
// left edge (its alignment), a box's or option's whole control.
QRect Textflaeche(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w))
    return QRect(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
  return w->geometry();
}

}  // namespace

// --- Plain functions -----------------------------------------------------------------------

TEST(Textanpassung, OneSizeForAllTextsIsTheLargestAtWhichEachFits) {
  const QFont schrift = platform::windowFont();
  const auto breite = [&](const QString& text, int px) {
    QFont f = schrift;
    f.setPixelSize(px);
    return QFontMetrics(f).horizontalAdvance(text);
  };
  const QString datum = QStringLiteral("00.00.0000"), zeit = QStringLiteral("00:00");
  const struct {
    const char* fall;
    QList<TextRoom> texte;
    int erwartet;
  } faelle[] = {
      {"room enough for both", {{datum, 200}, {zeit, 200}}, 11},
      {"one narrow room takes both down", {{datum, breite(datum, 9)}, {zeit, 200}}, 9},
      {"the narrower of two", {{datum, breite(datum, 10)}, {zeit, breite(zeit, 8)}}, 8},
      {"no room at all: the least size", {{datum, 1}}, 6},
      {"nothing to fit", {}, 11},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const int px = platform::pixelSizeToFitAll(schrift, f.texte, 0, 11);
    EXPECT_EQ(px, f.erwartet);
  }
  // A height too low for the line takes the size down as well.
  QFont f = schrift;
  f.setPixelSize(9);
  EXPECT_LE(platform::pixelSizeToFitAll(schrift, {{datum, 200}}, QFontMetrics(f).height(), 11), 9);
  // The status bar's font is the stand-in, at most at the windows' size.
  const QFont status = Statusschrift({{datum, breite(datum, 10)}});
  EXPECT_EQ(QFontInfo(status).family(), kFamilie);
  EXPECT_EQ(status.pixelSize(), 10);
  EXPECT_EQ(Statusschrift({{datum, 500}}).pixelSize(), 11);
}

TEST(Textanpassung, LongWordsBreakAfterASlashAndEveryLineFits) {
  const QFont schrift = platform::windowFont();
  const QFontMetrics m(schrift);
  const int breite = 317;
  const QString pfad = QStringLiteral("/home/anna/Sammlungen/Gruppenspiele-fuer-Freizeiten/2026/Tumbolin-Designer/"
                                      "Tumbolin/tumbolin-webengine.so");
  const QStringList zeilen =
      platform::wrapToWidth(schrift, QStringLiteral("Den Browser kann ich nicht starten:\r\n") + pfad, breite);
  ASSERT_GE(zeilen.size(), 3);
  EXPECT_EQ(zeilen[0], "Den Browser kann ich nicht starten:");
  for (const QString& z : zeilen) EXPECT_LE(m.horizontalAdvance(z), breite) << z.toStdString();
  // The path's pieces end after a "/" and give the whole path again.
  for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) EXPECT_TRUE(zeilen[i].endsWith('/')) << zeilen[i].toStdString();
  EXPECT_EQ(zeilen.mid(1).join(""), pfad);
  // A word without a slash breaks where it must.
  const QString wort(80, QLatin1Char('x'));
  const QStringList teile = platform::wrapToWidth(schrift, wort, breite);
  EXPECT_GE(teile.size(), 2);
  EXPECT_EQ(teile.join(""), wort);
  // Short text stays as it is; a text within the box too.
  EXPECT_EQ(platform::wrapToWidth(schrift, "a b\r\nc", breite), QStringList({"a b", "c"}));
  EXPECT_EQ(platform::fitToBox(schrift, "a b\r\nc", breite, 85), "a b\r\nc");
}

// A text the box cannot hold at its size shows whole in a smaller one.
TEST(Textanpassung, ATextTooHighForItsBoxFitsInTheLargestSizeThatHoldsIt) {
  const QFont schrift = platform::windowFont();
  const int breite = 317, hoehe = 85;
  const auto hoch = [&](const QString& text, int px) {
    QFont f = schrift;
    f.setPixelSize(px);
    return QFontMetrics(f).boundingRect(QRect(0, 0, breite, 1 << 20), Qt::TextWordWrap, QString(text).remove('\r'))
        .height();
  };
  QString text = QStringLiteral("Den Browser des Programms kann ich nicht starten:");
  const struct {
    int zeilen;  // lines after the first
    int groesse;
  } faelle[] = {{0, 11}, {5, 11}, {6, 10}, {7, 8}, {40, 6}};
  for (const auto& f : faelle) {
    QString t = text;
    for (int i = 1; i <= f.zeilen; ++i) t += QStringLiteral("\r\nZeile %1").arg(i);
    SCOPED_TRACE(f.zeilen);
    const int px = platform::pixelSizeToFitWrapped(schrift, t, breite, hoehe, 11);
    EXPECT_EQ(px, f.groesse);
    if (px > 6) {
      EXPECT_LE(hoch(t, px), hoehe);
    }
    if (px < 11) {
      EXPECT_GT(hoch(t, px + 1), hoehe);
    }
  }
  EXPECT_EQ(platform::pixelSizeToFitWrapped(schrift, text, breite, hoehe, 9), 9) << "never above the size given";
}

// The module notice's text: the path gives up its middle, whole folders
// where they are near the cut; the reason stays whole.
TEST(Textanpassung, APathGivesUpItsMiddleAndTheReasonStaysWhole) {
  const QFont schrift = platform::windowFont();
  const QFontMetrics m(schrift);
  const int breite = 317, hoehe = 85;
  const QString kopf = QStringLiteral("Den Browser des Programms kann ich nicht starten:");
  const QString modul = QStringLiteral("/Tumbolin-Designer/Tumbolin/tumbolin-webengine.so");
  QString lang = QStringLiteral("/home/anna");
  for (int i = 1; lang.size() + 40 + modul.size() < 300; ++i)
    lang += QStringLiteral("/Gruppenspiele %1 der Jugendgruppe").arg(i);
  lang += "/" + QString(300 - lang.size() - modul.size() - 1, 'z') + modul;
  const QString ohneOrdner = "/" + QString(260, 'x') + "/tumbolin-webengine.so";
  const QString dreiZeilen = QStringLiteral(
      "Die Datei lässt sich nicht laden: Die Metadaten des Plugins 'tumbolin-webengine.so' konnten nicht bestimmt "
      "werden: 'tumbolin-webengine.so' ist keine gültige ELF-Objektdatei (Datei zu kurz)");
  const QString fuenfZeilen = dreiZeilen + QStringLiteral(" und noch ein Grund dazu, der so lang ist, dass er "
                                                          "zwei weitere Zeilen füllt, bis zum Ende der Meldung.");
  const struct {
    const char* fall;
    QString pfad, grund;
    bool ganz;    // the path whole
    bool ordner;  // cut at a "/" on both sides
    int groesse;  // the pixel size the notice needs for it
  } faelle[] = {
      {"a short path", "/home/anna/Tumbolin-Designer/Tumbolin/tumbolin-webengine.so", dreiZeilen, true, false, 11},
      {"300 characters, reason of three lines", lang, dreiZeilen, false, true, 11},
      {"no folder near the cut", ohneOrdner, dreiZeilen, false, false, 11},
      {"a missing file", lang, QStringLiteral("Die Datei ist nicht vorhanden."), false, true, 11},
      // The reason whole and the path in one line take a line more than
      // the box holds: the notice takes a smaller size.
      {"300 characters, reason of five lines", lang, fuenfZeilen, false, true, 10},
  };
  ASSERT_EQ(lang.size(), 300);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    ASSERT_GE(platform::wrapToWidth(schrift, f.grund, breite).size(), f.grund == dreiZeilen ? 3 : 1);
    const QString passend = platform::fitToBox(schrift, kopf + "\r\n" + f.pfad + "\r\n" + f.grund, breite, hoehe);
    const QStringList zeilen = passend.split("\r\n");
    EXPECT_EQ(platform::pixelSizeToFitWrapped(schrift, passend, breite, hoehe, 11), f.groesse) << passend.toStdString();
    for (const QString& z : zeilen) EXPECT_LE(m.horizontalAdvance(z), breite) << z.toStdString();
    EXPECT_EQ(zeilen.first(), kopf);
    // The reason in the lines it takes on its own; the path in one line at
    // least, and in one only where the box is too small.
    const QStringList grund = platform::wrapToWidth(schrift, f.grund, breite);
    EXPECT_TRUE(zeilen.mid(zeilen.size() - grund.size()) == grund) << passend.toStdString();
    EXPECT_GE(zeilen.size(), grund.size() + 2);
    if (f.groesse < 11) {
      EXPECT_EQ(zeilen.size(), grund.size() + 2);
    }
    EXPECT_TRUE(HaeltModulmeldung(passend, kopf, f.pfad, f.grund));
    EXPECT_EQ(!passend.contains(" ... "), f.ganz) << passend.toStdString();
    if (f.ordner) {
      EXPECT_TRUE(passend.contains("/ ... /")) << passend.toStdString();
    }
  }
}

// However narrow or low the box, fitting ends: the reason stays whole and
// the paragraphs before it take as few lines as they can where the box
// holds no more, the fewer of their own and those of " ... ".
TEST(Textanpassung, FittingEndsInEveryBoxAndTheReasonStaysWhole) {
  const QFont schrift = platform::windowFont();
  const QString pfad = QStringLiteral("/home/anna/Gruppenspiele der Jugendgruppe/Tumbolin-Designer/Tumbolin/"
                                      "tumbolin-webengine.so");
  const QString texte[] = {
      QStringLiteral("ab cd\r\nz"),
      QStringLiteral("Den Browser kann ich nicht starten:\r\n") + pfad + QStringLiteral("\r\nDie Datei fehlt."),
  };
  for (const QString& text : texte)
    for (const int breite : {0, 1, 12, 40, 317})
      for (const int hoehe : {0, 13, 85}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2: %3").arg(breite).arg(hoehe).arg(text.left(5)).toStdString());
        const QString passend = platform::fitToBox(schrift, text, breite, hoehe);
        const QStringList zeilen = passend.split("\r\n");
        const QStringList absaetze = text.split("\r\n");
        const QStringList grund = platform::wrapToWidth(schrift, absaetze.last(), breite);
        ASSERT_GE(zeilen.size(), grund.size() + absaetze.size() - 1) << passend.toStdString();
        EXPECT_TRUE(zeilen.mid(zeilen.size() - grund.size()) == grund) << passend.toStdString();
        if (platform::pixelSizeToFitWrapped(schrift, passend, breite, hoehe, 11) == 11) continue;
        qsizetype wenigste = 0;
        for (const QString& a : absaetze.mid(0, absaetze.size() - 1))
          wenigste += std::min(platform::wrapToWidth(schrift, a, breite).size(),
                               platform::wrapToWidth(schrift, " ... ", breite).size());
        EXPECT_EQ(zeilen.size() - grund.size(), wenigste) << passend.toStdString();
      }
}

// A path of characters outside the BMP is broken and cut between its
// characters, never between the two halves of one: at its folders and,
// without any, anywhere.
TEST(Textanpassung, APathOfCharactersOutsideTheBmpStaysValidUtf16) {
  const QFont schrift = platform::windowFont();
  const QString wuerfel = QString::fromUtf8("\U0001F3B2");
  QString ordner = QStringLiteral("/home");
  for (int i = 1; i <= 12; ++i) ordner += "/" + QString(i % 2, 'x') + wuerfel.repeated(10 + i);
  for (const QString& pfad : {ordner, "/x" + wuerfel.repeated(200)})
    for (const int breite : {0, 1, 12, 40, 317}) {
      SCOPED_TRACE(QStringLiteral("%1 px, a path of %2 units").arg(breite).arg(pfad.size()).toStdString());
      for (const QString& z : platform::wrapToWidth(schrift, pfad, breite))
        EXPECT_TRUE(z.isValidUtf16()) << z.toStdString();
      for (const int hoehe : {13, 85}) {
        const QString passend =
            platform::fitToBox(schrift, "Den Browser kann ich nicht starten:\r\n" + pfad + "\r\nDie Datei fehlt.",
                               breite, hoehe);
        EXPECT_TRUE(passend.isValidUtf16()) << passend.toStdString();
        if (breite == 317) {
          EXPECT_TRUE(passend.contains("...")) << passend.toStdString();
        }
      }
    }
}

// --- The windows --------------------------------------------------------------------------

namespace {

struct Fensterschrift : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    blnSound = blnSprache = blnMeldungenImmer = blnSpezialmeldungen = false;
  }
  dateitest::Kartenordner karten;
};

}  // namespace

TEST_F(Fensterschrift, EveryWindowsControlsUseTheStandInMenusKeepTheSystemFont) {
  zeigenNormal();
  platform::ScriptedWebBrowsers browsers;
  platform::ScriptedAnswers antworten;
  ZeigenSpielesuche();
  ZeigenSpieledateien();
  mdi->mnuInternet_Click();
  platform::Form<frmKarteikarte>();
  Karten::OeffnenVierKarteikarten();
  QCoreApplication::processEvents();

  for (const char* name : {"frmSpielesuche", "frmSpieledateien", "frmKarteikarte", "frmKarteikarte1",
                           "frmKarteikarte4"})
    ErwartenErsatzschrift(GeladenesFenster(QString::fromLatin1(name)));
  QWidget* homepage = GeladenesFenster(QStringLiteral("frmHomepage"));
  ErwartenErsatzschrift(homepage);

  // The main window: its status bar and revision text; the menus keep the
  // system's font.
  ErwartenErsatzschrift(mdi->statusBar());
  const auto* revision = mdi->findChild<QLineEdit*>(QStringLiteral("txtRevision"));
  ASSERT_NE(revision, nullptr);
  EXPECT_EQ(familie(revision), kFamilie);
  EXPECT_EQ(mdi->menuBar()->font(), QApplication::font(mdi->menuBar()));
  EXPECT_NE(QFontInfo(mdi->menuBar()->font()).family(), kFamilie);
  delete homepage;
}

TEST_F(Fensterschrift, TheFourStatusPanelsShareOneSizeAndEveryTextFits) {
  zeigenNormal();
  QList<QLabel*> panels;
  for (int i = 1; i <= 4; ++i) {
    panels << mdi->statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i));
    ASSERT_NE(panels.last(), nullptr) << i;
  }
  for (QLabel* p : panels) {
    EXPECT_EQ(familie(p), kFamilie);
    EXPECT_EQ(pixel(p), pixel(panels[0])) << p->objectName().toStdString();
  }
  EXPECT_LE(pixel(panels[0]), 11);
  const QString muster[] = {"00.00.0000", "00:00", "00:00:00"};
  mdi->setzenPaneltext(3, "00:00:00");
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(panels[i]->fontMetrics().horizontalAdvance(muster[i]), panels[i]->contentsRect().width()) << i;
    EXPECT_LE(panels[i]->fontMetrics().height(), panels[i]->contentsRect().height()) << i;
  }
  // The largest size: one pixel more and some text would not fit.
  if (pixel(panels[0]) < 11) {
    bool eineZuBreit = false;
    for (int i = 0; i < 3; ++i) {
      QFont f = panels[i]->font();
      f.setPixelSize(pixel(panels[0]) + 1);
      eineZuBreit |= QFontMetrics(f).horizontalAdvance(muster[i]) > panels[i]->contentsRect().width();
    }
    EXPECT_TRUE(eineZuBreit);
  }
}

TEST_F(Fensterschrift, SearchWindowCaptionsAreWholeAndApartOnEveryPage) {
  zeigenNormal();
  ZeigenSpielesuche();
  auto* f = FormIfLoaded<frmSpielesuche>();
  ASSERT_NE(f, nullptr);
  for (int seite = 0; seite < 8; ++seite) {
    SCOPED_TRACE(seite);
    QList<QWidget*> beschriftet;
    for (QWidget* w : f->fraAuswahl[seite]->findChildren<QWidget*>())
      if (!Text(w).isEmpty()) beschriftet << w;
    ASSERT_FALSE(beschriftet.isEmpty());
    // The page's inside: within its frame line, below its caption.
    const QGroupBox* rahmen = f->fraAuswahl[seite];
    const QRect innen = rahmen->rect().adjusted(1, rahmen->fontMetrics().height(), -1, -1);
    for (QWidget* w : beschriftet) {
      EXPECT_LE(pixel(w), 11);
      // Whole: the caption within its control, the control within its page.
      EXPECT_LE(w->sizeHint().width(), w->width()) << Text(w).toStdString();
      EXPECT_TRUE(innen.contains(w->geometry())) << Text(w).toStdString();
    }
    for (qsizetype i = 0; i < beschriftet.size(); ++i)
      for (qsizetype j = i + 1; j < beschriftet.size(); ++j)
        EXPECT_FALSE(Textflaeche(beschriftet[i]).intersects(Textflaeche(beschriftet[j])))
            << Text(beschriftet[i]).toStdString() << " / " << Text(beschriftet[j]).toStdString();
  }
  // Page 6: the participation's "noch möglich" and the group size's "gute
  // Größe" stand clearly apart: further than the group size's two column
  // headings from each other, so that each reads with its own group.
  QList<QLabel*> moeglich;
  QLabel* gut = nullptr;
  for (QLabel* l : f->fraAuswahl[6]->findChildren<QLabel*>()) {
    if (l->text() == "noch möglich") moeglich << l;
    if (l->text() == "gute Größe") gut = l;
  }
  ASSERT_EQ(moeglich.size(), 2);
  ASSERT_NE(gut, nullptr);
  std::sort(moeglich.begin(), moeglich.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
  const int zwischen = gut->x() - Textflaeche(moeglich[0]).right();
  const int innen = moeglich[1]->x() - Textflaeche(gut).right();
  EXPECT_GT(zwischen, innen);
  EXPECT_GE(zwischen, 3 * gut->fontMetrics().horizontalAdvance(' ') * 2) << zwischen;
  // The tab strip and the info line in the windows' font.
  EXPECT_EQ(familie(f->tabAuswahl), kFamilie);
  EXPECT_EQ(familie(f->txtInfo), kFamilie);
}

// --- The notice for a web engine module that does not load ----------------------------------

TEST_F(Meldungsfenster, AnUnloadableModuleGivesItsWholeTextAboveTheButton) {
  QTemporaryDir tmp;
  const QString programm =
      tmp.path() + "/Gruppenspiele und Freizeiten der Jugendgruppe Sankt Martin/Sammlung 2026 mit allen Karten"
                   "/Tumbolin-Designer-Installation/Tumbolin";
  ASSERT_TRUE(QDir().mkpath(programm));
  const QString vorher = platform::programFolder();
  platform::setProgramFolder(programm);
  {
    QFile modul(platform::webEngineModulePath());
    ASSERT_TRUE(modul.open(QIODevice::WriteOnly));
    modul.write("kein Modul");
  }
  QString grund;
  EXPECT_FALSE(platform::webBrowserAvailable(&grund));
  const QString text = BrowserFehltText(grund);
  EXPECT_TRUE(text.startsWith("Den Browser des Programms kann ich nicht starten:\r\n")) << text.toStdString();
  int gezeigt = 0;
  {
    BeimZeigen<frmMeldung> beim([&](frmMeldung& f) {
      ++gezeigt;
      const QLabel* l = f.lblMeldung;
      const QRect flaeche = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1 << 20),
                                                          Qt::TextWordWrap | Qt::AlignHCenter, l->text());
      EXPECT_LE(flaeche.width(), l->width());
      EXPECT_LE(flaeche.height(), l->height());
      EXPECT_LT(l->y() + flaeche.height(), f.shpKenntnis->y());
      EXPECT_LT(l->geometry().bottom(), f.shpKenntnis->y());
      EXPECT_EQ(QString(l->text()).remove('\n').remove(' '), QString(text).remove("\r\n").remove(' '));
      QTest::mouseClick(f.imgKenntnis, Qt::LeftButton);
    });
    EXPECT_FALSE(PruefenBrowser());
  }
  EXPECT_EQ(gezeigt, 1);
  platform::setProgramFolder(vorher);
}
