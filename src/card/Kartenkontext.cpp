#include "card/Kartenkontext.h"

#include "card/Kartenfenster.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <array>
#include <utility>

namespace {

// The cards of the windows whose card is not in the globals; the entry of
// the window in the globals is left empty meanwhile.
std::array<Kartenkontext, 5>& Ablage() {
  static std::array<Kartenkontext, 5> ablage;
  return ablage;
}

int& Aktiv() {
  static int aktiv = 0;
  return aktiv;
}

void Sichern(Kartenkontext& k) {
  k.karte = std::move(Karte);
  k.strSpielnummerAlt = std::move(strSpielnummerAlt);
  k.strDateiname = std::move(strDateiname);
  k.strKarteikartenname = std::move(strKarteikartenname);
  k.strTxtDateiname = std::move(strTxtDateiname);
  k.blnGeaendert = blnGeaendert;
  k.blnOhnePruefung = blnOhnePruefung;
  k.strPosition = std::move(strPosition);
  k.sngBlattBreite = sngBlattBreite;
  k.sngBlattHoehe = sngBlattHoehe;
  k.sngAusgabegroesse = sngAusgabegroesse;
  k.sngAusgabefaktor = sngAusgabefaktor;
  k.sngLinks = sngLinks;
  k.sngOben = sngOben;
  k.Masse = Masse;
  k.strKopfzeile = std::move(strKopfzeile);
  k.strDatenzeile = std::move(strDatenzeile);
  k.intRot = intRot;
  k.intGruen = intGruen;
  k.intBlau = intBlau;
}

void Einsetzen(Kartenkontext&& k) {
  Karte = std::move(k.karte);
  strSpielnummerAlt = std::move(k.strSpielnummerAlt);
  strDateiname = std::move(k.strDateiname);
  strKarteikartenname = std::move(k.strKarteikartenname);
  strTxtDateiname = std::move(k.strTxtDateiname);
  blnGeaendert = k.blnGeaendert;
  blnOhnePruefung = k.blnOhnePruefung;
  strPosition = std::move(k.strPosition);
  sngBlattBreite = k.sngBlattBreite;
  sngBlattHoehe = k.sngBlattHoehe;
  sngAusgabegroesse = k.sngAusgabegroesse;
  sngAusgabefaktor = k.sngAusgabefaktor;
  sngLinks = k.sngLinks;
  sngOben = k.sngOben;
  Masse = k.Masse;
  strKopfzeile = std::move(k.strKopfzeile);
  strDatenzeile = std::move(k.strDatenzeile);
  intRot = k.intRot;
  intGruen = k.intGruen;
  intBlau = k.intBlau;
  k = Kartenkontext{};
}

void Wechseln(int fensterindex) {
  if (fensterindex < 0 || fensterindex > 4) platform::raiseError(platform::err::SubscriptOutOfRange);
  int& aktiv = Aktiv();
  if (fensterindex == aktiv) return;
  Sichern(Ablage()[size_t(aktiv)]);
  Einsetzen(std::move(Ablage()[size_t(fensterindex)]));
  aktiv = fensterindex;
}

}  // namespace

int AktivesKartenfenster() { return Aktiv(); }

void NeuerKartenkontext(int fensterindex) {
  if (fensterindex < 1 || fensterindex > 4) platform::raiseError(platform::err::SubscriptOutOfRange);
  if (Aktiv() == fensterindex) Einsetzen(Kartenkontext{});
  else Ablage()[size_t(fensterindex)] = Kartenkontext{};
}

ImKartenfenster::ImKartenfenster(int fensterindex) : vorher_(Aktiv()) { Wechseln(fensterindex); }
ImKartenfenster::ImKartenfenster(const Kartenfenster& frm) : ImKartenfenster(frm.Fensterindex) {}
ImKartenfenster::~ImKartenfenster() { Wechseln(vorher_); }

bool IstGeaendert(int fensterindex) {
  if (fensterindex == Aktiv()) return blnGeaendert;
  if (fensterindex < 0 || fensterindex > 4) return false;
  return Ablage()[size_t(fensterindex)].blnGeaendert;
}
