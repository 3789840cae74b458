#pragma once
// Fitting a text into the room the original gave it: the free fonts that
// stand in for the original's run wider, so where a text does not fit its
// box in the size asked for, a smaller size is chosen, never a wider box.

#include <QFont>
#include <QString>

namespace platform {

// The largest pixel size, at most `largest`, at which `text` in `font`
// (its family, weight and style) is no wider than `width` pixels and its
// line no higher than `height` pixels (0: any height). Never below 6.
int pixelSizeToFit(const QFont& font, const QString& text, int width, int height, int largest);

// The font with that pixel size.
QFont fontToFit(QFont font, const QString& text, int width, int height, int largest);

}  // namespace platform
