#include "platform/modal.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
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

QString appTitle() { return QStringLiteral("Tumbolin"); }

int MsgBox(const QString& text, int buttons, const QString& title) {
  const QString caption = title.isEmpty() ? appTitle() : title;
  if (auto a = scriptedAnswer({QStringLiteral("MsgBox"), caption, text, {{"buttons", buttons}}}))
    return a->isValid() ? a->toInt() : (buttons == vbYesNo || buttons == vbYesNoCancel ? vbYes : vbOK);

  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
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
      QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? text : QString();
}

}  // namespace platform
