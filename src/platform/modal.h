#pragma once
// Modal questions, message boxes and dialogs. In the running program they
// are shown and wait for the user; in tests a script answers them instead
// (the request is recorded and the next scripted answer returned), so that
// no test races a dialog with a timer.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <deque>
#include <optional>

class QWidget;

namespace platform {

struct ModalRequest {
  QString kind;   // "MsgBox", "InputBox", "Open", "Save", "PrintSetup", or a window name
  QString title;
  QString text;
  QVariantMap details;  // anything else the dialog was given
};

class ModalScript {
 public:
  virtual ~ModalScript() = default;
  virtual QVariant answer(const ModalRequest& request) = 0;
  // The scripted answer, or nothing: then the real window shows and is
  // answered as a user answers it.
  virtual std::optional<QVariant> respond(const ModalRequest& request) { return answer(request); }
};

// The script in force, or nullptr in the running program.
ModalScript* modalScript();
void setModalScript(ModalScript* script);

// Every modal call asks this first: with a script in force it records the
// request and returns the scripted answer; otherwise nothing, and the
// caller shows the real dialog.
std::optional<QVariant> scriptedAnswer(const ModalRequest& request);

// A queue of answers, installed while it lives. A request that finds the
// queue empty is answered with the default answer and counted as
// unexpected.
class ScriptedAnswers : public ModalScript {
 public:
  ScriptedAnswers();
  ~ScriptedAnswers() override;
  ScriptedAnswers& then(const QVariant& answer) {
    answers_.push_back(answer);
    return *this;
  }
  QVariant answer(const ModalRequest& request) override;
  // Requests of this kind (a window name) are recorded, but the real
  // window shows; the test answers it through the window system.
  ScriptedAnswers& showReal(const QString& kind) {
    real_.append(kind);
    return *this;
  }
  std::optional<QVariant> respond(const ModalRequest& request) override;

  const QList<ModalRequest>& asked() const { return asked_; }
  int unexpected() const { return unexpected_; }
  int pending() const { return static_cast<int>(answers_.size()); }
  QVariant defaultAnswer;

 private:
  ModalScript* previous_;
  std::deque<QVariant> answers_;
  QList<ModalRequest> asked_;
  QStringList real_;
  int unexpected_ = 0;
};

// MsgBox button sets and answers.
enum MsgBoxStyle { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4 };
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The window that owns the program's boxes and dialogs: the main window
// while it exists (nullptr before and after). A box it owns is its
// transient for the window manager: it stands over it, and the window
// manager minimises and restores both together. Once an owner is set, a
// modal box that the window manager minimises takes every window of the
// program along, the owner and the web page window included, and when any
// of them or the box comes back, all come back with the box on top and
// active: no window stays on screen refusing input while the box is
// hidden.
QWidget* dialogOwner();
void setDialogOwner(QWidget* owner);
// The parent for a dialog shown now: the owner, else the active window.
QWidget* dialogParent();

// The program's default title for message boxes.
QString appTitle();

// The plain message box: text, buttons, title (the program's title when empty).
int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = {});

// The input box: prompt, title and default text; returns "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

}  // namespace platform
