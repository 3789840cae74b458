#pragma once
// Helpers for tests that drive the notice window and the question box
// themselves: acting on a window once its modal display has begun, mouse
// moves and presses delivered the way the window system delivers them, and
// a fixture with the program folder, the options and a sound recorder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <functional>

#include "frame/frmMeldung.h"
#include "frame/frmNachricht.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "shared/Variablen.h"

// While it lives, acts on each window of class W as soon as it is shown:
// the action is queued when the window shows and runs inside the window's
// modal loop. A window of the program (the notice, the question box) that
// the action leaves open is unloaded, as a failure; Qt's dialogs, which an
// action answers by queued input, close when that input arrives.
template <class W>
class BeimZeigen : public QObject {
 public:
  explicit BeimZeigen(std::function<void(W&)> tun) : tun_(std::move(tun)) { qApp->installEventFilter(this); }
  ~BeimZeigen() override { qApp->removeEventFilter(this); }
  int gezeigt = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* w = qobject_cast<W*>(o)) {
        ++gezeigt;
        QPointer<W> fenster(w);
        QMetaObject::invokeMethod(
            this,
            [this, fenster] {
              if (!fenster) return;
              // The window takes the keyboard once the desktop has made it
              // the active window.
              fenster->activateWindow();
              if (!QTest::qWaitForWindowActive(fenster)) ADD_FAILURE() << "the window did not become active";
              if (!fenster) return;
              tun_(*fenster);
              if constexpr (requires(W& w) { w.istEntladen(); }) {
                if (fenster && !fenster->istEntladen()) {
                  ADD_FAILURE() << "the window was left open";
                  fenster->entladen();
                }
              }
            },
            Qt::QueuedConnection);
      }
    return false;
  }

 private:
  std::function<void(W&)> tun_;
};

// A mouse move over a widget, with the buttons held (none: hovering); it
// goes to the widget and on to its parents as the window system's would.
inline void bewegen(QWidget* w, QPoint pos = {}, Qt::MouseButtons tasten = Qt::NoButton) {
  if (pos.isNull()) pos = w->rect().center();
  QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, tasten, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The widget that holds the keyboard focus.
inline QWidget* fokus() { return QApplication::focusWidget(); }

// Whether a child lies inside the client area of its window and is shown.
inline bool inSicht(const QWidget* w) {
  return w->isVisibleTo(w->window()) && w->window()->rect().intersects(w->geometry());
}

struct Meldungsfenster : ::testing::Test {
  void SetUp() override {
    alt = {blnMeldungenImmer, blnSound, blnSprache, blnSpezialmeldungen};
    altPfad = strSpielepfad;
    strSpielepfad = platform::programFolder();
    blnSound = true;
    blnSprache = false;
    blnSpezialmeldungen = false;
    intAntwort = 0;
  }
  void TearDown() override {
    blnMeldungenImmer = alt[0];
    blnSound = alt[1];
    blnSprache = alt[2];
    blnSpezialmeldungen = alt[3];
    strSpielepfad = altPfad;
    EXPECT_EQ(platform::FormIfLoaded<frmMeldung>(), nullptr);
    EXPECT_EQ(platform::FormIfLoaded<frmNachricht>(), nullptr);
  }
  // The file a picture button shows, without the program folder.
  static QString look(const Bildknopf* b) { return b->bilddatei().section(QLatin1Char('/'), -2); }

  std::array<bool, 4> alt{};
  QString altPfad;
  platform::RecordingSound klang;
};
