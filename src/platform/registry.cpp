/*
 * Keeps one process-wide list of loaded windows as guarded pointers, so a destroyed window reads
 * as null and is skipped; a window's Tag is stored as its "Tag" property, not in the list.
 */
#include "platform/registry.h"

#include <QMdiSubWindow>
#include <QVariant>

namespace platform {

WindowRegistry& WindowRegistry::instance() {
  static WindowRegistry registry;
  return registry;
}

void WindowRegistry::add(QWidget* window, const QString& tag) {
  if (!window) return;
  // The Tag is set even when the window is already listed, which retags it without moving it.
  if (!tag.isNull()) setTag(window, tag);
  if (contains(window)) return;
  windows_.append(QPointer<QWidget>(window));
}

void WindowRegistry::remove(QWidget* window) {
  windows_.removeIf([window](const QPointer<QWidget>& p) { return p.isNull() || p.data() == window; });
}

bool WindowRegistry::contains(const QWidget* window) const {
  for (const auto& p : windows_)
    if (p.data() == window) return true;
  return false;
}

QList<QWidget*> WindowRegistry::windows() const {
  QList<QWidget*> list;
  for (const auto& p : windows_)
    if (!p.isNull()) list.append(p.data());
  return list;
}

QString WindowRegistry::tag(const QWidget* window) {
  return window ? window->property("Tag").toString() : QString();
}

void WindowRegistry::setTag(QWidget* window, const QString& tag) {
  if (window) window->setProperty("Tag", tag);
}

QWidget* WindowRegistry::findByTag(const QString& tag) const {
  const QList<QWidget*> list = windows();
  // Stops above index 0, so the main window is never returned; the last loaded match wins.
  for (int i = list.size() - 1; i >= 1; --i)
    if (WindowRegistry::tag(list[i]) == tag) return list[i];
  return nullptr;
}

void WindowRegistry::reset() {
  QList<QPointer<QWidget>> list = windows_;
  windows_.clear();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->isNull()) continue;
    QWidget* victim = it->data();
    // A window inside an MDI workspace is deleted through its subwindow frame, which takes the
    // window with it as its child.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(victim->parentWidget())) victim = sub;
    delete victim;
  }
  factories_.clear();
}

}  // namespace platform
