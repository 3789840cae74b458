#pragma once
// The card layout picture of a card window and the tint of its print
// options: layout picture n ("Bitmap/Karteikartenlayout<n>.gif" in the
// program folder; n = 0 without coloured background, else the game type)
// and the panel colour of the game type on the background box and the
// print-option panel.

#include <QColor>

class Kartenfenster;

// The background colour of the designer window (the window's default).
QColor Fensterhintergrund();

// Loads the layout picture into the window's imgKarteikarte and colours
// chkHintergrund and the print-option panel. A picture that cannot be
// loaded raises error 53 before anything is changed; a panel
// control the window lacks is passed over.
void SetzenKartenlayout(Kartenfenster& frm);
