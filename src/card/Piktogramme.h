#pragma once
// The pictograms of a card: the outer form of a game, its place, its time
// and its character, each shown as a 37 x 37 picture beside its selector and
// printed on the card.
//
// The pictures come in eight sets. Set 0 is the plain set on white; set k
// (1 to 7) shows the same pictures on the screen colour of kind of game k,
// so that a pictogram blends into a card printed with coloured background.
// Picture L + 1 of a group belongs to row L of the group's selector;
// picture 1, for the empty row 0, shows the bare ground.
//
// Each symbol is drawn by one drawing function, in dark ink on a
// transparent layer, and laid on the ground of the set asked for: the
// grounds are the screen colours of the kinds of game (Spieleartfarben), so
// a new colour is one edit there, and all sets show the same symbol.

#include <QColor>
#include <QImage>
#include <QPixmap>

enum class Piktogrammgruppe { Form, Ort, Wann, Character };

// Number of pictures in a group's list (Form 10, Ort 8, Wann 6, Character 9).
int PiktogrammAnzahl(Piktogrammgruppe gruppe);

// Ground colour of a set: white for set 0, the screen colour of kind of game
// k for set k; white for any number outside 0 to 7.
QColor Piktogrammgrund(int satz);

// Picture `bild` (1-based, as in the image lists) of a group in set `satz`:
// a 37 x 37 ARGB32 image. A picture number outside the list raises "Invalid
// procedure call", as the image list does; a set outside 0 to 7 draws on
// white. Pictures are cached: asking again costs a lookup.
QImage Piktogramm(Piktogrammgruppe gruppe, int bild, int satz);

// The same picture as a pixmap, for image controls (needs a GUI application).
QPixmap PiktogrammPixmap(Piktogrammgruppe gruppe, int bild, int satz);

// Edge length of every pictogram in pixels.
inline constexpr int kPiktogrammGroesse = 37;
