#pragma once
// Run-time errors as values: a failing statement throws a VbError with the
// error number of the runtime; a handler catches it, reads the number and
// either reports it or goes on with its next statement.

#include <QString>
#include <exception>
#include <functional>

namespace platform {

namespace err {
inline constexpr int ReturnWithoutGosub = 3;
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectVariableNotSet = 91;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int PropertyReadOnly = 383;
inline constexpr int ObjectRequired = 424;
inline constexpr int CancelError = 32755;
}  // namespace err

// The runtime's own message text for an error number ("" when it has none).
QString errorText(int number);

class VbError : public std::exception {
 public:
  explicit VbError(int number, QString detail = {});
  int number() const { return number_; }
  // The runtime's message, or the detail given where the runtime has none.
  QString description() const;
  const char* what() const noexcept override { return what_.constData(); }

 private:
  int number_;
  QString detail_;
  QByteArray what_;
};

[[noreturn]] void raiseError(int number, const QString& detail = {});

// The runtime's error object: the number and text of the error caught last.
// Handlers that report an error read it from here, as the original read Err.
struct ErrState {
  int number = 0;
  QString description;
  void clear() { number = 0; description.clear(); }
};
ErrState& Err();

// "On Error Resume Next": each step given to the object runs on its own; an
// error in it is caught, left in Err(), and the next step runs all the same.
class ResumeNext {
 public:
  // Runs one statement; returns false when it raised an error.
  bool operator()(const std::function<void()>& step);
  // Number of the last error caught by this object (0 when none).
  int lastError() const { return lastError_; }

 private:
  int lastError_ = 0;
};

// Runs a block and swallows any run-time error it raises, leaving its number
// in Err(). Returns the error number, 0 when the block ran through.
int tryRun(const std::function<void()>& block);

}  // namespace platform
