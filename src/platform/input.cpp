#include "platform/input.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Watches the presses as the window system delivers them. A press or a
// double click arrives first, and spontaneous, at the control under the
// pointer (or the one holding the mouse); when that control passes it on to
// its parents, they get it sent by Qt, no longer spontaneous. Qt gives a
// control the second press of a double click only as the double click,
// after the focus has gone where the press put it.
class Doppelklickregel : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (!e->spontaneous() || !objekt->isWidgetType()) return false;
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    auto* control = static_cast<QWidget*>(objekt);
    const bool zweiterDruckDort = e->type() == QEvent::MouseButtonDblClick && letzterDruck_ == control;
    letzterDruck_ = control;
    if (e->type() == QEvent::MouseButtonPress || zweiterDruckDort) return false;
    // The press before went to another control: this one is a plain press.
    const auto* doppelklick = static_cast<QMouseEvent*>(e);
    QMouseEvent druck(QEvent::MouseButtonPress, doppelklick->position(), doppelklick->scenePosition(),
                      doppelklick->globalPosition(), doppelklick->button(), doppelklick->buttons(),
                      doppelklick->modifiers(), doppelklick->pointingDevice());
    druck.setTimestamp(doppelklick->timestamp());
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

void installInputRules(QApplication& app) { app.installEventFilter(new Doppelklickregel(&app)); }

}  // namespace platform
