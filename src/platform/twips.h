#pragma once
// Window geometry in twips: 15 twips to a pixel on a screen of 96 dots per
// inch, and the frame allowances that a sizable window adds to its client
// area.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// The screen scale as the forms runtime reports it.
inline int TwipsPerPixelX() { return kTwipsPerPixel; }
inline int TwipsPerPixelY() { return kTwipsPerPixel; }

// Twips to pixels, rounded half to even.
int twipsToPixels(double twips);
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
QRect twipsRect(double left, double top, double width, double height);
QSize twipsSize(double width, double height);
QPoint twipsPoint(double left, double top);

// The system metrics that stand for the window frame, in pixels:
// SM_CXFRAME (32), SM_CYFRAME (33) and SM_CYCAPTION (4).
struct FrameMetrics {
  int cxFrame = 4;
  int cyFrame = 4;
  int cyCaption = 19;
};

// Read once, from the window frame that the desktop puts around a
// top-level window where one is known, and fixed values otherwise; every
// later call answers the same.
FrameMetrics frameMetrics();
// Lets a test fix the values.
void setFrameMetrics(const FrameMetrics& m);
// Forgets them: the next call reads them again, as at start.
void forgetFrameMetrics();

enum SystemMetric { SM_CYCAPTION = 4, SM_CXFRAME = 32, SM_CYFRAME = 33 };
int GetSystemMetrics(int index);

// Places a widget by a twips rectangle in its parent's client area.
void placeTwips(QWidget* w, double left, double top, double width, double height);

}  // namespace platform
