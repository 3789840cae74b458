#include "platform/twips.h"

#include "platform/vbnumber.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>

namespace platform {

int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / kTwipsPerPixel)); }

QRect twipsRect(double left, double top, double width, double height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QSize twipsSize(double width, double height) { return QSize(twipsToPixels(width), twipsToPixels(height)); }

QPoint twipsPoint(double left, double top) { return QPoint(twipsToPixels(left), twipsToPixels(top)); }

static std::optional<FrameMetrics>& cachedMetrics() {
  static std::optional<FrameMetrics> m;
  return m;
}

// Measures the frame of a probe window where the platform draws real
// decorations; on platforms without them (offscreen, minimal) the
// allowances of a classic desktop are used.
static FrameMetrics measureFrame() {
  FrameMetrics m;
  const QString platformName = QGuiApplication::platformName();
  if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal") ||
      platformName.isEmpty())
    return m;
  QWidget probe;
  probe.setAttribute(Qt::WA_DontShowOnScreen, false);
  probe.resize(200, 100);
  probe.show();
  QGuiApplication::processEvents();
  const QRect frame = probe.frameGeometry();
  const QRect client = probe.geometry();
  probe.hide();
  const int left = client.left() - frame.left();
  const int right = frame.right() - client.right();
  const int top = client.top() - frame.top();
  const int bottom = frame.bottom() - client.bottom();
  // Only trust a frame that looks like one: the window manager may not have
  // decorated the probe yet, or there may be no window manager at all.
  if (left > 0 && left == right && bottom > 0 && top > bottom && top < 80) {
    m.cxFrame = left;
    m.cyFrame = bottom;
    m.cyCaption = top - bottom;
  }
  return m;
}

FrameMetrics frameMetrics() {
  auto& m = cachedMetrics();
  if (!m) m = measureFrame();
  return *m;
}

void setFrameMetrics(const FrameMetrics& metrics) { cachedMetrics() = metrics; }
void forgetFrameMetrics() { cachedMetrics().reset(); }

int GetSystemMetrics(int index) {
  const FrameMetrics m = frameMetrics();
  switch (index) {
    case SM_CYCAPTION: return m.cyCaption;
    case SM_CXFRAME: return m.cxFrame;
    case SM_CYFRAME: return m.cyFrame;
    default: return 0;
  }
}

void placeTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(twipsRect(left, top, width, height));
}

}  // namespace platform
