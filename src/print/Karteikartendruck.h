#pragma once
// Card printing: a filled card of a card window and a blank draft card,
// drawn on the printer in millimetres from the card's top-left corner, and
// the two print jobs that place one, two or four cards on a sheet.
//
// A job prints one sheet: it sets the printer's orientation and the sheet
// flag intBlattende (1 while more cards of the sheet follow, 2 for the last
// card), and the drawing of the last card ends the document.

#include "platform/vbnumber.h"

#include <QString>
#include <array>

class Kartenfenster;
class QWidget;

// 1 while further cards of the sheet follow, 2 for the last card.
inline platform::Integer intBlattende = 0;
// The gap a on each side of the sheet's centre lines, in mm: 2 x the tick
// of the printed window's gap box.
inline platform::Integer intAbstand = 0;

// Draws the filled card of a card window with its top-left corner at
// (sngLinks, sngOben): background, corner marks, grid, the shown marks,
// the eight pictograms, title, rows, number and the word-wrapped rule
// text, all from the window's own controls. intSpieleart 1 to 7 colours
// the background (and the shared colour intRot/intGruen/intBlau) with that
// game type's print colour; 0 is a card without game type: no background,
// and the shared colour becomes white; any other value keeps the shared
// colour. The background is drawn only while the window's background box
// is ticked; intRand 0 lets it reach 1 mm beyond the card, 1 makes it
// cover the card exactly. The designer's lamination box chooses the
// laminated layout. A failing step is passed over.
void ZeichnenKarteikarte(Kartenfenster& frm, float sngOben, float sngLinks, platform::Integer intSpieleart,
                         platform::Integer intRand);

// Draws a blank card for drafting a game by hand, with its top-left corner
// at (sngLinks, sngOben), and above it a name the user is asked for
// (except for an A5 card on an A4 portrait sheet). It takes its options
// from the designer window. A failing step is passed over.
void ZeichnenSpielentwurf(float sngOben, float sngLinks);

namespace Karteikartendruck {

// The print commands: intArt 1 prints the filled card of the window (in
// the colour of the window's own game type), any other value blank draft
// cards, at the sheet position chosen in the designer, on paper of the
// sheet chosen. A run-time error of the job is reported, not passed on; a
// printer that refuses the document is reported too. A print command
// given while a job is drawing does nothing.
void DruckenKarteikarte(platform::Integer& intArt, QWidget& frm);
// Prints the cards of the four sheet windows on one A4 landscape sheet.
void DruckenVierKarteikarten();

// The jobs themselves, on the given windows; errors reach the caller.
void DruckenKarteikarteAuftrag(platform::Integer intArt, Kartenfenster& frm);
// fenster: the sheet windows 1 to 4, in this order.
void DruckenVierKarteikartenAuftrag(const std::array<Kartenfenster*, 4>& fenster);

}  // namespace Karteikartendruck
