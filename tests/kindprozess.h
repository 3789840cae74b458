#pragma once
// Work that a test has done in a fresh process: the test binary started
// again with "--kindprozess", the name of the work and its arguments runs
// that work in place of the tests and ends with its exit code. A test
// never forks its own process, which runs several threads: the child
// would inherit their locks in whatever state they were.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <optional>

namespace kindprozess {

// The work of a child process: its arguments in, its exit code out. It
// talks to its parent through its standard output and input.
using Arbeit = std::function<int(const QStringList& argumente)>;

// Registers `arbeit` under `name`, at static initialisation of a test
// file: `static const bool r = kindprozess::Registrieren("name", ...);`.
bool Registrieren(const char* name, Arbeit arbeit);

// For main(): when the arguments ask for a child's work, runs it and
// gives its exit code; otherwise gives nothing, and the tests run.
std::optional<int> AusfuehrenFallsVerlangt(int argc, char** argv);

// The command that starts the test binary again for the work `name`: the
// binary, then its arguments.
QStringList Befehl(const char* name, const QStringList& argumente);

// Starts the test binary again for the work `name`; false when it did not
// start within the limit.
bool Starten(QProcess& prozess, const char* name, const QStringList& argumente,
             QDeadlineTimer frist = QDeadlineTimer(30000));

// Starts a program of the system (a server for the tests) so that it ends
// with this process, however that ends: setpriv (util-linux) asks the
// system for the signal at the parent's death, then starts the program;
// where there is no setpriv, the program starts plainly.
void StartenMitEltern(QProcess& prozess, const QString& programm, const QStringList& argumente);

// Ends a program: asks it to end (SIGTERM), waits up to `fristMs` for its
// end, and kills it after that. Nothing where it is not running.
void Beenden(QProcess& prozess, int fristMs);

// The next line the child wrote to its standard output, without its line
// end; nothing when the child ended or the limit passed before a whole
// line came.
std::optional<QByteArray> ZeileLesen(QProcess& prozess, QDeadlineTimer frist = QDeadlineTimer(30000));

// For a child given bytes that are no text in its environment or
// arguments (QProcess takes them as text, in UTF-8): a word for the shell
// that stands for `text` exactly, and a shell script written to `pfad`,
// executable; false where it could not be written.
QByteArray FuerDieShell(QByteArray text);
bool Skript(const QString& pfad, const QByteArray& zeilen);

// Tells the parent a line (written at once, unbuffered), from the child.
// A child whose parent is gone ends here.
void Melden(const QByteArray& zeile);

// Waits in the child until the parent writes a line to its standard
// input: true then, false when the parent closed it or is gone.
bool WartenAufEltern();

}  // namespace kindprozess
