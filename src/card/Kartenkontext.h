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

#include <QString>

class Kartenfenster;

// What a card window owns beside its controls.
struct Kartenkontext {
  Karteikartensatz karte;
  QString strSpielnummerAlt;
  QString strDateiname;
  QString strKarteikartenname;
  QString strTxtDateiname;
  bool blnGeaendert = false;
  bool blnOhnePruefung = false;
  // The print format and the card layout derived from it.
  QString strPosition;
  float sngBlattBreite = 0;
  float sngBlattHoehe = 0;
  float sngAusgabegroesse = 1.0f;
  float sngAusgabefaktor = 0;
  float sngLinks = 0;
  float sngOben = 0;
  Kartenmasse Masse;
  // The record line and the game-type colour last worked out for the card.
  QString strKopfzeile;
  QString strDatenzeile;
  platform::Integer intRot = 0, intGruen = 0, intBlau = 0;
};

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
