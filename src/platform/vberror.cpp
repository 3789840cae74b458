/*
 * Maps run-time error numbers to the runtime's German messages and carries errors as VbError
 * exceptions. raiseError throws one; tryRun and ResumeNext catch it, copy its number and
 * description into the single process-wide Err() state and return the number. Only VbError is
 * caught, and any other exception passes through both.
 */
#include "platform/vberror.h"

#include <QHash>

namespace platform {

// A number missing from the table gives an empty string, which VbError::description takes as the
// cue to use its detail instead.
QString errorText(int number) {
  // The runtime's messages as a German system shows them.
  static const QHash<int, QString> texts = {
      {3, QStringLiteral("Return ohne GoSub")},
      {5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument")},
      {6, QStringLiteral("Überlauf")},
      {7, QStringLiteral("Nicht genügend Speicher")},
      {9, QStringLiteral("Index außerhalb des gültigen Bereichs")},
      {11, QStringLiteral("Division durch Null")},
      {13, QStringLiteral("Typen unverträglich")},
      {52, QStringLiteral("Dateiname oder -nummer falsch")},
      {53, QStringLiteral("Datei nicht gefunden")},
      {54, QStringLiteral("Dateimodus falsch")},
      {55, QStringLiteral("Datei bereits geöffnet")},
      {57, QStringLiteral("Geräte-E/A-Fehler")},
      {58, QStringLiteral("Datei existiert bereits")},
      {61, QStringLiteral("Datenträger voll")},
      {62, QStringLiteral("Einlesen hinter Dateiende")},
      {67, QStringLiteral("Zu viele Dateien")},
      {68, QStringLiteral("Gerät nicht verfügbar")},
      {70, QStringLiteral("Zugriff verweigert")},
      {71, QStringLiteral("Datenträger nicht bereit")},
      {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")},
      {76, QStringLiteral("Pfad nicht gefunden")},
      {91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt")},
      {380, QStringLiteral("Unzulässiger Eigenschaftswert")},
      {383, QStringLiteral("Eigenschaft 'Text' ist schreibgeschützt")},
      {424, QStringLiteral("Objekt erforderlich")},
      {32755, QStringLiteral("Abbrechen wurde ausgewählt.")},
  };
  return texts.value(number);
}

VbError::VbError(int number, QString detail) : number_(number), detail_(std::move(detail)) {
  // what_ is built once here, so what() can return a pointer into it for as long as the exception
  // lives; VbError(11) gives "run-time error 11: Division durch Null".
  what_ = QStringLiteral("run-time error %1: %2").arg(number).arg(description()).toUtf8();
}

QString VbError::description() const {
  const QString text = errorText(number_);
  // A number without runtime text, such as err::BrowserFailed, shows the caller's detail; with no
  // detail it shows the generic application-defined message.
  if (text.isEmpty()) return detail_.isEmpty() ? QStringLiteral("Anwendungs- oder objektdefinierter Fehler") : detail_;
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
  // lastError_ keeps the last failure; a later step that succeeds does not reset it.
  if (n != 0) lastError_ = n;
  return n == 0;
}

int tryRun(const std::function<void()>& block) {
  try {
    // A block that runs through leaves Err() as it was, so a stale error stays there until clear()
    // is called.
    block();
    return 0;
  } catch (const VbError& e) {
    return caught(e);
  }
}

}  // namespace platform
