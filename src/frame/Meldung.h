#pragma once
// The message service: one-button notices in the notice window, questions
// in the question box (the answer is left in intAntwort), the about box and
// the run-time error reporter.
//
// In tests both windows are answered through the platform's modal script:
// a notice asks with kind "frmMeldung" (the answer is not used), a
// question with kind "frmNachricht" and takes the scripted answer code
// (6 Ja, 7 Nein, 2 Abbrechen, 1 OK, 8 Nochmal, 9 Ignorieren, 0 closed from
// the title bar) as intAntwort.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Button sets of the question box.
enum Knopfsatz : int {
  KnopfsatzOK = 0,
  KnopfsatzJaNeinHilfe = 1,
  KnopfsatzJaNeinAbbrechenHilfe = 2,
  KnopfsatzOKAbbrechenHilfe = 3,
  KnopfsatzJaAbbrechenHilfe = 4,
  KnopfsatzAbbrechenNochmalIgnorieren = 5,
};

// Answer codes left in intAntwort.
enum Antwortcode : int {
  AntwortGeschlossen = 0,
  AntwortOK = 1,
  AntwortAbbrechen = 2,
  AntwortJa = 6,
  AntwortNein = 7,
  AntwortNochmal = 8,
  AntwortIgnorieren = 9,
};

// A notice with one button: kind 0 always, kind 1 only with the option
// "Meldungen immer anzeigen"; symbol 0 to 8; the number shows in the
// window's corner. Returns when the notice is closed.
void ZeigenMeldung(const QVariant& vArt, const QVariant& vSymbol, const QVariant& vText, const QVariant& vNummer,
                   const QVariant& vKnopftext);

// A question: symbol 0 to 7, title, text, button set, number and an extra
// text shown on Hilfe. Returns when the box is closed; the answer is in
// intAntwort.
void ZeigenNachricht(int intSymbol, const QString& strTitel, const QString& strText, int intKnoepfe, int intNummer,
                     const QString& strZusatztext, int unbenutzt = 0);

// Asks until the answer is Ja (returns true) or Nein (returns false), as
// every caller of a question does.
bool FragenBisJaOderNein(int intSymbol, const QString& strTitel, const QString& strText, int intNummer,
                         const QString& strZusatztext = {});

// The about box.
void ZeigenProgrammautor();

// Reports the run-time error caught last (platform::Err()) with a sound
// and a notice whose text begins with the location, e.g. "DATEI : BackUp".
void MeldenFehler(const QString& strOrt);

// What the reporter says about an error number: the lines after the
// location line and the button caption; nothing for a type mismatch (13),
// which gets the sound only. beschreibung is the runtime's text for the
// number, shown for numbers without lines of their own; the file-not-found
// notice names dateiname (the current card file), the file-too-short notice
// names gewaehlteDatei (the file last picked in the card-file browser).
struct Fehlernotiz {
  QStringList zeilen;
  QString knopf;
};
std::optional<Fehlernotiz> ErmittelnFehlernotiz(int nummer, const QString& beschreibung, const QString& dateiname,
                                                const QString& gewaehlteDatei);
