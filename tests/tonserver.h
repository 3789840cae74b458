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
