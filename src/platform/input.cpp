#include "platform/input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool istMausknopf(QEvent::Type typ) {
  return typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonRelease || typ == QEvent::MouseButtonDblClick;
}

// Whether the control is the inside of one of the program's lists (not of
// the lists of Qt's file and printer dialogs).
bool istListe(const QWidget* control) {
  const auto* liste = qobject_cast<const QAbstractItemView*>(control->parentWidget());
  if (!liste || liste->viewport() != control) return false;
  const QWidget* fenster = liste->window();
  return !fenster->inherits("QFileDialog") && !fenster->inherits("QAbstractPrintDialog") &&
         !fenster->inherits("QPageSetupDialog");
}

// Watches the presses as the window system delivers them. A press or a
// double click arrives first, and spontaneous, at the control under the
// pointer (or the one holding the mouse); when that control passes it on to
// its parents, they get it sent by Qt, no longer spontaneous. Qt gives a
// control the second press of a double click only as the double click,
// after the focus has gone where the press put it.
class Eingaberegeln : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (!e->spontaneous() || !objekt->isWidgetType() || !istMausknopf(e->type())) return false;
    auto* control = static_cast<QWidget*>(objekt);
    const auto* maus = static_cast<QMouseEvent*>(e);
    if (maus->button() != Qt::LeftButton && istListe(control)) {
      // Another button than the left one chooses nothing in a list.
      e->accept();
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) return false;
    const bool zweiterDruckDort = e->type() == QEvent::MouseButtonDblClick && letzterDruck_ == control;
    letzterDruck_ = control;
    if (e->type() == QEvent::MouseButtonPress || zweiterDruckDort) return false;
    // The press before went to another control: this one is a plain press.
    QMouseEvent druck(QEvent::MouseButtonPress, maus->position(), maus->scenePosition(), maus->globalPosition(),
                      maus->button(), maus->buttons(), maus->modifiers(), maus->pointingDevice());
    druck.setTimestamp(maus->timestamp());
    // Qt passes it on to the parents that want it; the double click goes no
    // further.
    QCoreApplication::sendEvent(control, &druck);
    e->accept();
    return true;
  }

 private:
  QPointer<QWidget> letzterDruck_;
};

}  // namespace

void installInputRules(QApplication& app) { app.installEventFilter(new Eingaberegeln(&app)); }

}  // namespace platform
