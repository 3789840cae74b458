#include "platform/textfit.h"

#include <QFontMetrics>

namespace platform {

int pixelSizeToFit(const QFont& font, const QString& text, int width, int height, int largest) {
  constexpr int kKleinste = 6;
  QFont f = font;
  int groesse = std::max(largest, kKleinste);
  for (; groesse > kKleinste; --groesse) {
    f.setPixelSize(groesse);
    const QFontMetrics m(f);
    if (m.horizontalAdvance(text) <= width && (height <= 0 || m.height() <= height)) break;
  }
  return groesse;
}

QFont fontToFit(QFont font, const QString& text, int width, int height, int largest) {
  font.setPixelSize(pixelSizeToFit(font, text, width, height, largest));
  return font;
}

}  // namespace platform
