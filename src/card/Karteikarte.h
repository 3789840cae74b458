#pragma once
// Helpers that work on a card window from outside it: the rows of the
// selector lists, filling the player-count and material-category lists,
// the width of a list's drop-down, resetting the designer to an empty
// card, removing Close from a window and arranging the four sheet windows.

#include "card/Kartenzustand.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QWidget;
class Kartenfenster;

// The selector lists whose rows are fixed; a row's index is its meaning.
enum class Auswahlliste {
  GruKat,
  Materialkategorie,  // as FuellenMaterialkategorie appends it: "", M 01 to M 15, ""
  Spieleart,
  Form,
  Ort,
  Wann,
  Character,
  Spielerzahl,
  Beteiligung,
  Anzahl,
  Spezial,
};
const QStringList& Listeneintraege(Auswahlliste liste);

// Appends rows to a list, leaving its selection and text as they were.
void AnfuegenZeilen(platform::VbComboBox* cmb, const QStringList& zeilen);

// Shows 10 rows in the window's cmbSpielerzahl, empties it (its text too)
// and fills it with the nine player counts.
void FuellenSpielerzahl(Kartenfenster& frm);
// Shows 16 rows in the window's cmbMatKat and appends its 17 rows without
// emptying it first.
void FuellenMaterialkategorie(Kartenfenster& frm);

// Scale modes of a width: twips (the windows' own) and pixels.
enum Skala { vbTwips = 1, vbPixels = 3 };
// Makes the drop-down of a combo box at least so wide. Without a
// width: the widest row's text plus 10 pixels, plus 15 more when the list
// has more than 8 rows. Without a width or a scale the scale is the
// window's (twips).
void SetzenListenbreite(QComboBox* cmb, std::optional<double> vBreite = std::nullopt,
                        std::optional<int> vSkala = std::nullopt);
// The width of the drop-down in pixels as last set (0: never set).
int Listenbreite(const QComboBox* cmb);

// One step of the reset of the designer: the control, the row it gets
// (-1: a text box), its colour, the text it gets and what of the card
// record is set afterwards. The step `optionen` sets the card-size, sheet
// and position options to False.
struct Ruecksetzschritt {
  const char* name;
  Pflichtfeld::Feld feld;
  int zeile;
  QColor farbe;
  QString text;
  std::function<void()> danach;
  bool optionen = false;
};
const QList<Ruecksetzschritt>& Ruecksetztabelle();

// Resets the card to an empty one in the designer (opening the designer
// when it is closed): every selector but the material box to its first
// row, every field to its group colour, the prompts into the editable
// selectors, "Nr." into the number box, empty title and rule text, no
// format option selected; the card counts as unchanged. A failing step is
// passed over.
void LeerenKarteikarte();

// Removes Close from a window's menu and its close box; the window can
// then no longer be closed by the user.
void EntfernenSchliessenbefehl(QWidget* fenster);

namespace Karten {
// Tiles the four sheet windows two by two in the main window's client
// area and brings windows 3, 2 and 1 to the front in turn.
void AnordnenVierKarteikarten();
}  // namespace Karten

// The card window with the number `intFenster` (0 the designer, 1 to 4 the
// sheet windows), created when it is not open; a number outside 0 to 4
// raises "Subscript out of range".
Kartenfenster& KartenfensterNr(int intFenster);
// The card window with that number when it is open, else nullptr.
Kartenfenster* GeladenesKartenfensterNr(int intFenster);

// Hides the category, material, participation, group-size and special
// marks of a card window before a card is read into it, and sets its
// pictogram lists off once more (AuffrischenAuswahlkombis) in between.
void AusblendenSymbolbilder(int intFenster);

// Sets the eight pictogram lists off once more, each on the row the card
// record holds (intForm1 to intCharacter2), so that their handlers draw
// every pictogram in the current colour set. Meanwhile the handlers
// preset no other list: no choice of the card changes, the second time
// included, and the time lists are refilled to fit the places. A list
// that cannot take its row is passed over.
void AuffrischenAuswahlkombis(Kartenfenster& frm);
