#pragma once
// Each card window owns its card: the designer (window 0) and the four
// sheet windows (1 to 4) each have their own card record, current file
// names, changed flag and print format. The program's card globals hold
// the card of one window at a time: the designer's while no sheet window's
// code runs, a sheet window's while its handlers, its Load and Unload, a
// card load into it or its print run. Code that works on a card window
// enters it for that time; what it does to the globals stays that
// window's, and the window it came from finds its card as it left it.

#include "card/Karteikartensatz.h"
#include "platform/vbnumber.h"
#include "print/Kartenmasse.h"

class Kartenfenster;

// What a card window owns beside its controls, listed once: each entry
// names the global that holds it for the window whose card is in the
// globals, and the value a new sheet window starts with. The copies kept
// aside for the other windows and their swap are made from this list, so
// whatever is added here is kept and swapped too.
#define KARTENFENSTER_EIGENTUM(X)                                             \
  X(Karte, {})              /* the card record */                             \
  X(KarteOhneAenderung, {}) /* the card as created, opened or saved */       \
  X(strSpielnummerAlt, {})                                                    \
  X(strDateiname, {})                                                         \
  X(strKarteikartenname, {})                                                  \
  X(strTxtDateiname, {})                                                      \
  X(blnGeaendert, false)                                                      \
  X(blnOhnePruefung, false)                                                   \
  /* the print format and the card layout derived from it */                  \
  X(strPosition, {})                                                          \
  X(sngBlattBreite, 0)                                                        \
  X(sngBlattHoehe, 0)                                                         \
  X(sngAusgabegroesse, 1.0f)                                                  \
  X(sngAusgabefaktor, 0)                                                      \
  X(sngLinks, 0)                                                              \
  X(sngOben, 0)                                                               \
  X(Masse, {})                                                                \
  /* the record line and the game-type colour last worked out for the card */ \
  X(strKopfzeile, {})                                                         \
  X(strDatenzeile, {})                                                        \
  X(intRot, 0)                                                                \
  X(intGruen, 0)                                                              \
  X(intBlau, 0)

// The number of the card window whose card the globals hold now.
int AktivesKartenfenster();

// Gives card window k (1 to 4) a new, empty card: called by its Load.
void NeuerKartenkontext(int fensterindex);

// The cards kept aside as at start: every window's empty, the designer's
// in the globals. The globals themselves keep what they hold.
void ZuruecksetzenKartenkontexte();

// While it lives, the globals hold the card of window `fensterindex`;
// entered windows nest.
class ImKartenfenster {
 public:
  explicit ImKartenfenster(int fensterindex);
  explicit ImKartenfenster(const Kartenfenster& frm);
  ~ImKartenfenster();
  ImKartenfenster(const ImKartenfenster&) = delete;
  ImKartenfenster& operator=(const ImKartenfenster&) = delete;

 private:
  int vorher_;
};
