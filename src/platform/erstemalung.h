#pragma once
// For the benchmark (make bench) only, and kept out of the user's way: with
// the environment variable TUMBOLIN_FIRST_PAINT set, a program ends right
// after the first paint of its main window and prints one line on standard
// output: the moment of the paint (CLOCK_MONOTONIC, ns), its resident
// memory then and its peak so far (kB). The program and the bench's bare Qt
// window both use it, so that both are measured alike. Without the
// variable it does nothing.

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace platform {

inline void endAfterFirstPaint(QWidget* window) {
  if (qEnvironmentVariableIsEmpty("TUMBOLIN_FIRST_PAINT")) return;
  class Malung : public QObject {
   public:
    using QObject::QObject;

   protected:
    bool eventFilter(QObject* o, QEvent* e) override {
      // The window and its controls are painted and shown together, before
      // the next round of the event loop.
      if (e->type() == QEvent::Paint && o == parent()) QTimer::singleShot(0, &Malung::melden);
      return false;
    }

   private:
    static long long kb(const QByteArray& status, const char* name) {
      const qsizetype i = status.indexOf(name);
      return i < 0 ? 0 : std::atoll(status.constData() + i + std::strlen(name));
    }
    static void melden() {
      timespec t{};
      clock_gettime(CLOCK_MONOTONIC, &t);
      QFile f(QStringLiteral("/proc/self/status"));
      const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
      std::printf("%lld %lld %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                  kb(status, "VmRSS:"), kb(status, "VmHWM:"));
      std::fflush(stdout);
      std::_Exit(0);
    }
  };
  window->installEventFilter(new Malung(window));
}

}  // namespace platform
