#include "card/Kartenkontext.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <array>
#include <type_traits>
#include <utility>

namespace {

// A card window's own values while its card is not in the globals.
struct Kartenkontext {
#define KARTENKONTEXT_FELD(global, start) std::remove_cvref_t<decltype(::global)> global = start;
  KARTENFENSTER_EIGENTUM(KARTENKONTEXT_FELD)
#undef KARTENKONTEXT_FELD
};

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
#define KARTENKONTEXT_TAUSCHEN(global, start) swap(::global, k.global);
  KARTENFENSTER_EIGENTUM(KARTENKONTEXT_TAUSCHEN)
#undef KARTENKONTEXT_TAUSCHEN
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
