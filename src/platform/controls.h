#pragma once
// Controls that run their handlers by the rules of the original forms
// runtime. A handler is connected to Click() or Change(); it runs at once,
// before the statement after the assignment that set it off:
//  - a list's row set from code runs Click only when the row changes, while
//    a user's pick of a row, also the row already selected, always runs it;
//  - an option set to true runs Click only when it was not selected; set to
//    false, it runs nothing;
//  - a check box's value set from code runs Click when the value changes;
//  - text put into a text box, or into a list with editable text, runs
//    Change every time.
// The user changes a list's row only by choosing one: the wheel turns a
// list only while it has the focus, and a list with editable text keeps
// what is typed into it as typed (no completion from the rows, no row
// chosen when the focus leaves it). Tab leaves a text box of several lines
// as it leaves every other control; Strg+Z and Strg+Y undo and redo in it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace platform {

class VbComboBox : public QComboBox {
  Q_OBJECT
 public:
  // editableText: a drop-down with a text of its own (style 0); otherwise a
  // pure list (style 2) whose text is always the text of one of its rows.
  explicit VbComboBox(QWidget* parent = nullptr, bool editableText = false);

  int listIndex() const;
  // Selects a row (-1: none). A row beyond the list raises error 380.
  void setListIndex(int index);
  int listCount() const { return count(); }
  QString list(int index) const;
  // AddItem: appends a row and leaves the selection and the text as they
  // were (a list without a selected row keeps none).
  void addItem(const QString& text);

  QString text() const;
  // A pure list takes only a row's text (compared without regard to case)
  // and selects that row; any other text raises error 383. A text set by
  // code shows from its start, as does a row chosen by code.
  void setText(const QString& text);

 signals:
  void Click();
  void Change();

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  bool fromCode_ = false;
};

class VbOptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit VbOptionButton(const QString& caption = {}, QWidget* parent = nullptr);
  bool value() const { return isChecked(); }
  void setValue(bool on);

 signals:
  void Click();

 private:
  bool fromCode_ = false;
};

class VbCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit VbCheckBox(const QString& caption = {}, QWidget* parent = nullptr);
  // 0 unticked, 1 ticked, 2 greyed.
  int value() const;
  void setValue(int value);

 signals:
  void Click();
};

class VbTextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit VbTextBox(QWidget* parent = nullptr);
  QString text() const { return QLineEdit::text(); }
  // The box shows the text from its start.
  void setText(const QString& text);
  // SelStart / SelLength
  void setSelection(int start, int length) { QLineEdit::setSelection(start, length); }

 signals:
  void Change();
};

// A text box of several lines. Its text holds CR LF between lines, as the
// original's did.
class VbTextArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit VbTextArea(QWidget* parent = nullptr);
  QString text() const;
  void setText(const QString& text);
  // Replaces the whole text as one edit of the user's: Strg+Z brings back
  // the text before, Strg+Y the replacement again. Change runs as for a
  // text set by code.
  void replaceText(const QString& text);
  void setSelection(int start, int length);

 signals:
  void Change();

 protected:
  // Strg+Y redoes, as Strg+Umschalt+Z does.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool fromCode_ = false;
};

}  // namespace platform
