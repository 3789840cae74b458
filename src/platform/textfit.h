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
// than the label (a file path) after a "/" or, where none helps, between
// any two characters, so that no line is wider than the label where a
// character fits in it.
QStringList wrapToWidth(const QFont& font, const QString& text, int width);

// `text` wrapped to `width` pixels (wrapToWidth), the lines joined by CR LF,
// in no more lines than `height` pixels hold where that can be. Where
// there are more, the paragraphs before the last give up lines, the one of
// the most lines first (the earliest of equals), down to one line each (a
// few where the box is narrower than " ... "): each keeps as much of its
// beginning and its end as fits around " ... ", a path whole folders where
// they lie near the cut, and no character is cut in two. The last
// paragraph (a notice's reason) always stays whole, so the text can still
// need more room than the box has: pixelSizeToFitWrapped tells the size it
// fits in.
QString fitToBox(const QFont& font, const QString& text, int width, int height);

// The largest pixel size, at most `largest`, at which a word-wrapping
// label `width` pixels wide shows all of `text` (line breaks CR LF or LF)
// within `height` pixels. Never below 6.
int pixelSizeToFitWrapped(const QFont& font, const QString& text, int width, int height, int largest);

}  // namespace platform
