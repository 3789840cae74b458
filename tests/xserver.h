#pragma once
// The program on a desktop as its users have one: an X server of the
// tests' own (Xvfb) with a window manager (openbox) on a free display,
// the program's windows in a fresh process on it (the test binary started
// again for a child's work, on Qt's xcb platform), and real X input from
// XTest (xdotool), which the X server hands to the window manager and the
// program as it hands a user's. Where the X server or the window manager
// cannot start, the tests skip with one line.
//
// The child tells the test what it shows: it watches values of its windows
// (a window's X id, place, state; a text's type) and writes a line
// "name=value" each time one changes, and "!name=value" when the test asks
// for one. The test waits for the lines it expects, each wait with a limit.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class QSocketNotifier;
class QWidget;

namespace xserver {

// Runs while the object lives: the X server and its window manager, ready
// for windows when the constructor returns, ended by the destructor. Both
// end with the process that started them, also where that one is killed.
class Xserver {
 public:
  Xserver();
  Xserver(const Xserver&) = delete;
  Xserver& operator=(const Xserver&) = delete;
  ~Xserver();

  // Empty while both run; where they do not, why, in one line.
  const QString& grund() const { return grund_; }
  // ":<n>", the display for DISPLAY.
  const QString& anzeige() const { return anzeige_; }

  // The environment of a program on this display: the test's own with
  // DISPLAY and Qt's xcb platform.
  QProcessEnvironment umgebung() const;

  // Runs an X tool (xdotool, xprop) on the display with the arguments and
  // gives what it wrote to its standard output; nothing when it failed or
  // did not end within the limit.
  std::optional<QByteArray> Werkzeug(const QString& name, const QStringList& argumente) const;

  // XTest input through xdotool ("mousemove", "100", "200", "click", "1"):
  // false when xdotool failed. The X server has the input when it returns.
  bool Eingeben(const QStringList& argumente) const;

  // A window's X property as xprop prints it ("_NET_WM_STATE(ATOM) = ...");
  // empty when it has none.
  QByteArray Eigenschaft(const QByteArray& fenster, const QString& name) const;

 private:
  QProcess xvfb_, fensterverwalter_;
  QString anzeige_;
  QString grund_;
  QString ordner_;  // the logs, in the tests' home
};

// A test with its own X server: skipped, with the reason, where it cannot
// start.
class MitXserver : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xserver_.grund().isEmpty()) GTEST_SKIP() << "no X server of the tests' own here: " << xserver_.grund().toStdString();
  }

  const Xserver xserver_;
};

// The child's work on the X server, started as kindprozess::Starten starts
// it, with the server's environment; the work's values come as lines. The
// test waits on it for `fristMs` at most, all its waits together, so that
// a child that never shows what the test expects fails within the test's
// limit.
class Programm {
 public:
  Programm(const Xserver& xserver, const char* arbeit, const QStringList& argumente = {},
           QProcessEnvironment umgebung = {}, int fristMs = 30000);
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;
  // Closes the child's input, on which it ends, and waits for its end;
  // kills it after the limit.
  ~Programm();

  bool laeuft() const { return prozess_.state() == QProcess::Running; }
  QProcess& prozess() { return prozess_; }

  // Waits until the value `name` fulfils `bedingung` (the last one
  // reported included) and gives it; nothing after the limit (the child's,
  // or `frist` where it ends earlier), when the child ended, or when
  // `bedingung` was never met.
  std::optional<QByteArray> Erwarten(const QByteArray& name, const std::function<bool(const QByteArray&)>& bedingung,
                                     std::optional<QDeadlineTimer> frist = std::nullopt);
  // ... equal to `wert`.
  bool Erwarten(const QByteArray& name, const QByteArray& wert, std::optional<QDeadlineTimer> frist = std::nullopt);
  // Asks the child for the value now.
  std::optional<QByteArray> Fragen(const QByteArray& name);
  // Every value of `name` reported so far, in order (answers included).
  QList<QByteArray> Verlauf(const QByteArray& name) const { return verlauf_.value(name); }
  // The last value of `name` reported.
  QByteArray Letzter(const QByteArray& name) const {
    const QList<QByteArray> v = verlauf_.value(name);
    return v.isEmpty() ? QByteArray() : v.last();
  }

 private:
  // Reads the next line and notes it; false after the limit or the end.
  bool ZeileNehmen(QDeadlineTimer frist, QByteArray* antwort = nullptr);

  QProcess prozess_;
  QDeadlineTimer frist_;
  QMap<QByteArray, QList<QByteArray>> verlauf_;
  QByteArray andere_;  // lines that were no values, for the failure's report
};

// ----- In the child ------------------------------------------------------------

// The values of the child's windows: each is looked at after every change
// of a window (shown, hidden, moved, sized, state, activation, font, its
// X window made or destroyed, a paint) and written as "name=value" when it differs
// from the last written; a line "name" from the test is answered with
// "!name=value". The child ends when the test closes its input.
class Bericht : public QObject {
 public:
  Bericht();
  ~Bericht() override;
  void Beobachten(const QByteArray& name, std::function<QByteArray()> wert);
  // Looks at the values again once the events now waiting have run, for a
  // change that no window's event tells (a list's row).
  void Anstossen();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Pruefen();
  void Lesen();

  struct Wert {
    QByteArray name;
    std::function<QByteArray()> lesen;
    std::optional<QByteArray> zuletzt;
  };
  QList<Wert> werte_;
  QSocketNotifier* eingabe_;
  QByteArray gelesen_;
  bool geplant_ = false;
};

// A top-level window as the test sees it, "-" where there is none: its X
// window's id ("0x…", as xdotool and xprop take it), whether it is
// visible and exposed, its state (normal, min, max), whether it is the
// active window, and its frame's place and size on the screen:
// "id=0x400007 sichtbar=1 belichtet=1 zustand=max aktiv=1 rahmen=0,0,1280,1024".
QByteArray Fensterbild(QWidget* fenster);

// A value of Fensterbild: "0x400007" for "id", "max" for "zustand".
QByteArray Feld(const QByteArray& bild, const QByteArray& name);
QRect Rahmen(const QByteArray& bild);

// The middle of a widget on the screen, "x,y", for the test's pointer.
QByteArray Bildschirmstelle(QWidget* w, QPoint stelle = {});
QPoint Stelle(const QByteArray& wert);

}  // namespace xserver
