#pragma once
// Input as the window system gives it: clicks, keys, wheel turns and close
// requests put into Qt's window-system queue, from where Qt takes them the
// next time the program handles input and routes them as it routes a real
// user's input (modal boxes, focus, shortcuts). A job that lets events run
// leaves them there; they arrive after it.
//
// Qt's glib event dispatcher on the offscreen platform never takes input
// that a job left in the queue, not even on later passes, whereas the
// window system under X delivers it. Tests of such input therefore run in
// a process of their own with Qt's plain event dispatcher (QT_NO_GLIB):
// the test binary is started again for the one test.

#include "frame/frmMeldung.h"
#include "frame/frmNachricht.h"
#include "platform/registry.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace fenstersystem {

// True in the process that runs the test; in the test binary started by
// ctest or by hand it starts that process, waits for it (two minutes at
// most) and takes over its result, and returns false.
inline bool ImEigenenProzess() {
  if (qEnvironmentVariableIsSet("TUMBOLIN_EINGABETEST")) return true;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("TUMBOLIN_EINGABETEST"), QStringLiteral("1"));
  umgebung.insert(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess prozess;
  prozess.setProcessEnvironment(umgebung);
  prozess.setProcessChannelMode(QProcess::MergedChannels);
  prozess.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
  if (!prozess.waitForFinished(120000)) {
    prozess.kill();
    prozess.waitForFinished(5000);
    ADD_FAILURE() << "the test's process did not end within two minutes:\n" << prozess.readAll().toStdString();
    return false;
  }
  const QByteArray ausgabe = prozess.readAll();
  const bool bestanden = prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0 &&
                         ausgabe.contains("[  PASSED  ] 1 test.");
  if (!bestanden) ADD_FAILURE() << "in the test's own process:\n" << ausgabe.toStdString();
  return false;
}

// The place of `stelle` in `w` (its middle when none is given) in its
// window and on the screen, where no other widget covers `w`.
struct Stelle {
  QPoint lokal, global;
};
inline void Finden(QWidget* w, QPoint stelle, Stelle& ergebnis) {
  ASSERT_NE(w, nullptr);
  if (stelle.isNull()) stelle = w->rect().center();
  QWidget* fenster = w->window();
  ASSERT_NE(fenster->windowHandle(), nullptr) << "the window is not shown";
  ergebnis = {w->mapTo(fenster, stelle), w->mapToGlobal(stelle)};
  QWidget* dort = fenster->childAt(ergebnis.lokal);
  if (!dort && fenster->rect().contains(ergebnis.lokal)) dort = fenster;  // the window's own surface
  ASSERT_TRUE(dort == w || w->isAncestorOf(dort))
      << "another widget covers the place: " << (dort ? dort->metaObject()->className() : "none") << " "
      << (dort ? dort->objectName().toStdString() : "") << " instead of " << w->objectName().toStdString();
}

// A click on the middle of `w` (or on `stelle` in it), queued; with the
// left button unless another is given.
inline void Klicken(QWidget* w, QPoint stelle = {}, Qt::MouseButton knopf = Qt::LeftButton) {
  Stelle s;
  ASSERT_NO_FATAL_FAILURE(Finden(w, stelle, s));
  QWindow* fenster = w->window()->windowHandle();
  using Q = QWindowSystemInterface;
  Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, s.lokal, s.global, knopf, knopf, QEvent::MouseButtonPress);
  Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, s.lokal, s.global, Qt::NoButton, knopf,
                                               QEvent::MouseButtonRelease);
}

// Handles events until the queued input has arrived, a minute at most.
inline bool EingabeAngekommen() {
  const QDeadlineTimer frist(60000);
  while (QWindowSystemInterface::windowSystemEventsQueued() > 0) {
    if (frist.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The clock of the input given with times of its own: far beyond that of
// the input given without, so that none of it pairs with the rest to a
// double click; each call moves it on by a good while.
inline ulong Eingabezeit() {
  static ulong zeit = 1000000000;
  zeit += 100000;
  return zeit;
}

// A drag: a press on `stelle` in `w` (its middle when none is given), the
// pointer moved by each step in turn with the button held, and the release
// where it ends; queued. The screen's pointer stands at the press first,
// as it does when the user presses.
inline void Ziehen(QWidget* w, QPoint stelle, const QList<QPoint>& schritte, Qt::MouseButton knopf = Qt::LeftButton) {
  Stelle s;
  ASSERT_NO_FATAL_FAILURE(Finden(w, stelle, s));
  QWindow* fenster = w->window()->windowHandle();
  QCursor::setPos(s.global);
  ulong zeit = Eingabezeit();
  using Q = QWindowSystemInterface;
  Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, zeit, s.lokal, s.global, knopf, knopf,
                                               QEvent::MouseButtonPress);
  QPoint um;
  for (const QPoint& schritt : schritte) {
    um += schritt;
    Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, zeit += 10, s.lokal + um, s.global + um, knopf,
                                                 Qt::NoButton, QEvent::MouseMove);
  }
  Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, zeit + 10, s.lokal + um, s.global + um, Qt::NoButton, knopf,
                                               QEvent::MouseButtonRelease);
}

