/*
 * Works out the relative luminance and contrast of colours, picks from them the grey for disabled
 * captions, and gives one shared proxy style whose drawItemText draws a disabled caption as a
 * white copy, one pixel right and down, under that grey. The grey is chosen anew on each paint
 * from the palette's window colour.
 */
#include "platform/disabledlook.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Undoes the sRGB curve, taking a channel from 0 to 1 to linear light; for example 0.5 gives about
// 0.214.
double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The application's style, with disabled captions drawn etched.
class EtchedDisabledText : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override {
    if (enabled) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
      return;
    }
    const QPalette::ColorRole role = textRole == QPalette::NoRole ? QPalette::WindowText : textRole;
    QPalette etched = palette;
    etched.setColor(palette.currentColorGroup(), role, Qt::white);
    // The white copy is drawn first so that the grey lies over it. Both are passed as enabled so
    // the base style draws them in the colour set here.
    QProxyStyle::drawItemText(painter, rect.translated(1, 1), flags, etched, true, text, role);
    etched.setColor(palette.currentColorGroup(), role, disabledTextColour(palette.color(QPalette::Window)));
    QProxyStyle::drawItemText(painter, rect, flags, etched, true, text, role);
  }
};

QStyle* etchedStyle() {
  static QPointer<EtchedDisabledText> style;
  if (!style) {
    style = new EtchedDisabledText;
    // The application owns the style and deletes it. QPointer then reads null, and the next call
    // makes a new style.
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  const QColor c = colour.toRgb();
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor disabledTextColour(const QColor& face) {
  // The search runs from 128 towards black, and the first grey with 3.2 : 1 is returned. On white,
  // grey 128 has luminance 0.216 and a ratio of 1.05 / 0.266 ≈ 3.95, so it stays.
  for (int grey = kButtonShadow.red(); grey >= 0; --grey) {
    const QColor text(grey, grey, grey);
    if (contrastRatio(text, face) >= kDisabledGreyContrast) return text;
  }
  return kButtonShadow;
}

void etchDisabledText(QWidget* control) { control->setStyle(etchedStyle()); }

}  // namespace platform
