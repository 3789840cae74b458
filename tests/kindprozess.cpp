/*
 * Lets the test binary act as its own child process: works are registered by name in a map,
 * `AusfuehrenFallsVerlangt` runs the one named after the switch, and `Befehl` and `Starten` build
 * the matching command for the parent. The parent reads the child's reports with `ZeileLesen` and
 * ends it with `Beenden`. The child writes reports with `Melden` and waits for the parent with
 * `WartenAufEltern`.
 */
#include "kindprozess.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace kindprozess {

namespace {

// A function-local static is built on first use, so registrations from static initialisers in
// other files find it whatever order they run in.
QMap<QString, Arbeit>& Arbeiten() {
  static QMap<QString, Arbeit> arbeiten;
  return arbeiten;
}

const char kSchalter[] = "--kindprozess";

}  // namespace

bool Registrieren(const char* name, Arbeit arbeit) {
  Arbeiten().insert(QString::fromUtf8(name), std::move(arbeit));
  return true;
}

std::optional<int> AusfuehrenFallsVerlangt(int argc, char** argv) {
  // argv[1] must be the switch and argv[2] the work's name; with fewer arguments the tests run as
  // usual.
  if (argc < 3 || qstrcmp(argv[1], kSchalter) != 0) return std::nullopt;
  const Arbeit arbeit = Arbeiten().value(QString::fromUtf8(argv[2]));
  // `value()` gives an empty function for a name never registered, which ends the child with exit
  // code 2.
  if (!arbeit) {
    std::fprintf(stderr, "unknown child work %s\n", argv[2]);
    return 2;
  }
  QStringList argumente;
  for (int i = 3; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  return arbeit(argumente);
}

QStringList Befehl(const char* name, const QStringList& argumente) {
  return QStringList{QCoreApplication::applicationFilePath(), kSchalter, QString::fromUtf8(name)} + argumente;
}

bool Starten(QProcess& prozess, const char* name, const QStringList& argumente, QDeadlineTimer frist) {
  prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList befehl = Befehl(name, argumente);
  prozess.start(befehl.takeFirst(), befehl);
  // An expired limit still gets a wait of 1 ms.
  return prozess.waitForStarted(int(std::max<qint64>(1, frist.remainingTime())));
}

void StartenMitEltern(QProcess& prozess, const QString& programm, const QStringList& argumente) {
  // Looked up once per process.
  static const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (setpriv.isEmpty())
    prozess.start(programm, argumente);
  else
    prozess.start(setpriv, QStringList{QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), programm} + argumente);
}

void Beenden(QProcess& prozess, int fristMs) {
  if (prozess.state() == QProcess::NotRunning) return;
  prozess.terminate();
  if (prozess.waitForFinished(fristMs)) return;
  prozess.kill();
  prozess.waitForFinished(fristMs);
}

std::optional<QByteArray> ZeileLesen(QProcess& prozess, QDeadlineTimer frist) {
  while (!prozess.canReadLine()) {
    if (frist.hasExpired()) return std::nullopt;
    if (!prozess.waitForReadyRead(int(std::max<qint64>(1, frist.remainingTime())))) {
      // The child may have ended with a whole line still buffered, so that line is taken before
      // giving up.
      if (prozess.canReadLine()) break;
      if (prozess.state() != QProcess::Running || frist.hasExpired()) return std::nullopt;
    }
  }
  return prozess.readLine().chopped(1);
}

// Closes the quote, writes an escaped quote and reopens it: it's becomes 'it'\''s'.
QByteArray FuerDieShell(QByteArray text) { return '\'' + text.replace('\'', "'\\''") + '\''; }

bool Skript(const QString& pfad, const QByteArray& zeilen) {
  QFile skript(pfad);
  if (!skript.open(QIODevice::WriteOnly) || skript.write("#!/bin/sh\n" + zeilen) < 0) return false;
  skript.close();
  return skript.setPermissions(skript.permissions() | QFile::ExeOwner);
}

void Melden(const QByteArray& zeile) {
  const QByteArray text = zeile + '\n';
  for (qsizetype geschrieben = 0; geschrieben < text.size();) {
    const ssize_t r = ::write(STDOUT_FILENO, text.constData() + geschrieben, size_t(text.size() - geschrieben));
    if (r < 0 && errno == EINTR) continue;
    // A failed or empty write means the pipe to the parent is gone; `_exit` ends at once with code
    // 3.
    if (r <= 0) ::_exit(3);
    geschrieben += r;
  }
}

bool WartenAufEltern() {
  for (char c = 0;;) {
    const ssize_t r = ::read(STDIN_FILENO, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    // A read of 0 bytes is end of input: the parent closed its end or ended.
    if (r != 1) return false;
    if (c == '\n') return true;
  }
}

}  // namespace kindprozess
