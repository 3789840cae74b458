#pragma once
// The open windows of the program. Every window exists at most once (its
// default instance); the first reference to a window that is not open
// creates it, and its constructor does what the window's Load does. The
// registry keeps the open windows in the order they were loaded, each with
// its Tag, so that code can walk them or find one by its Tag.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

class WindowRegistry {
 public:
  static WindowRegistry& instance();

  // Called by a window when it loads; appends it to the load order. A
  // window added twice keeps its first place.
  void add(QWidget* window, const QString& tag = {});
  // Called when a window unloads; it is gone from the list at once, even
  // when the object itself is deleted later.
  void remove(QWidget* window);
  bool contains(const QWidget* window) const;

  // The open windows in load order (the main window first).
  QList<QWidget*> windows() const;

  static QString tag(const QWidget* window);
  static void setTag(QWidget* window, const QString& tag);

  // Walks the list from the last window down to the second one (the first
  // is the main window) and returns the first window with this Tag.
  QWidget* findByTag(const QString& tag) const;

  // The open instance of a window class, or nullptr ("if it exists").
  template <class W>
  W* find() const {
    const QList<QWidget*> list = windows();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
      if (auto* w = qobject_cast<W*>(*it)) return w;
    return nullptr;
  }

  // The instance of a window class, created (and so loaded) by this first
  // reference when it is not open ("get or create").
  template <class W>
  W& get() {
    if (W* w = find<W>()) return *w;
    auto factory = factories_.value(QString::fromLatin1(W::staticMetaObject.className()));
    W* w = factory ? qobject_cast<W*>(factory()) : new W();
    if (!contains(w)) add(w);
    return *w;
  }

  // Lets a window class be created in another way than by `new W()`
  // (for instance inside the main window's workspace, or by a test).
  template <class W>
  void setFactory(std::function<QWidget*()> factory) {
    factories_.insert(QString::fromLatin1(W::staticMetaObject.className()), std::move(factory));
  }

  // Closes and forgets every window; for tests.
  void reset();

 private:
  QList<QPointer<QWidget>> windows_;
  QHash<QString, std::function<QWidget*()>> factories_;
};

// Shorthands.
template <class W>
W& Form() {
  return WindowRegistry::instance().get<W>();
}
template <class W>
W* FormIfLoaded() {
  return WindowRegistry::instance().find<W>();
}

}  // namespace platform
