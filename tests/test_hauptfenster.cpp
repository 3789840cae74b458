// The main window: start-up, default layout, resize, status bar, pointer,
// window commands and printer setup.
#include "hauptfenster_fixture.h"

#include "card/frmKarteikarte.h"
#include "frame/Bilder.h"
#include "frame/Global.h"
#include "frame/Hauptfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/vberror.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <functional>

using namespace platform;

// The card folder is everything up to and including the last slash of the program folder plus
// Tumbolinkarten, so a path without any slash yields no folder and non-ASCII characters pass
// through unchanged.
TEST(Startwerte, CardFolderBesideTheProgramFolder) {
  const struct {
    const char* programm;
    const char* karten;
  } faelle[] = {
      {"/opt/Programme/Designer", "/opt/Programme/Tumbolinkarten"},
      {"/", "/Tumbolinkarten"},  // the root already ends in "/"
      {"/Tumbolin", "/Tumbolinkarten"},
      {"Designer", ""},  // no "/" at all: no card folder
      {"", ""},
      {"/home/anna/Spiele ü/Tumbolin", "/home/anna/Spiele ü/Tumbolinkarten"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ErmittelnKartenordner(QString::fromUtf8(f.programm)), QString::fromUtf8(f.karten)) << f.programm;
}

TEST(Startwerte, RevisionTextFromVersionNumbers) {
  // The year is padded to four digits and the other two numbers to two, inside "[ Rev. " and " ]",
  // which always makes 19 characters.
  EXPECT_EQ(ErstellenRevisionstext(2012, 1, 0), "[ Rev. 2012.01.00 ]");
  EXPECT_EQ(ErstellenRevisionstext(2012, 12, 7), "[ Rev. 2012.12.07 ]");
  EXPECT_EQ(ErstellenRevisionstext(2012, 1, 0).size(), 19);
  EXPECT_EQ(ErstellenRevisionstext(12, 3, 45), "[ Rev. 0012.03.45 ]");
}

TEST(Startwerte, FrameAllowancesInTwips) {
  // The measured allowances are saved here and restored at the end, with the default metrics, so
  // later tests see the usual values.
  const Integer breite = intRahmenBreite, hoehe = intRahmenHoehe;
  setFrameMetrics({4, 4, 19});
  MessenRahmen();
  EXPECT_EQ(intRahmenBreite, 120);  // 2 x 4 pixels
  EXPECT_EQ(intRahmenHoehe, 405);   // 2 x 4 + 19 pixels
  // Width allowance is twice the first metric, height twice the second plus the third, all at 15
  // twips per pixel: (3 + 3) x 15 = 90 and (5 + 5 + 23) x 15 = 495.
  setFrameMetrics({3, 5, 23});
  MessenRahmen();
  EXPECT_EQ(intRahmenBreite, 90);
  EXPECT_EQ(intRahmenHoehe, 495);
  setFrameMetrics({4, 4, 19});
  intRahmenBreite = breite;
  intRahmenHoehe = hoehe;
}

TEST(Startwerte, RunTimeKeepsCountingAcrossMidnight) {
  const QDate tag(2024, 3, 9);
  auto zeit = [&](int tage, int h, int m, int s) { return QDateTime(tag.addDays(tage), QTime(h, m, s), Qt::UTC); };
  // UTC times on successive days make the difference count across midnight: 23:59:58 to 00:00:03
  // the next day is 5 seconds, 10:00 to 11:00 the next day is 25 hours, and an end before the
  // start gives 0.
  EXPECT_EQ(BerechnenLaufzeit(zeit(0, 23, 59, 58), zeit(1, 0, 0, 3)), 5);
  EXPECT_EQ(FormatierenZeit(BerechnenLaufzeit(zeit(0, 23, 59, 58), zeit(1, 0, 0, 3))), "00:00:05");
  EXPECT_EQ(BerechnenLaufzeit(zeit(0, 0, 0, 0), zeit(0, 0, 0, 10)), 10);  // started at midnight exactly
  EXPECT_EQ(FormatierenZeit(BerechnenLaufzeit(zeit(0, 10, 0, 0), zeit(1, 11, 0, 0))), "25:00:00");
  EXPECT_EQ(BerechnenLaufzeit(zeit(0, 10, 0, 0), zeit(0, 9, 0, 0)), 0);  // clock set back
  // Milliseconds survive as a fraction: 2 minutes, 5 seconds and 500 ms give 125.5.
  EXPECT_EQ(SekundenSeitMitternacht(QTime(0, 2, 5, 500)), 125.5);
}

TEST_F(MitHauptfenster, LoadSetsTheStartValues) {
  // The fixture has loaded the main window; it is the only registered window and carries the tag
  // MDI.
  const auto fenster = WindowRegistry::instance().windows();
  ASSERT_EQ(fenster.size(), 1);  // no child window after start
  EXPECT_EQ(fenster[0], mdi);
  EXPECT_EQ(WindowRegistry::tag(mdi), "MDI");
  EXPECT_EQ(FormIfLoaded<frmMDI>(), mdi);

  // The game path is the program folder, and the card folder lies beside it as
  // ErmittelnKartenordner derives it.
  EXPECT_EQ(strSpielepfad, programFolder());
  EXPECT_EQ(strKarteikartenpfad, QFileInfo(programFolder()).path() + "/Tumbolinkarten");
  EXPECT_TRUE(QFileInfo(strKarteikartenpfad).isDir());  // the build lays it out there
  // The same allowances the 4, 4, 19 pixel metrics give in FrameAllowancesInTwips.
  EXPECT_EQ(intRahmenBreite, 120);
  EXPECT_EQ(intRahmenHoehe, 405);
  EXPECT_EQ(sngAusgabegroesse, 1.0f);

  EXPECT_EQ(mdi->windowTitle(), " Tumbolin-Designer! 2012 für Windows");
  EXPECT_TRUE(mdi->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(mdi->windowIcon().isNull());
  EXPECT_EQ(mdi->mdiArea()->background().color(), QColor(192, 192, 192));

  EXPECT_EQ(mdi->txtRevision()->text(), Revisionstext());
  EXPECT_TRUE(mdi->txtRevision()->text().startsWith("[ Rev. "));
  EXPECT_EQ(mdi->txtRevision()->palette().color(QPalette::Text), QColor(0, 156, 48));
  EXPECT_EQ(mdi->txtRevision()->geometry(), twipsRect(10290, 60, 1515, 195)) << "on the toolbar";

  EXPECT_TRUE(mdi->paneltext(3).isEmpty());  // until the first tick
  EXPECT_TRUE(mdi->paneltext(4).isEmpty());
  // Panel 1 shows today's date as day.month.year with leading zeros.
  EXPECT_EQ(mdi->paneltext(1), QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(MitHauptfenster, ToolbarRevisionTextAndStatusPanelsLieAsTheirTwipsSay) {
  zeigenNormal();
  // 16020 x 9870 twips is the size the default layout gives the window when cards are loaded.
  mdi->resize(twipsToPixels(16020), twipsToPixels(9870));
  QCoreApplication::processEvents();
  QToolBar* leiste = mdi->tbrHaupttoolbar();
  EXPECT_EQ(leiste->height(), twipsToPixels(390));
  EXPECT_EQ(mdi->findChild<QWidget*>("picOben")->mapTo(mdi, QPoint()).y(), leiste->geometry().bottom() + 1)
      << "the grey line directly under the toolbar";

  // 25 buttons of 375 x 360 twips side by side, the separators 8 pixels
  // between them; the revision text after the last one.
  int rechts = 0, knoepfe = 0;
  // Walks the visible toolbar widgets from left to right; each must start exactly where the
  // previous one ended, so any gap or overlap fails.
  for (QAction* a : leiste->actions()) {
    QWidget* w = leiste->widgetForAction(a);
    if (!w || !w->isVisible()) continue;
    if (a->isSeparator()) {
      EXPECT_EQ(w->width(), 8);
    } else {
      ++knoepfe;
      EXPECT_EQ(w->size(), twipsSize(375, 360)) << a->objectName().toStdString();
    }
    EXPECT_EQ(w->x(), rechts) << a->objectName().toStdString();
    rechts = w->geometry().right() + 1;
  }
  EXPECT_EQ(knoepfe, 25);
  QLineEdit* revision = mdi->txtRevision();
  EXPECT_LE(rechts, revision->x());
  // Four pixels of the line edit's width are left spare beside the text.
  EXPECT_LE(revision->fontMetrics().horizontalAdvance(revision->text()), revision->width() - 4) << "the text fits";
  EXPECT_LE(revision->fontMetrics().height(), revision->height());

  // Panels 1 to 3 at their stored widths, their texts in a font that fits;
  // panel 4 the bar's width less 3330 twips.
  const int breiten[] = {1240, 900, 1120};
  const char* muster[] = {"00.00.0000", "00:00", "00:00:00"};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    auto* text = mdi->findChild<QLabel*>(QStringLiteral("Panel%1").arg(p));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parentWidget()->width(), twipsToPixels(breiten[p - 1]));
    // Each panel's font must fit a sample written in the form of that panel's text.
    EXPECT_LE(text->fontMetrics().horizontalAdvance(muster[p - 1]), text->width());
  }
  auto* panel4 = mdi->findChild<QLabel*>(QStringLiteral("Panel4"))->parentWidget();
  // 3330 twips are taken from the bar's width for the other panels; panels 1 to 3 account for 1240
  // + 900 + 1120 = 3260 of them.
  EXPECT_EQ(mdi->panel4Breite(), pixelsToTwips(mdi->statusBar()->width()) - 3330);
  EXPECT_EQ(panel4->width(), twipsToPixels(mdi->panel4Breite()));
}

TEST_F(MitHauptfenster, ClockTickShowsRunTime) {
  // A start 125.2 seconds back: one tick shows the run time rounded to 00:02:05 and keeps the
  // unrounded seconds in dblLaufzeit.
  mdi->setzenStartzeit(QDateTime::currentDateTimeUtc().addMSecs(-125200));
  mdi->Timer1_Timer();
  EXPECT_EQ(mdi->paneltext(3), "00:02:05");
  EXPECT_NEAR(dblLaufzeit, 125.2, 0.5);
}

TEST_F(MitHauptfenster, MenuBitmapsOnTheirItems) {
  const QList<Menuebildplatz>& plaetze = Menuebilder();
  // Each place names a menu index, an item position in that menu and a picture number.
  ASSERT_EQ(plaetze.size(), 27);
  QSet<QAction*> mitBild;
  for (const Menuebildplatz& p : plaetze) {
    QAction* a = mdi->menue(p.menue)->actions().value(p.position);
    ASSERT_NE(a, nullptr) << p.menue << "/" << p.position;
    EXPECT_FALSE(a->isSeparator());
    // The icon rendered at 13 x 13 must equal the menu picture pixel for pixel.
    EXPECT_EQ(a->icon().pixmap(13, 13).toImage().convertToFormat(QImage::Format_ARGB32),
              Menuebild(p.bild).convertToFormat(QImage::Format_ARGB32))
        << a->text().toStdString();
    mitBild.insert(a);
  }
  // 27 places on 27 distinct actions, so no item received two pictures.
  EXPECT_EQ(mitBild.size(), 27);
  EXPECT_EQ(mdi->menue(0)->actions().value(8)->text(), "&Drucken");
  EXPECT_EQ(mdi->menue(4)->actions().value(3)->text(), "Programmautor");
  // The options menu and the print submenu have none.
  for (QAction* a : mdi->menue(1)->actions()) EXPECT_TRUE(a->icon().isNull());
  for (QAction* a : mdi->eintrag(Menue::Datei, 9)->menu()->actions()) EXPECT_TRUE(a->icon().isNull());
  // A position beyond a menu is left alone.
  SetzenMenuebild(mdi, 5, 7, Menuebild(1));
  SetzenMenuebild(mdi, 9, 0, Menuebild(1));
}

TEST(Bilder, EveryPictureHasItsSizeAndShowsSomething) {
  // Counts pixels with any opacity at all.
  auto sichtbar = [](const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0;
    return n;
  };
  QSet<size_t> verschieden;
  for (int n = 1; n <= 37; ++n) {
    const QImage bild = Werkzeugbild(n);
    EXPECT_EQ(bild.size(), QSize(18, 18)) << n;
    EXPECT_GT(sichtbar(bild), 60) << n;
    // Hashes the raw pixel bytes so identical pictures fall into one entry.
    verschieden.insert(qHash(QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes())));
  }
  EXPECT_GE(verschieden.size(), 33);  // 24/26, 25/27 and 35/36 show the same
  for (int n = 1; n <= 28; ++n) {
    const QImage bild = Menuebild(n);
    // Among menu pictures 1 to 28, only the last one has the toolbar size.
    EXPECT_EQ(bild.size(), n == 28 ? QSize(18, 18) : QSize(13, 13)) << n;
    EXPECT_GT(sichtbar(bild), 30) << n;
  }
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(Panelsymbol(p).size(), QSize(16, 16));
  EXPECT_EQ(ZeichnenFenstersymbol(32).size(), QSize(32, 32));
  EXPECT_EQ(ZeichnenFenstersymbol(16).size(), QSize(16, 16));
  const QImage zeiger = Mauszeigerbild();
  EXPECT_EQ(qAlpha(zeiger.pixel(Mauszeigerspitze())), 255);  // the tip is the hot spot
  EXPECT_EQ(qAlpha(zeiger.pixel(1, 1)), 0);
}

// --- Default layout -------------------------------------------------------------

TEST_F(MitHauptfenster, DoubleClickRestoresTheDefaultLayout) {
  struct Fall {
    const char* name;
    QStringList reihenfolge;  // load order of the windows
    int breite;               // main window width without the frame, twips
    bool designerOben;        // the designer moved to 0,0
  };
  // The width depends on what is loaded, 13860 twips with the designer alone and 16020 in the
  // other cases; the height is 9870 twips in every case.
  const Fall faelle[] = {
      {"designer only", {"frmKarteikarte"}, 13860, true},
      {"designer, then sheets",
       {"frmKarteikarte", "frmKarteikarte4", "frmKarteikarte3", "frmKarteikarte2", "frmKarteikarte1"},
       16020,
       false},
      {"sheets, then designer",
       {"frmKarteikarte4", "frmKarteikarte3", "frmKarteikarte2", "frmKarteikarte1", "frmKarteikarte"},
       16020,
       true},
      {"no card window", {"frmSpielesuche"}, 16020, false},
  };
  zeigenNormal();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QHash<QString, QWidget*> fenster;
    for (const QString& name : f.reihenfolge) {
      // Only the designer and sheet 1 receive tags; the other windows are known by name alone.
      const QString tag = name == "frmKarteikarte" ? "Karteikarte" : name == "frmKarteikarte1" ? "Karteikarte1" : "";
      fenster[name] = new Stellvertreter(name, tag);
    }
    // The window is shrunk first so the double click has to set the size itself.
    mdi->resize(500, 400);
    mdi->MDIForm_DblClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi->BreiteTwips(), f.breite + intRahmenBreite);
    EXPECT_EQ(mdi->HoeheTwips(), 9870 + intRahmenHoehe);
    for (auto it = fenster.begin(); it != fenster.end(); ++it) {
      // Sheet 1 is expected at 0,0 in each case, the designer only where designerOben is set,
      // every other window at 300,200.
      const bool oben = it.key() == "frmKarteikarte1" || (it.key() == "frmKarteikarte" && f.designerOben);
      EXPECT_EQ(Fensterrahmen(it.value())->pos(), oben ? QPoint(0, 0) : QPoint(300, 200)) << it.key().toStdString();
    }
    // This case's windows are closed so the next case starts without child windows.
    for (QWidget* w : fenster) SchliessenFenster(w);
  }
}

