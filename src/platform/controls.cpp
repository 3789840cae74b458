/*
 * Wraps Qt's combo box, radio button, check box, line edit and plain text edit so that they send
 * Click and Change by the rules set out in the header. The combo box, option button and text area
 * each keep a fromCode_ flag around the Qt call that changes their state. This keeps the lambda on
 * the Qt signal silent, and the setter then emits the signal itself once the state is in place.
 * Out-of-range values go to raiseError with the runtime's error numbers.
 */
#include "platform/controls.h"

#include "platform/vberror.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace platform {

VbComboBox::VbComboBox(QWidget* parent, bool editableText) : QComboBox(parent) {
  setEditable(editableText);
  setInsertPolicy(QComboBox::NoInsert);
  // The list drops down as a list box, its rows as high as the font's
  // lines (13 pixels at 8.25 points), not as the items of a menu.
  setItemDelegate(new QStyledItemDelegate(this));
  // The wheel neither gives the focus nor, without it, turns the list.
  setFocusPolicy(Qt::StrongFocus);
  if (editableText) {
    setCompleter(nullptr);
    // Qt would choose the row whose text was typed when the text box loses
    // the focus or takes Return; only a pick from the list chooses a row.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  }
  // A user's pick, also of the row already selected.
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!fromCode_) emit Click();
  });
  if (editableText) {
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { emit Change(); });
  }
}

void VbComboBox::wheelEvent(QWheelEvent* e) {
  // Without the focus the wheel goes on to what lies behind the list.
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QComboBox::wheelEvent(e);
}

// In an editable list, text typed over the current row no longer counts as that row. For example,
// row 2 "Ball" edited to "Bal" gives -1.
int VbComboBox::listIndex() const {
  const int i = currentIndex();
  if (i < 0) return -1;
  if (isEditable() && currentText() != itemText(i)) return -1;
  return i;
}

void VbComboBox::setListIndex(int index) {
  if (index < -1 || index >= count()) raiseError(err::InvalidPropertyValue);
  if (index == listIndex()) return;
  fromCode_ = true;
  setCurrentIndex(index);
  // The text is emptied so that text() agrees with a listIndex() of -1.
  if (index < 0 && isEditable()) setEditText(QString());
  if (isEditable()) lineEdit()->home(false);
  fromCode_ = false;
  emit Click();
}

void VbComboBox::addItem(const QString& text) {
  // Adding the first row to a list with no selection makes Qt select it. So, with signals blocked,
  // the empty selection, the typed text and the caret position are put back.
  const int vorher = currentIndex();
  const QString textVorher = isEditable() ? currentText() : QString();
  const int cursor = isEditable() ? lineEdit()->cursorPosition() : 0;
  const QSignalBlocker sperre(this);
  QComboBox::addItem(text);
  if (vorher < 0 && currentIndex() >= 0) {
    setCurrentIndex(-1);
    if (isEditable()) {
      setEditText(textVorher);
      lineEdit()->setCursorPosition(cursor);
    }
  }
}

QString VbComboBox::list(int index) const {
  if (index < 0 || index >= count()) return QString();
  return itemText(index);
}

QString VbComboBox::text() const {
  if (isEditable()) return currentText();
  const int i = currentIndex();
  return i < 0 ? QString() : itemText(i);
}

void VbComboBox::setText(const QString& text) {
  if (isEditable()) {
    fromCode_ = true;
    setEditText(text);
    lineEdit()->home(false);
    fromCode_ = false;
    emit Change();
    return;
  }
  for (int i = 0; i < count(); ++i) {
    // Matching ignores case, so setText("ball") picks the row "Ball". Click runs through
    // setListIndex only if the row actually changes.
    if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
      setListIndex(i);
      return;
    }
  }
  // An empty text on a list with no row selected is accepted and does nothing. Every other text
  // that matches no row raises.
  if (text.isEmpty() && currentIndex() < 0) return;
  raiseError(err::PropertyReadOnly);
}

VbOptionButton::VbOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !fromCode_) emit Click();
  });
}

void VbOptionButton::setValue(bool on) {
  if (on) {
    if (isChecked()) return;
    fromCode_ = true;
    setChecked(true);
    fromCode_ = false;
    emit Click();
  } else if (isChecked()) {
    // Qt ignores unchecking the checked button of an auto-exclusive set. Exclusivity is therefore
    // lifted for the call and restored afterwards.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    fromCode_ = true;
    setChecked(false);
    fromCode_ = false;
    setAutoExclusive(exclusive);
  }
}

VbCheckBox::VbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  // clicked comes only from the user's actions and not from setCheckState, so setValue emits Click
  // itself.
  connect(this, &QCheckBox::clicked, this, [this](bool) { emit Click(); });
}

int VbCheckBox::value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void VbCheckBox::setValue(int v) {
  if (v < 0 || v > 2) raiseError(err::InvalidPropertyValue);
  if (v == value()) return;
  // Once turned on, the third state stays on; later values of 0 or 1 do not turn it off.
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  emit Click();
}

VbTextBox::VbTextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString&) { emit Change(); });
}

void VbTextBox::setText(const QString& text) {
  QLineEdit::setText(text);
  home(false);
  emit Change();
}

VbTextArea::VbTextArea(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!fromCode_) emit Change();
  });
}

QString VbTextArea::text() const {
  QString t = toPlainText();
  // Every line break gains a CR. For example, "a\nb" reads back as "a\r\nb", one character longer.
  t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return t;
}

void VbTextArea::setText(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  fromCode_ = true;
  setPlainText(t);
  fromCode_ = false;
  emit Change();
}

void VbTextArea::replaceText(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QTextCursor c(document());
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.insertText(t);
  c.endEditBlock();
  // The caret at the start, as after a text set by code.
  c.movePosition(QTextCursor::Start);
  setTextCursor(c);
}

void VbTextArea::keyPressEvent(QKeyEvent* e) {
  // The keypad flag is masked out so that only Ctrl with Y counts. Ctrl+Shift+Y goes on to Qt.
  if (e->key() == Qt::Key_Y && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && !isReadOnly()) {
    e->accept();
    redo();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void VbTextArea::setSelection(int start, int length) {
  QTextCursor c = textCursor();
  // start and length count each CR LF as two characters, as text() does, but the document holds
  // one. Every pair before a position is therefore subtracted. For example, in "ab\r\ncd" a start
  // of 4 counts one pair and puts the cursor at 3, before "c".
  const int plainStart = text().left(start).count(QLatin1String("\r\n"));
  const int plainEnd = text().left(start + length).count(QLatin1String("\r\n"));
  c.setPosition(start - plainStart);
  c.setPosition(start + length - plainEnd, QTextCursor::KeepAnchor);
  setTextCursor(c);
}

}  // namespace platform
