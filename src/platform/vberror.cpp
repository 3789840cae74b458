#include "platform/vberror.h"

#include <QHash>

namespace platform {

QString errorText(int number) {
  static const QHash<int, QString> texts = {
      {3, "Return without GoSub"},
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {91, "Object variable or With block variable not set"},
      {380, "Invalid property value"},
      {383, "'Text' property is read-only"},
      {424, "Object required"},
      {32755, "Cancel was selected."},
  };
  return texts.value(number);
}

VbError::VbError(int number, QString detail) : number_(number), detail_(std::move(detail)) {
  what_ = QStringLiteral("run-time error %1: %2").arg(number).arg(description()).toUtf8();
}

QString VbError::description() const {
  const QString text = errorText(number_);
  if (text.isEmpty()) return detail_.isEmpty() ? QStringLiteral("Application-defined or object-defined error") : detail_;
  return text;
}

void raiseError(int number, const QString& detail) { throw VbError(number, detail); }

ErrState& Err() {
  static ErrState state;
  return state;
}

static int caught(const VbError& e) {
  Err().number = e.number();
  Err().description = e.description();
  return e.number();
}

bool ResumeNext::operator()(const std::function<void()>& step) {
  const int n = tryRun(step);
  if (n != 0) lastError_ = n;
  return n == 0;
}

int tryRun(const std::function<void()>& block) {
  try {
    block();
    return 0;
  } catch (const VbError& e) {
    return caught(e);
  }
}

}  // namespace platform
