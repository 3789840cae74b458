#include "card/Kartenkontext.h"

#include "card/Kartenfenster.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <array>
#include <utility>

namespace {

// The cards of the windows whose card is not in the globals; the entry of
// the window whose card is in the globals holds nothing of use meanwhile.
std::array<Kartenkontext, 5>& Ablage() {
  static std::array<Kartenkontext, 5> ablage;
  return ablage;
}

int& Aktiv() {
  static int aktiv = 0;
  return aktiv;
}

// Swaps the card in the globals with a card kept aside.
void Tauschen(Kartenkontext& k) {
  using std::swap;
  swap(Karte, k.karte);
  swap(strSpielnummerAlt, k.strSpielnummerAlt);
  swap(strDateiname, k.strDateiname);
  swap(strKarteikartenname, k.strKarteikartenname);
  swap(strTxtDateiname, k.strTxtDateiname);
  swap(blnGeaendert, k.blnGeaendert);
  swap(blnOhnePruefung, k.blnOhnePruefung);
  swap(strPosition, k.strPosition);
  swap(sngBlattBreite, k.sngBlattBreite);
  swap(sngBlattHoehe, k.sngBlattHoehe);
  swap(sngAusgabegroesse, k.sngAusgabegroesse);
  swap(sngAusgabefaktor, k.sngAusgabefaktor);
  swap(sngLinks, k.sngLinks);
  swap(sngOben, k.sngOben);
  swap(Masse, k.Masse);
  swap(strKopfzeile, k.strKopfzeile);
  swap(strDatenzeile, k.strDatenzeile);
  swap(intRot, k.intRot);
  swap(intGruen, k.intGruen);
  swap(intBlau, k.intBlau);
}

void Wechseln(int fensterindex) {
  if (fensterindex < 0 || fensterindex > 4) platform::raiseError(platform::err::SubscriptOutOfRange);
  int& aktiv = Aktiv();
  if (fensterindex == aktiv) return;
  // The active window's card goes to its place, the card of the window
  // entered into the globals.
  Tauschen(Ablage()[size_t(aktiv)]);
  Tauschen(Ablage()[size_t(fensterindex)]);
  aktiv = fensterindex;
}

}  // namespace

int AktivesKartenfenster() { return Aktiv(); }

void NeuerKartenkontext(int fensterindex) {
  if (fensterindex < 1 || fensterindex > 4) platform::raiseError(platform::err::SubscriptOutOfRange);
  Ablage()[size_t(fensterindex)] = Kartenkontext{};
  if (Aktiv() == fensterindex) Tauschen(Ablage()[size_t(fensterindex)]);
}

ImKartenfenster::ImKartenfenster(int fensterindex) : vorher_(Aktiv()) { Wechseln(fensterindex); }
ImKartenfenster::ImKartenfenster(const Kartenfenster& frm) : ImKartenfenster(frm.Fensterindex) {}
ImKartenfenster::~ImKartenfenster() { Wechseln(vorher_); }

void ZuruecksetzenKartenkontexte() {
  Ablage().fill(Kartenkontext{});
  Aktiv() = 0;
}
