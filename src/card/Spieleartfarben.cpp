/*
 * Keeps one fixed colour row for each kind of game and copies the screen colour of the current
 * kind into the shared colour variables. Row k belongs to kind k. Row 0 has only a screen colour
 * and a search-list colour; its print, mark and panel colours are empty.
 */
#include "card/Spieleartfarben.h"

#include "card/Karteikartensatz.h"
#include "shared/Variablen.h"

#include <array>

const Spieleartfarbe* Spieleartfarben(int spieleart) {
  // The function-local static is built on the first call and shared by every later call. Row order
  // is kind order, so adding a kind means adding a row at its index and raising kSpielearten.
  static const std::array<Spieleartfarbe, kSpielearten> tabelle = {{
      {QColor(255, 255, 255), std::nullopt, std::nullopt, std::nullopt, QColor(247, 247, 247)},
      {QColor(255, 159, 159), QColor(255, 159, 159), QColor(255, 0, 0), QColor(225, 189, 178), QColor(255, 191, 191)},
      {QColor(255, 255, 159), QColor(255, 255, 159), QColor(255, 255, 0), QColor(229, 226, 187), QColor(255, 255, 191)},
      {QColor(191, 255, 255), QColor(191, 255, 255), QColor(0, 192, 192), QColor(183, 210, 210), QColor(191, 255, 255)},
      {QColor(207, 207, 255), QColor(207, 207, 255), QColor(0, 0, 255), QColor(183, 181, 210), QColor(191, 191, 255)},
      {QColor(255, 207, 111), QColor(255, 207, 111), QColor(255, 128, 0), QColor(233, 213, 178), QColor(255, 223, 191)},
      {QColor(191, 255, 191), QColor(191, 255, 191), QColor(0, 255, 0), QColor(196, 222, 179), QColor(191, 255, 191)},
      {QColor(191, 191, 191), QColor(191, 191, 191), QColor(128, 128, 128), QColor(196, 192, 184), QColor(196, 192, 184)},
  }};
  // Any kind outside 0 to kSpielearten - 1 gives nullptr instead of reading past the table, so
  // each caller has to check the result.
  if (spieleart < 0 || spieleart >= kSpielearten) return nullptr;
  return &tabelle[static_cast<size_t>(spieleart)];
}

void SetzenSpieleartfarbe() {
  // Reads the kind from the shared intSpieleart. For kind 1 the screen colour is (255, 159, 159),
  // so intRot becomes 255 and intGruen and intBlau become 159.
  const Spieleartfarbe* f = Spieleartfarben(intSpieleart);
  // An unknown kind leaves intRot, intGruen and intBlau as they were, so the colour of the last
  // valid kind stays in use.
  if (!f) return;
  intRot = static_cast<Integer>(f->bildschirm.red());
  intGruen = static_cast<Integer>(f->bildschirm.green());
  intBlau = static_cast<Integer>(f->bildschirm.blue());
}
