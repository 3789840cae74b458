#pragma once
// What the filled card and the blank draft card draw alike: the 82 lines
// of a card's frame and grid, and the print colour of a game type.

#include "platform/vbnumber.h"

class Kartenfenster;
class QColor;
struct Kartenmasse;

// Draws the lines of the card laid out in m, whose left edge is X, all
// solid and black, each on its own (a failing line is passed over): the
// eight corner marks, the vertical grid of the top mark band, the
// horizontal grid of the right mark column and the heavy title box and
// row rules. With a window, the shown marks of each group are painted
// right after that group's lines.
void ZeichnenKartenraster(const Kartenmasse& m, float X, const Kartenfenster* frm);

// The print colour of game type 1 to 7 into intRot, intGruen, intBlau;
// true when the type has one. Any other type leaves them and gives false.
bool SetzenDruckfarbe(platform::Integer intSpieleart);
