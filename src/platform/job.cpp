#include "platform/job.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

bool IstEingabe(const QObject* ziel, const QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      // A window system event reaches the top-level window first, which
      // passes it on to the widget meant: it is kept there.
      return !ziel->isWindowType();
    default:
      return false;
  }
}

// The widget an event is meant for: the widget itself, or the nearest
// widget above a shortcut or action.
QWidget* Zielwidget(QObject* ziel) {
  for (QObject* o = ziel; o; o = o->parent())
    if (auto* w = qobject_cast<QWidget*>(o)) return w;
  return nullptr;
}

bool Innerhalb(const QWidget* w, const QWidget* fenster) { return fenster && (w == fenster || fenster->isAncestorOf(w)); }

class Eingabesperre : public QObject {
 public:
  static Eingabesperre& instanz() {
    static Eingabesperre* sperre = [] {
      auto* s = new Eingabesperre;
      QCoreApplication::instance()->installEventFilter(s);
      return s;
    }();
    return *sperre;
  }

  void beginnen(QWidget* eigenes) {
    rahmen_.push_back({QPointer<QWidget>(QApplication::activeModalWidget()), QPointer<QWidget>(eigenes)});
  }

  void beenden() {
    rahmen_.pop_back();
    if (rahmen_.empty()) {
      std::vector<std::function<void()>> danach;
      danach.swap(danach_);
      for (auto& tun : danach) QTimer::singleShot(0, QCoreApplication::instance(), std::move(tun));
    }
    // What was kept goes back into the queue, in its order; the job around
    // this one, if any, decides about it anew.
    std::vector<Gehalten> gehalten;
    gehalten.swap(gehalten_);
    for (Gehalten& g : gehalten)
      if (g.ziel) QCoreApplication::postEvent(g.ziel, g.ereignis.release());
  }

  bool laeuft() const { return !rahmen_.empty(); }
  void danach(std::function<void()> tun) { danach_.push_back(std::move(tun)); }

 protected:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (rahmen_.empty() || !IstEingabe(ziel, e)) return false;
    if (Durchlassen(Zielwidget(ziel))) return false;
    // Of mouse moves in a row only the last one counts.
    if (e->type() == QEvent::MouseMove && !gehalten_.empty() && gehalten_.back().ziel == ziel &&
        gehalten_.back().ereignis->type() == QEvent::MouseMove)
      gehalten_.pop_back();
    gehalten_.push_back({QPointer<QObject>(ziel), std::unique_ptr<QEvent>(e->clone())});
    return true;
  }

 private:
  struct Rahmen {
    QPointer<QWidget> modalVorher;  // the modal box open when the job began
    QPointer<QWidget> eigenes;
  };
  struct Gehalten {
    QPointer<QObject> ziel;
    std::unique_ptr<QEvent> ereignis;
  };

  // Input for the job's own window, and for a modal box that opened during
  // the job (or a popup of either), is handled at once.
  bool Durchlassen(QWidget* w) const {
    if (!w) return false;
    const Rahmen& r = rahmen_.back();
    if (Innerhalb(w, r.eigenes)) return true;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != r.modalVorher && Innerhalb(w, modal)) return true;
    QWidget* fenster = w->window();
    if (fenster && fenster->windowType() == Qt::Popup && fenster->parentWidget())
      return Durchlassen(fenster->parentWidget());
    return false;
  }

  std::vector<Rahmen> rahmen_;
  std::vector<Gehalten> gehalten_;
  std::vector<std::function<void()>> danach_;
};

}  // namespace

Job::Job(QWidget* ownWindow) : active_(QCoreApplication::instance() != nullptr) {
  if (active_) Eingabesperre::instanz().beginnen(ownWindow);
}

Job::~Job() {
  if (active_) Eingabesperre::instanz().beenden();
}

bool Job::running() { return QCoreApplication::instance() && Eingabesperre::instanz().laeuft(); }

void Job::afterJobs(std::function<void()> action) {
  if (running()) Eingabesperre::instanz().danach(std::move(action));
  else action();
}

void doEvents(QWidget* ownWindow) {
  const Job job(ownWindow);
  QCoreApplication::processEvents();
}

}  // namespace platform
