#include "platform/modal.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <stdexcept>
#include <utility>

namespace platform {

static ModalScript*& currentScript() {
  static ModalScript* script = nullptr;
  return script;
}

ModalScript* modalScript() { return currentScript(); }
void setModalScript(ModalScript* script) { currentScript() = script; }

std::optional<QVariant> scriptedAnswer(const ModalRequest& request) {
  if (ModalScript* s = currentScript()) return s->respond(request);
  return std::nullopt;
}

ScriptedAnswers::ScriptedAnswers() : previous_(currentScript()) { currentScript() = this; }
ScriptedAnswers::~ScriptedAnswers() { currentScript() = previous_; }

QVariant ScriptedAnswers::answer(const ModalRequest& request) {
  asked_.append(request);
  if (answers_.empty()) {
    // A question asked again and again without answers would never end.
    if (++unexpected_ > 50) throw std::logic_error("modal script: no answer left for " + request.kind.toStdString());
    return defaultAnswer;
  }
  QVariant a = answers_.front();
  answers_.pop_front();
  return a;
}

std::optional<QVariant> ScriptedAnswers::respond(const ModalRequest& request) {
  if (!real_.contains(request.kind)) return answer(request);
  asked_.append(request);
  return std::nullopt;
}

namespace {

QPointer<QWidget>& owner() {
  static QPointer<QWidget> o;
  return o;
}

// The program's windows on screen beside a box: shown, not minimised, and
// real windows (no menus, tool tips or windows drawn off screen).
QList<QWidget*> windowsBeside(const QWidget* box) {
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w != box && w->isVisible() && !w->isMinimized() && !w->testAttribute(Qt::WA_DontShowOnScreen) &&
        (type == Qt::Window || type == Qt::Dialog))
      windows.append(w);
  }
  return windows;
}

// Keeps the program's windows with a modal box that the window manager
// minimises: a window left on screen beside it would take no input. They
// go with the box, and when any of them or the box comes back, all come
// back, the box on top and active.
class BoxWithWindows : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !object->isWidgetType() || busy_) return false;
    auto* window = static_cast<QWidget*>(object);
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !window->isWindow()) return false;
    // The windows minimised here report their change at once.
    const QScopedValueRollback<bool> busy(busy_, true);
    if (window == box) {
      if (box->isMinimized())
        takeAlong(box);
      else if (!along_.isEmpty())
        bringBack(box);
    } else if (box->isMinimized() && !window->isMinimized()) {
      bringBack(box);
    }
    return false;
  }

 private:
  void takeAlong(QWidget* box) {
    along_.clear();
    // The owner, which the window manager may have minimised already.
    if (owner() && owner() != box) along_.append(owner());
    for (QWidget* w : windowsBeside(box)) {
      along_.append(w);
      w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
  }

  void bringBack(QWidget* box) {
    for (const QPointer<QWidget>& w : std::exchange(along_, {}))
      if (w && w->isVisible() && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->show();
    box->raise();
    box->activateWindow();
  }

  QList<QPointer<QWidget>> along_;
  bool busy_ = false;
};

}  // namespace

QWidget* dialogOwner() { return owner(); }

QWidget* dialogParent() { return owner() ? owner().data() : QApplication::activeWindow(); }

void setDialogOwner(QWidget* o) {
  // The rule lives with the application.
  static QPointer<BoxWithWindows> rule;
  if (!rule && qApp) {
    rule = new BoxWithWindows(qApp);
    qApp->installEventFilter(rule);
  }
  owner() = o;
}

QString appTitle() { return QStringLiteral("Tumbolin"); }

int MsgBox(const QString& text, int buttons, const QString& title) {
  const QString caption = title.isEmpty() ? appTitle() : title;
  if (auto a = scriptedAnswer({QStringLiteral("MsgBox"), caption, text, {{"buttons", buttons}}}))
    return a->isValid() ? a->toInt() : (buttons == vbYesNo || buttons == vbYesNoCancel ? vbYes : vbOK);

  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, dialogParent());
  switch (buttons) {
    case vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case vbYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return buttons == vbOKOnly ? vbOK : vbCancel;
  }
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  const QString caption = title.isEmpty() ? appTitle() : title;
  if (auto a = scriptedAnswer({QStringLiteral("InputBox"), caption, prompt, {{"default", defaultText}}}))
    return a->isValid() ? a->toString() : defaultText;
  bool ok = false;
  const QString text =
      QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? text : QString();
}

}  // namespace platform
