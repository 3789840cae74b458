#pragma once
// The card layout pictures "Bitmap/Karteikartenlayout0.gif" to "...7.gif":
// the card face as the card windows show it under their marks and fields,
// drawn from the same card geometry as the printed card, plain (0) and on
// the print colour of each kind of game (1 to 7).

#include <QImage>
#include <QPointF>

// The picture's size: 10620 x 7725 twips.
inline constexpr int kLayoutbildBreite = 708;
inline constexpr int kLayoutbildHoehe = 515;

// Where a point of an A6 card (millimetres from its top-left corner) lies
// on the layout picture, in pixels. The picture keeps the card's order of
// rows and columns but fits them to the places of the window's marks and
// fields: the top band to the category, material and game-type marks, the
// right-hand column to the participation, group-size and special marks.
QPointF LayoutbildPunkt(double xMm, double yMm, bool kopfband);

QImage Kartenlayoutbild(int spieleart);
