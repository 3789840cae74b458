#pragma once
// A sound server of the tests' own: PulseAudio with one output that plays
// into nothing (a null sink) and the store of the streams' volumes that a
// user's server keeps (module-stream-restore), at the socket that every test process is
// given in PULSE_SERVER (testheim.h). The sound tests play through it, by
// the real audio path, on any machine, by root too, and never through the
// user's sound server; its runtime and state folders, its cookie and its
// log stay in the tests' home. Each test process has its own home, so
// tests that ctest runs side by side each have their own server; the
// programs a test starts share the test's.

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace tonserver {

// Runs while the object lives: started and ready to take connections when
// the constructor returns, ended by the destructor. It ends with the
// process that started it, also where that one is killed.
class Tonserver {
 public:
  Tonserver();
  Tonserver(const Tonserver&) = delete;
  Tonserver& operator=(const Tonserver&) = delete;
  ~Tonserver();

  // Empty while it runs; where it does not, why, in one line.
  const QString& grund() const { return grund_; }

  // What it has logged so far, at the level of information.
  QByteArray protokoll() const;

  // Its process, for stopping it (SIGSTOP) as a hung server.
  qint64 prozess() const { return server_.processId(); }

 private:
  QProcess server_;
  QString grund_;
  QString protokoll_;  // the file
};

// Sound servers that do not answer, each at an address of its own on this
// machine, for as long as the object lives. Their sockets lie beside the
// tests' own server's, where a test's child keeps the address it is given
// (testheim.h). Each address is empty where it could not be set up.
class Attrappen {
 public:
  Attrappen();
  ~Attrappen();
  Attrappen(const Attrappen&) = delete;
  Attrappen& operator=(const Attrappen&) = delete;

  // No server at all.
  QString fehlt() const;
  // The socket is there, nobody listens: the connection is refused.
  QString weistAb();
  // The system takes the connection, the server never answers (as a
  // server that hangs, or is stopped).
  QString antwortetNie();
  // The connection is never made: a server whose queue of connections is
  // full lets them wait, as a host out of reach does.
  QString unerreichbar();

 private:
  QString pfad(const QString& name) const;
  QString lokal(const QString& name, bool hoeren);

  const QString ordner_;
  QList<int> offen_;
};

// What the sound server lists (pactl list `liste`: "clients",
// "sink-inputs") of the process `prozess`: the properties of each entry;
// where pactl fails, nothing, and `fehler` says why.
QList<QMap<QString, QString>> Eintraege(const char* liste, qint64 prozess, QString& fehler);

// Whether the audio module has played the sound started last, or plays it
// now: "played", else why not.
QByteArray Gehoert();

// A test with the server: skipped, with the reason, where it cannot start.
class MitTonserver : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tonserver_.grund().isEmpty())
      GTEST_SKIP() << "no sound server of the tests' own here: " << tonserver_.grund().toStdString();
  }

  const Tonserver tonserver_;
};

}  // namespace tonserver
