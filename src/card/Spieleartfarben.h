#pragma once
// The colours of the seven kinds of game (index 0: none chosen): the
// screen colour of the pictogram boxes (also the print colour of the
// coloured card background for kinds 1 to 7), the colour of the game-type
// mark, the colour of the print-option panel and the colour of the search
// window's game list.

#include <QColor>
#include <optional>

struct Spieleartfarbe {
  QColor bildschirm;                // pictogram boxes; white for 0
  std::optional<QColor> druck;      // coloured card background; none for 0
  std::optional<QColor> marke;      // game-type mark on the card; none for 0
  std::optional<QColor> feld;       // print-option panel; none for 0: the window's own background
  QColor suchliste;                 // the search window's game list
};

inline constexpr int kSpielearten = 8;  // 0 to 7

// The colours of a kind of game 0 to 7; nullptr for any other value.
const Spieleartfarbe* Spieleartfarben(int spieleart);

// Puts the screen colour of intSpieleart into intRot, intGruen, intBlau;
// a kind outside 0 to 7 leaves them as they are.
void SetzenSpieleartfarbe();