// Two clicks at the place of `w` (its middle when no place is given), with
// the left button unless another is given, the second 100 ms after the
// first: a double click for Qt, wherever the second press lands. The
// program has handled the first click when the second comes, as it has in
// 100 ms; `dazwischen` looks at what it did.
inline void Doppelklicken(QWidget* w, QPoint stelle = {}, const std::function<void(QPoint)>& dazwischen = {},
                          Qt::MouseButton knopf = Qt::LeftButton) {
  Stelle s;
  ASSERT_NO_FATAL_FAILURE(Finden(w, stelle, s));
  const ulong zeit = Eingabezeit();
  QWindow* fenster = w->window()->windowHandle();
  const auto klick = [&](ulong t) {
    using Q = QWindowSystemInterface;
    Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, t, s.lokal, s.global, knopf, knopf,
                                                 QEvent::MouseButtonPress);
    Q::handleMouseEvent<Q::AsynchronousDelivery>(fenster, t + 20, s.lokal, s.global, Qt::NoButton, knopf,
                                                 QEvent::MouseButtonRelease);
  };
  klick(zeit);
  ASSERT_TRUE(EingabeAngekommen());
  if (dazwischen) {
    ASSERT_NO_FATAL_FAILURE(dazwischen(s.lokal));
  }
  klick(zeit + 100);
  ASSERT_TRUE(EingabeAngekommen());
}

// A key pressed and released in `fenster`, queued; it goes to the widget
// that has the focus when it arrives. Tab carries its character, as the
// window system gives it.
inline void Taste(QWidget* fenster, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier, QString text = {}) {
  ASSERT_NE(fenster->windowHandle(), nullptr) << "the window is not shown";
  if (text.isEmpty() && taste == Qt::Key_Tab) text = QStringLiteral("\t");
  using Q = QWindowSystemInterface;
  Q::handleKeyEvent<Q::AsynchronousDelivery>(fenster->windowHandle(), QEvent::KeyPress, taste, mod, text);
  Q::handleKeyEvent<Q::AsynchronousDelivery>(fenster->windowHandle(), QEvent::KeyRelease, taste, mod, text);
}

// Text typed into the window that has the focus, key by key, queued.
inline void Tippen(QWidget* fenster, const QString& text) {
  for (QChar c : text) {
    const int taste = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode());
    Taste(fenster, taste, Qt::NoModifier, QString(c));
  }
}

// One notch of the wheel towards the user over the middle of `w`, queued.
inline void Rad(QWidget* w) {
  Stelle s;
  ASSERT_NO_FATAL_FAILURE(Finden(w, {}, s));
  QWindowSystemInterface::handleWheelEvent(w->window()->windowHandle(), s.lokal, s.global, QPoint(), QPoint(0, -120));
}

// The close box of a window, queued.
inline void Schliessfeld(QWidget* fenster) {
  ASSERT_NE(fenster->windowHandle(), nullptr) << "the window is not shown";
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(fenster->windowHandle());
}

// Shows a window and makes it the active one, as the desktop does.
inline void ZeigenUndAktivieren(QWidget* fenster) {
  fenster->show();
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
}

// Answers the notice window and the question box when they show, as a user
// does: a click on the notice's button, a click on the answer given in
// turn to each question. Counts the boxes shown while another of their
// kind was open.
class Antworter : public QObject {
 public:
  Antworter() { qApp->installEventFilter(this); }
  ~Antworter() override { qApp->removeEventFilter(this); }
  Antworter& dann(int antwortindex) {
    antworten_.push_back(antwortindex);
    return *this;
  }
  int offen() const { return int(antworten_.size()); }
  int fragen = 0, meldungen = 0;
  int fragenInFragen = 0, meldungenInMeldungen = 0;
  int ohneAntwort = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* frage = qobject_cast<frmNachricht*>(o)) {
      ++fragen;
      if (NochEins(frage)) ++fragenInFragen;
      int index = IndexNein;
      if (antworten_.empty()) ++ohneAntwort;
      else {
        index = antworten_.front();
        antworten_.pop_front();
      }
      Klicken(frage->imgAntwort[index]);
    } else if (auto* meldung = qobject_cast<frmMeldung*>(o)) {
      ++meldungen;
      if (NochEins(meldung)) ++meldungenInMeldungen;
      Klicken(meldung->imgKenntnis);
    }
    return false;
  }

 private:
  // Whether another box of the same kind is on the screen.
  template <class Box>
  static bool NochEins(const Box* box) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* andere = qobject_cast<Box*>(w); andere && andere != box && andere->isVisible()) return true;
    return false;
  }
  std::deque<int> antworten_;
};

// Handles events until the queued input has arrived and no box is open
// any more, a minute at most; then runs the deferred deletes.
inline bool AllesAngekommen() {
  const QDeadlineTimer frist(60000);
  while (QWindowSystemInterface::windowSystemEventsQueued() > 0 || QApplication::activeModalWidget()) {
    if (frist.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return true;
}

}  // namespace fenstersystem
