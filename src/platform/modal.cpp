#include "platform/modal.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <stdexcept>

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

// Keeps a modal box and its owner minimised and shown together.
class BoxWithOwner : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    QWidget* o = owner();
    if (!o || !window->isWindow()) return false;
    if (window != o) {
      if (window->windowModality() != Qt::NonModal && window->isMinimized() && !o->isMinimized())
        o->setWindowState(o->windowState() | Qt::WindowMinimized);
    } else if (!o->isMinimized()) {
      QWidget* box = QApplication::activeModalWidget();
      if (box && box != o && box->isMinimized()) {
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->show();
        box->raise();
        box->activateWindow();
      }
    }
    return false;
  }
};

}  // namespace

QWidget* dialogOwner() { return owner(); }

QWidget* dialogParent() { return owner() ? owner().data() : QApplication::activeWindow(); }

void setDialogOwner(QWidget* o) {
  // The rule lives with the application.
  static QPointer<BoxWithOwner> rule;
  if (!rule && qApp) {
    rule = new BoxWithOwner(qApp);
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
