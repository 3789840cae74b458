/*
 * Puts the program's windows into the main window's MDI area and works on each one through its
 * frame. For a child window the frame is its QMdiSubWindow; for any other window it is the window
 * itself. Each window is also entered in the WindowRegistry with a tag and removed when its close
 * is accepted. The show, state, position and size helpers all act on the frame and convert twips
 * with the platform helpers.
 */
#include "frame/Kindfenster.h"

#include "frame/frmMDI.h"
#include "platform/registry.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

using platform::WindowRegistry;

namespace {
// The sub-window of a child window: closing it closes the window inside
// first (its Unload), then the window leaves the registry at once.
class Kindfensterrahmen : public QMdiSubWindow {
 public:
  Kindfensterrahmen() { setAttribute(Qt::WA_DeleteOnClose); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Taken before the base handler runs, while the frame still holds its content.
    QWidget* inhalt = widget();
    QMdiSubWindow::closeEvent(event);
    // Removed only when the close was accepted; content that refuses the close keeps its registry
    // entry.
    if (event->isAccepted() && inhalt) WindowRegistry::instance().remove(inhalt);
  }
};
}  // namespace

QMdiSubWindow* EinfuegenKindfenster(QWidget* fenster, const QString& tag) {
  if (!fenster) return nullptr;
  QMdiSubWindow* rahmen = nullptr;
  // Without a loaded main window, the window stays top-level and nullptr is returned, but it is
  // still registered.
  if (frmMDI* mdi = platform::FormIfLoaded<frmMDI>()) {
    rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    // A window already inside a sub-window keeps it, so calling this again adds no second frame.
    if (!rahmen) {
      rahmen = new Kindfensterrahmen;
      rahmen->setWidget(fenster);
      rahmen->setWindowIcon(fenster->windowIcon());
      mdi->mdiArea()->addSubWindow(rahmen);
    }
  }
  WindowRegistry::instance().add(fenster, tag);
  return rahmen;
}

QWidget* Fensterrahmen(QWidget* fenster) {
  if (!fenster) return nullptr;
  if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) return rahmen;
  return fenster;
}

void ZeigenVorne(QWidget* fenster) {
  QWidget* rahmen = Fensterrahmen(fenster);
  if (!rahmen) return;
  // Content hidden inside its frame is shown along with the frame.
  if (fenster != rahmen && fenster->isHidden()) fenster->show();
  if (rahmen->isHidden()) rahmen->show();
  rahmen->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen)) {
    // Inside the MDI area, activation goes through setActiveSubWindow; a top-level window uses
    // activateWindow.
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  } else {
    rahmen->activateWindow();
  }
}

void SetzenNormal(QWidget* fenster) {
  if (QWidget* rahmen = Fensterrahmen(fenster)) rahmen->showNormal();
}

void SetzenMinimiert(QWidget* fenster) {
  if (QWidget* rahmen = Fensterrahmen(fenster)) rahmen->showMinimized();
}

void SetzenMaximiert(QWidget* fenster) {
  if (QWidget* rahmen = Fensterrahmen(fenster)) rahmen->showMaximized();
}

bool SchliessenFenster(QWidget* fenster) {
  QWidget* rahmen = Fensterrahmen(fenster);
  if (!rahmen) return true;
  // A refused close returns false and leaves the registry as it is.
  if (!rahmen->close()) return false;
  WindowRegistry::instance().remove(fenster);
  return true;
}

void SetzenPositionTwips(QWidget* fenster, double left, double top) {
  if (QWidget* rahmen = Fensterrahmen(fenster)) rahmen->move(platform::twipsPoint(left, top));
}

void SetzenHoeheTwips(QWidget* fenster, double hoehe) {
  // The width stays as it is; only the height is converted from twips.
  if (QWidget* rahmen = Fensterrahmen(fenster)) rahmen->resize(rahmen->width(), platform::twipsToPixels(hoehe));
}

double LinksTwips(QWidget* fenster) { return platform::pixelsToTwips(Fensterrahmen(fenster)->x()); }
double ObenTwips(QWidget* fenster) { return platform::pixelsToTwips(Fensterrahmen(fenster)->y()); }
double BreiteTwips(QWidget* fenster) { return platform::pixelsToTwips(Fensterrahmen(fenster)->width()); }
double HoeheTwips(QWidget* fenster) { return platform::pixelsToTwips(Fensterrahmen(fenster)->height()); }

QWidget* GeladenesFenster(const QString& formname) {
  const QList<QWidget*> liste = WindowRegistry::instance().windows();
  // Searched from the end of the list backwards; a window matches by object name or by class name.
  for (int i = liste.size() - 1; i >= 1; --i) {
    QWidget* w = liste[i];
    if (w->objectName() == formname || QLatin1String(w->metaObject()->className()) == formname) return w;
  }
  return nullptr;
}
