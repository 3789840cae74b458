#pragma once
// Fitting a text into the room the original gave it: the free fonts that
// stand in for the original's run wider, so where a text does not fit its
// box in the size asked for, a smaller size is chosen, never a wider box.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// A text and the width in pixels it has to fit into.
struct TextRoom {
  QString text;
  int width = 0;
};

// The largest pixel size, at most `largest`, at which every text in `font`
// (its family, weight and style) is no wider than its room and its line no
// higher than `height` pixels (0: any height). Never below 6. Controls that
// show their texts in one size take this one.
int pixelSizeToFitAll(const QFont& font, const QList<TextRoom>& texts, int height, int largest);

// The same for one text.
int pixelSizeToFit(const QFont& font, const QString& text, int width, int height, int largest);

// The font with that pixel size.
QFont fontToFit(QFont font, const QString& text, int width, int height, int largest);

// The lines in which a word-wrapping label `width` pixels wide shows `text`
// (line breaks CR LF or LF) in `font`: broken at blanks, and a word wider
// than the label (a file path) after a "/" or, where none helps, anywhere,
// so that no line is wider than the label.
QStringList wrapToWidth(const QFont& font, const QString& text, int width);

// `text` wrapped to `width` pixels (wrapToWidth), the lines joined by CR LF,
// in no more lines than `height` pixels hold. Where there are more,
// paragraphs give up characters out of their middles for " ... ", a line
// at a time, so that each keeps its beginning and its end: those before
// the last first (the one of the most lines, the earliest of equals), the
// last one (a notice's reason) only when they are down to one line each.
// Where all are down to one line, the first lines stay and the last one
// follows them after " ... ".
QString fitToBox(const QFont& font, const QString& text, int width, int height);

}  // namespace platform
