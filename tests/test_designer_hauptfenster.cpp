// The designer and the sheet windows inside the main window: their place
// in the workspace, the main window's size for the four-card sheet and the
// arrangement of the four sheet windows.
#include "card/Karteikarte.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "hauptfenster_fixture.h"
#include "platform/modal.h"
#include "sheets/Blattfenster.h"

#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>

using platform::Form;
using platform::FormIfLoaded;

namespace {
struct DesignerImHauptfenster : MitHauptfenster {};
}  // namespace

TEST_F(DesignerImHauptfenster, DesignerOpensAsChildWindowAtTheTopLeft) {
  zeigenNormal();
  frmKarteikarte& d = Form<frmKarteikarte>();
  ZeigenVorne(&d);
  QCoreApplication::processEvents();
  auto* rahmen = qobject_cast<QMdiSubWindow*>(Fensterrahmen(&d));
  ASSERT_NE(rahmen, nullptr);
  EXPECT_EQ(rahmen->mdiArea(), mdi->mdiArea());
  EXPECT_EQ(rahmen->pos(), QPoint(0, 0));
  EXPECT_EQ(d.size(), QSize(916, 553));
  EXPECT_TRUE(mdi->knopf(16)->isEnabled()) << "the main window follows the designer's commands";
  EXPECT_TRUE(mdi->knopf(4)->isEnabled());

  // Dragged elsewhere and resized: back at its place and size.
  rahmen->move(120, 80);
  rahmen->resize(rahmen->width() + 50, rahmen->height() + 40);
  QCoreApplication::processEvents();
  EXPECT_EQ(rahmen->pos(), QPoint(0, 0));
  EXPECT_EQ(d.size(), QSize(916, 553));

  // Closing it switches the commands off again.
  SetzenGeaendert(false);
  d.cmdAbbrechen->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(mdi->knopf(16)->isEnabled());
  EXPECT_FALSE(mdi->knopf(4)->isEnabled());
}

TEST_F(DesignerImHauptfenster, FourSheetWindowsSetTheMainWindowSizeAndAreArranged) {
  // A card folder without its game database gives each window a notice.
  platform::ScriptedAnswers antworten;
  mdi->showMaximized();
  QCoreApplication::processEvents();
  Karten::OeffnenVierKarteikarten();
  QCoreApplication::processEvents();
  EXPECT_FALSE(mdi->isMaximized());
  EXPECT_EQ(mdi->BreiteTwips(), 16140 + intRahmenBreite);
  EXPECT_EQ(mdi->HoeheTwips(), 9930 + intRahmenHoehe);
  auto* eins = qobject_cast<QMdiSubWindow*>(Fensterrahmen(FormIfLoaded<frmKarteikarte1>()));
  ASSERT_NE(eins, nullptr);
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), eins) << "window 1, shown last, is in front";
  // Close is gone from the sheet windows' menus and frames.
  EXPECT_FALSE(eins->windowFlags() & Qt::WindowCloseButtonHint);
  for (QAction* a : eins->systemMenu()->actions()) EXPECT_NE(a->shortcut(), QKeySequence(QKeySequence::Close));

  Karten::AnordnenVierKarteikarten();
  QCoreApplication::processEvents();
  QWidget* k[] = {FormIfLoaded<frmKarteikarte1>(), FormIfLoaded<frmKarteikarte2>(), FormIfLoaded<frmKarteikarte3>(),
                  FormIfLoaded<frmKarteikarte4>()};
  const double statusOben = platform::pixelsToTwips(mdi->statusBar()->y());
  EXPECT_EQ(LinksTwips(k[0]), 0);
  EXPECT_EQ(ObenTwips(k[0]), 0);
  EXPECT_NEAR(LinksTwips(k[1]) + BreiteTwips(k[1]), mdi->BreiteTwips() - intRahmenBreite, 15);
  EXPECT_EQ(ObenTwips(k[1]), 0);
  for (QWidget* unten : {k[2], k[3]})
    EXPECT_NEAR(ObenTwips(unten) + HoeheTwips(k[3]), statusOben - intRahmenHoehe + 90, 15);
  EXPECT_EQ(LinksTwips(k[2]), 0);
  EXPECT_EQ(LinksTwips(k[3]), LinksTwips(k[1]));
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), eins);
}