TEST_F(MitHauptfenster, DoubleClickWhileMaximizedOnlyMovesTheCardWindow) {
  zeigenNormal();
  mdi->showMaximized();
  QCoreApplication::processEvents();
  const QSize vorher = mdi->size();
  auto* designer = new Stellvertreter("frmKarteikarte", "Karteikarte");
  mdi->MDIForm_DblClick();
  // A maximized main window keeps its size; only the designer still moves to 0,0.
  EXPECT_EQ(mdi->size(), vorher);
  EXPECT_EQ(Fensterrahmen(designer)->pos(), QPoint(0, 0));
}

// --- Resize: docked heights and the file panel -------------------------------------

TEST_F(MitHauptfenster, ResizeShortensTheFileNameInPanel4) {
  zeigenNormal();
  // 6330 twips wide: panel 4 gets 3000 twips, room for 3000 / 80 / 1.05 characters.
  const QString pfad = "/home/anna/Tumbolinkarten/M 03 Zeitungen/M 03-11 Zeitungsl.tmb";
  ASSERT_EQ(pfad.size(), 62);
  // Spaces are added on both sides so the test can see that the resize trims strDateiname itself.
  strDateiname = "  " + pfad + " ";
  mdi->resize(twipsToPixels(6330), 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(mdi->panel4Breite(), 3000);
  EXPECT_EQ(strDateiname, pfad);  // trimmed in the global too
  // 6330 - 3330 = 3000 twips; 3000 / 80 = 37.5 and the 62-character path is cut to its first and
  // last 17 characters around " ... ", 39 in all.
  EXPECT_EQ(mdi->paneltext(4), pfad.left(17) + " ... " + pfad.right(17));

  // A path that fits is shown whole.
  strDateiname = "/tmp/a.tmb";
  // A slightly different width, so a new resize is delivered and the panel text is computed again.
  mdi->resize(twipsToPixels(6330) + 40, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(mdi->paneltext(4), "/tmp/a.tmb");

  // Narrower than panels 1 to 3: panel 4 keeps its width.
  const double breite = mdi->panel4Breite();
  // 150 pixels is 2250 twips, less than the 3330 subtracted, so panel 4 keeps the width it had.
  mdi->resize(150, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(mdi->panel4Breite(), breite);

  // No card file: the panel is empty.
  strDateiname.clear();
  mdi->resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(mdi->paneltext(4), "");
}

TEST_F(MitHauptfenster, ResizeGivesBrowserAndHelpViewerTheHeightTheyOpenWith) {
  zeigenNormal();
  auto* browser = new Stellvertreter("frmSpieledateien", "Spieledateien");
  auto* hilfe = new Stellvertreter("frmBrowser", "Anleitung");
  auto* designer = new Stellvertreter("frmKarteikarte", "Karteikarte");
  for (int hoehe : {640, 560}) {
    mdi->resize(900, hoehe);
    QCoreApplication::processEvents();
    // The expected height is the main window's inner height in twips less 1065 twips, converted to
    // pixels; two heights show that both windows follow each resize.
    const int soll = twipsToPixels(mdi->HoeheTwips() - intRahmenHoehe - 1065);
    EXPECT_EQ(Fensterrahmen(browser)->height(), soll);
    EXPECT_EQ(Fensterrahmen(hilfe)->height(), soll);
    // The designer is not given this height.
    EXPECT_NE(Fensterrahmen(designer)->height(), soll);
  }
}

// --- Pointer -----------------------------------------------------------------------

TEST_F(MitHauptfenster, PointerComesFromTheCursorFile) {
  // The pointer file in the program folder is a 32 x 32 image and must match the built-in pointer
  // picture.
  const QString datei = joinPath(programFolder(), Mauszeigerdatei());
  ASSERT_TRUE(QFileInfo::exists(datei)) << datei.toStdString();
  const QImage bild(datei);
  EXPECT_EQ(bild.size(), QSize(32, 32));
  EXPECT_EQ(bild.convertToFormat(QImage::Format_ARGB32), Mauszeigerbild().convertToFormat(QImage::Format_ARGB32));

  QWidget* flaeche = mdi->mdiArea()->viewport();
  EXPECT_EQ(flaeche->cursor().shape(), Qt::BitmapCursor);  // the window's own from the start
  // A mouse move over the workspace sets the bitmap cursor, its hot spot at the pointer's tip.
  mdi->MDIForm_MouseMove();
  EXPECT_EQ(flaeche->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(flaeche->cursor().hotSpot(), Mauszeigerspitze());

  // A program folder without the file keeps the pointer as it is.
  const QString ordner = programFolder();
  // With no file there, the move does not touch the cursor, so the cross set just before remains;
  // the folder is restored afterwards.
  setProgramFolder("/nonexistent-tumbolin");
  flaeche->setCursor(Qt::CrossCursor);
  mdi->MDIForm_MouseMove();
  EXPECT_EQ(flaeche->cursor().shape(), Qt::CrossCursor);
  setProgramFolder(ordner);
}

// --- Window commands ------------------------------------------------------------------

TEST_F(MitHauptfenster, WindowMenuActsOnEveryWindowButTheMainWindow) {
  zeigenNormal();
  auto* browser = new Stellvertreter("frmSpieledateien", "Spieledateien");
  auto* designer = new Stellvertreter("frmKarteikarte", "Karteikarte");
  auto* blatt = new Stellvertreter("frmKarteikarte2", "");

  // Window menu items used here: 5 minimizes the child windows, 3 arranges icons, 6 restores them,
  // 7 maximizes, 0 and 1 tile, 8 closes.
  mdi->mnuFenster_Click(5);
  for (QWidget* w : {browser, designer, blatt}) EXPECT_TRUE(Fensterrahmen(w)->isMinimized());
  // The main window itself stays unminimized.
  EXPECT_FALSE(mdi->isMinimized());
  mdi->mnuFenster_Click(3);  // icons in a row at the bottom
  EXPECT_EQ(Fensterrahmen(browser)->y(), Fensterrahmen(designer)->y());
  EXPECT_NE(Fensterrahmen(browser)->x(), Fensterrahmen(designer)->x());
  mdi->mnuFenster_Click(6);
  for (QWidget* w : {browser, designer, blatt}) EXPECT_FALSE(Fensterrahmen(w)->isMinimized());
  mdi->mnuFenster_Click(7);  // the workspace keeps the last one maximized in front
  EXPECT_TRUE(Fensterrahmen(browser)->isMaximized());
  mdi->mnuFenster_Click(6);

  // Tiled one below the other: full width, stacked; side by side: full height.
  mdi->mnuFenster_Click(0);
  const int breite = mdi->mdiArea()->viewport()->width();
  for (QWidget* w : {browser, designer, blatt}) EXPECT_EQ(Fensterrahmen(w)->width(), breite);
  mdi->mnuFenster_Click(1);
  const int hoehe = mdi->mdiArea()->viewport()->height();
  for (QWidget* w : {browser, designer, blatt}) EXPECT_EQ(Fensterrahmen(w)->height(), hoehe);

  // Close all: the card-file browser stays; the others unload (what the
  // real designer asks: ClosingTheDesignerAsksOnlyWhenTheUserChangedItsCard).
  mdi->mnuFenster_Click(8);
  // Two of the three windows unload; the file browser remains registered after the main window.
  EXPECT_EQ(Stellvertreter::entladen, 2);
  EXPECT_EQ(WindowRegistry::instance().windows(), (QList<QWidget*>{mdi, browser}));
}

TEST_F(MitHauptfenster, SheetWindowOrder) {
  zeigenNormal();
  QWidget* blatt[5] = {};
  // Sheets are created from 4 down to 1, so sheet 1 is the newest.
  for (int k = 4; k >= 1; --k)
    blatt[k] = new Stellvertreter(QString("frmKarteikarte%1").arg(k), k == 1 ? "Karteikarte1" : "");
  auto vorne = [&] { return mdi->mdiArea()->activeSubWindow(); };

  // Item 11 brings sheet 4 to the front and item 10 sheet 1; afterwards sheets 4, 3, 2 and 1 are
  // the topmost four, sheet 1 on top.
  mdi->mnuFenster_Click(11);
  EXPECT_EQ(vorne(), Fensterrahmen(blatt[4]));
  mdi->mnuFenster_Click(10);
  EXPECT_EQ(vorne(), Fensterrahmen(blatt[1]));
  const auto stapel = mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder);
  EXPECT_EQ(stapel.mid(stapel.size() - 4),
            (QList<QMdiSubWindow*>{qobject_cast<QMdiSubWindow*>(Fensterrahmen(blatt[4])),
                                   qobject_cast<QMdiSubWindow*>(Fensterrahmen(blatt[3])),
                                   qobject_cast<QMdiSubWindow*>(Fensterrahmen(blatt[2])),
                                   qobject_cast<QMdiSubWindow*>(Fensterrahmen(blatt[1]))}));

  // The menu keeps window states; the toolbar's order buttons restore them.
  SetzenMinimiert(blatt[3]);
  mdi->mnuFenster_Click(11);
  EXPECT_TRUE(Fensterrahmen(blatt[3])->isMinimized());
  mdi->tbrHaupttoolbar_ButtonClick("karte1vorne");
  EXPECT_FALSE(Fensterrahmen(blatt[3])->isMinimized());
  EXPECT_EQ(vorne(), Fensterrahmen(blatt[1]));
  mdi->tbrHaupttoolbar_ButtonClick("karte4vorne");
  EXPECT_EQ(vorne(), Fensterrahmen(blatt[4]));
  SetzenMaximiert(blatt[2]);
  // The single-sheet button karte2 also takes sheet 2 out of the maximized state and puts it in
  // front.
  mdi->tbrHaupttoolbar_ButtonClick("karte2");
  EXPECT_FALSE(Fensterrahmen(blatt[2])->isMaximized());
  EXPECT_EQ(vorne(), Fensterrahmen(blatt[2]));
}

TEST_F(MitHauptfenster, WindowListInTheWindowMenu) {
  new Stellvertreter("frmSpielesuche", "");
  new Stellvertreter("frmKarteikarte", "Karteikarte");
  QMenu* fenster = mdi->menue(3);
  // Emitting aboutToShow builds the list after the 13 fixed items: a separator, then one numbered
  // entry per child window in load order.
  emit fenster->aboutToShow();
  QStringList texte;
  for (QAction* a : fenster->actions().mid(13)) texte << a->text();
  EXPECT_EQ(texte, (QStringList{"", "&1 frmSpielesuche", "&2 frmKarteikarte"}));
  emit fenster->aboutToShow();  // built anew, not appended
  // 13 fixed items, the separator and two windows give 16 again, so the earlier entries were
  // removed first.
  EXPECT_EQ(fenster->actions().size(), 16);
}

TEST_F(MitHauptfenster, ClosingTheMainWindowUnloadsItsChildWindows) {
  // The real designer is loaded and shown alongside one other child window.
  ZeigenVorne(&Form<frmKarteikarte>());
  new Stellvertreter("frmSpieledateien", "Spieledateien");
  // Records every question; the designer's card is unchanged, so none is expected.
  ScriptedAnswers antworten;
  EXPECT_TRUE(mdi->close());
  // The one unloaded window counted is the file browser; the designer is checked separately below.
  EXPECT_EQ(Stellvertreter::entladen, 1);
  EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
  EXPECT_TRUE(WindowRegistry::instance().windows().isEmpty());
  EXPECT_TRUE(antworten.asked().isEmpty()) << "nobody changed the designer's card";
}

TEST_F(MitHauptfenster, WindowsNotBuiltYetOpenAsChildWindowsOnce) {
  // Item 1 of the view menu opens the file browser as a child window; the second click finds it
  // loaded and adds no second one.
  mdi->mnuAnzeige_Click(1);
  mdi->mnuAnzeige_Click(1);
  const auto fenster = mdi->mdiArea()->subWindowList();
  ASSERT_EQ(fenster.size(), 1);
  EXPECT_EQ(&Formular("frmSpieledateien"), fenster[0]->widget());
  EXPECT_EQ(WindowRegistry::tag(fenster[0]->widget()), "Spieledateien");
  // The file menu's close leaves a window that is not the designer alone.
  mdi->mnuDatei_Click(4);
  EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
}

// Closing the designer asks about its card only when the user changed it:
// a designer just opened closes without a question, one with a typed
// title asks once whether to save it first (Nein: closed unsaved), under
// the name of the command.
TEST_F(MitHauptfenster, ClosingTheDesignerAsksOnlyWhenTheUserChangedItsCard) {
  const struct {
    const char* was;
    std::function<void(frmMDI&)> schliessen;
    QString titel;
  } wege[] = {
      {"Fenster alle schließen", [](frmMDI& m) { m.mnuFenster_Click(8); }, "Fenster alle schließen"},
      {"Datei > Schließen", [](frmMDI& m) { m.mnuDatei_Click(4); }, "Tumbolin schließen"},
      {"closing the main window", [](frmMDI& m) { m.close(); }, "Tumbolin beenden"},
  };
  for (const auto& weg : wege) {
    for (const bool getippt : {false, true}) {
      SCOPED_TRACE(std::string(weg.was) + (getippt ? ", title typed" : ", untouched"));
      // Closing the main window leaves it hidden, so it is shown again before the next case.
      if (!mdi->isVisible()) zeigenNormal();
      frmKarteikarte& d = Form<frmKarteikarte>();
      ZeigenVorne(&d);
      if (getippt) d.txtTitel->setText(QStringLiteral("Wer fängt den Ball?"));
      ScriptedAnswers antworten;
      // The single expected question is answered No, so the designer closes without saving.
      if (getippt) antworten.then(AntwortNein);
      weg.schliessen(*mdi);
      QStringList fragen;
      for (const ModalRequest& r : antworten.asked()) fragen << r.title;
      // Only question titles are compared: none when untouched, one named after the command when a
      // title was typed.
      EXPECT_EQ(fragen, getippt ? QStringList{weg.titel} : QStringList());
      EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
      // Runs deferred deletions so the closed designer is gone before the next case creates a new
      // one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// --- Printer setup --------------------------------------------------------------------

TEST_F(MitHauptfenster, PrinterSetupOnTheProgramsOwnPrinter) {
  QPrinter& drucker = programPrinter();
  EXPECT_EQ(&programPrinter(), &drucker);  // one for the whole program
  // Without any installed printer the program's printer writes a PDF file instead.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(drucker.outputFileName().endsWith(".pdf"));
  }
  const QString vorher = drucker.outputFileName();
  {
    ScriptedAnswers antworten;
    antworten.then(false);  // cancelled: quietly, nothing changes
    EXPECT_NO_THROW(mdi->mnuDrucken_Click(0));
    ASSERT_EQ(antworten.asked().size(), 1);
    // The setup dialog is requested through the modal layer under the kind PrintSetup.
    EXPECT_EQ(antworten.asked()[0].kind, "PrintSetup");
    EXPECT_EQ(drucker.outputFileName(), vorher);
  }
  {
    ScriptedAnswers antworten;
    // Accepting consumes the one scripted answer; any further dialog would count as unexpected.
    antworten.then(true);
    EXPECT_NO_THROW(mdi->mnuDrucken_Click(0));
    EXPECT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.unexpected(), 0);
  }
}
