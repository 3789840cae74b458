// The rules behind the designer's selectors, without a window: what a row
// of a mark list does, the material suggestions, the time lists of a place
// and the player-count list after the first form.
#include "card/Auswahlregeln.h"
#include "card/Karteikarte.h"

#include <gtest/gtest.h>

namespace {

using Stand = Markenstand<9>;
using Feld = std::array<platform::Integer, 9>;

// "c1 v2": the conditional mark of group 1 and the full mark of group 2.
Stand Marken(std::initializer_list<int> elemente) {
  // Value-initialised, so every element starts false and only the listed ones turn true; element 0
  // is never set by the cases below.
  Stand s{};
  for (int e : elemente) s[static_cast<std::size_t>(e)] = true;
  return s;
}

}  // namespace

// Rows run in threes per group, conditional mark, full mark, separator, so row 1 marks element 1,
// row 2 element 2, row 4 element 3, row 10 element 7 and row 11 element 8, while rows 3 and 9 only
// separate groups.
TEST(Auswahlregeln, GroupMarkRowsToggleOneMarkPerGroup) {
  const struct {
    const char* fall;
    std::initializer_list<int> vorher;  // elements shown (and 1 in the array) before
    int zeile;
    std::initializer_list<int> nachher;
  } faelle[] = {
      {"conditional mark of group 1 set", {}, 1, {1}},
      {"the same row again takes it away", {1}, 1, {}},
      {"full mark replaces the conditional one", {1}, 2, {2}},
      {"conditional mark replaces the full one", {4}, 4, {3}},
      {"other groups stay", {2, 5}, 11, {2, 5, 8}},
      {"last group's conditional mark", {}, 10, {7}},
      {"separator changes nothing", {2, 7}, 3, {2, 7}},
      {"separator 9", {2}, 9, {2}},
      {"row 0 clears all", {1, 4, 6, 8}, 0, {}},
      {"no row chosen", {3}, -1, {3}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Shown marks and array start in step, so each case checks that the pick keeps both in step
    // too.
    Stand s = Marken(f.vorher);
    Feld feld{};
    feld[0] = 7;  // element 0 carries no mark and stays
    for (int e : f.vorher) feld[static_cast<std::size_t>(e)] = 1;
    WaehlenGruppenmarke(s, feld, f.zeile);
    EXPECT_EQ(s, Marken(f.nachher));
    // The expected array is built from the after list alone, so any stray write to another
    // element, element 0 included, fails the comparison.
    Feld erwartet{};
    erwartet[0] = 7;
    for (int e : f.nachher) erwartet[static_cast<std::size_t>(e)] = 1;
    EXPECT_EQ(feld, erwartet);
  }
  // Rows and elements belong together both ways.
  for (int e = 1; e <= 8; ++e) {
    // Round trip for each mark element: element 3 gives row 4, and row 4 reads back as a mark of
    // element 3; element 0 has no row and gives -1.
    const Gruppenzeile z = GruppenzeileDerZeile(ZeileDesElements(e));
    EXPECT_EQ(z.art, Gruppenzeile::Marke);
    EXPECT_EQ(z.element(), e);
  }
  EXPECT_EQ(ZeileDesElements(0), -1);
}

TEST(Auswahlregeln, SingleMarkRows) {
  // The last argument is the number of mark rows: rows 1 and 2 toggle the mark of their own
  // element, row 3 lies beyond it and changes nothing, row 0 clears every mark.
  Markenstand<3> s{};
  std::array<platform::Integer, 3> feld{};
  WaehlenEinzelmarke(s, feld, 2, 2);
  WaehlenEinzelmarke(s, feld, 1, 2);
  EXPECT_EQ(s, (Markenstand<3>{false, true, true}));
  EXPECT_EQ(feld, (std::array<platform::Integer, 3>{0, 1, 1}));
  WaehlenEinzelmarke(s, feld, 1, 2);  // again: off
  EXPECT_EQ(feld, (std::array<platform::Integer, 3>{0, 0, 1}));
  WaehlenEinzelmarke(s, feld, 3, 2);  // beyond the marks: nothing
  EXPECT_EQ(feld, (std::array<platform::Integer, 3>{0, 0, 1}));
  WaehlenEinzelmarke(s, feld, 0, 2);
  EXPECT_EQ(s, (Markenstand<3>{}));
  EXPECT_EQ(feld, (std::array<platform::Integer, 3>{}));
}

TEST(Auswahlregeln, MaterialSuggestionsByCategory) {
  const struct {
    int kategorie;
    int zeilen;  // 0: no list
    const char* erste;
    const char* letzte;
  } tabelle[] = {
      {1, 5, "", "pro Mannschaft 1 Luftballon"},
      {2, 13, "", "pro Mannschaft 1 Tennisball"},
      {3, 10, "", "pro Mannschaft 1 Zeitungsblatt"},
      {4, 8, "", "pro Mannschaft 1 Bierdeckel"},
      {5, 0, "", ""},
      {6, 0, "", ""},
      {7, 28, "", "pro Mannschaft 5 Kronkorken"},
      {8, 12, "", "pro Mannschaft 10 Knöpfe"},
      {9, 11, "", "pro Mannschaft 10 Murmeln"},
      {10, 11, "", "pro Mitspieler 5 Steine"},
      {11, 0, "", ""},
      {12, 5, "", "2 Kartensortimente A-Z"},
      {13, 0, "", ""},
      {14, 2, "", "1 Tüte einzeln verpackte Bonbons"},
      {15, 2, "-", ""},
  };
  // The sum catches a row added or dropped in any list even where its first and last rows still
  // match; 107 is the total of the table's row counts.
  int alle = 0;
  for (const auto& t : tabelle) {
    SCOPED_TRACE(t.kategorie);
    const Materialvorschlaege* v = MaterialvorschlaegeFuer(t.kategorie);
    // A count of 0 marks a category without suggestions, so only the null pointer is checked.
    if (t.zeilen == 0) {
      EXPECT_EQ(v, nullptr);
      continue;
    }
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->zeilen.size(), t.zeilen);
    EXPECT_EQ(v->zeilen.first(), QString::fromUtf8(t.erste));
    EXPECT_EQ(v->zeilen.last(), QString::fromUtf8(t.letzte));
    // Only category 7 brings its own list height, here 28 for its 28 rows, and only category 15 a
    // fixed text, "-".
    EXPECT_EQ(v->listenhoehe.has_value(), t.kategorie == 7);
    EXPECT_EQ(v->text.has_value(), t.kategorie == 15);
    alle += t.zeilen;
  }
  EXPECT_EQ(alle, 107);
  EXPECT_EQ(MaterialvorschlaegeFuer(0), nullptr);
  EXPECT_EQ(MaterialvorschlaegeFuer(16), nullptr);

  const Materialvorschlaege& korken = *MaterialvorschlaegeFuer(7);
  EXPECT_EQ(korken.listenhoehe, 28);
  EXPECT_EQ(korken.zeilen.mid(1, 5), (QStringList{"1 Korken", "3 Korken", "5 Korken", "10 Korken",
                                                   "pro Mitspieler 1 Korken"}));
  // The empty row sits between the two kinds inside category 7's list, so the crown caps start at
  // row 14.
  EXPECT_EQ(korken.zeilen[13], "") << "an empty row between corks and crown caps";
  EXPECT_EQ(korken.zeilen[14], "1 Kronkorken");
  EXPECT_EQ(MaterialvorschlaegeFuer(8)->zeilen[4], QString::fromUtf8("pro Mitspieler 1 Knopf"));
  EXPECT_EQ(MaterialvorschlaegeFuer(10)->zeilen[4], "6 Steine");
  EXPECT_EQ(MaterialvorschlaegeFuer(15)->text, "-");
  // The category is padded to two digits: 3 gives "M 03-", 15 gives "M 15-".
  EXPECT_EQ(Nummernpraefix(3), "M 03-");
  EXPECT_EQ(Nummernpraefix(15), "M 15-");
}

TEST(Auswahlregeln, TimeListsOfThePlaces) {
  const QString leer;
  EXPECT_EQ(Zeitzeilen(Zeitliste::Alle), Listeneintraege(Auswahlliste::Wann));
  // The place lists have seven rows each, blank where a time does not fit, so an index picks the
  // same row in either list; the preset is row 3 indoors and row 1 outdoors.
  EXPECT_EQ(Zeitzeilen(Zeitliste::Drinnen),
            (QStringList{leer, leer, leer, "im hellen Raum", "im dunklen Raum", "mit verbundenen Augen", leer}));
  EXPECT_EQ(Zeitzeilen(Zeitliste::Draussen),
            (QStringList{leer, "am hellen Tag", "Nachts", leer, leer, "mit verbundenen Augen", leer}));
  EXPECT_EQ(Zeitvorgabe(Zeitliste::Drinnen), 3);
  EXPECT_EQ(Zeitvorgabe(Zeitliste::Draussen), 1);
  // "Haus" and "großer Raum" are indoors; every other row, none and the
  // empty last row included, out of doors.
  for (int ort = -1; ort <= 8; ++ort)
    EXPECT_EQ(ZeitlisteFuer(ort), ort == 1 || ort == 7 ? Zeitliste::Drinnen : Zeitliste::Draussen) << ort;
}

TEST(Auswahlregeln, PlayerCountListAfterTheFirstForm) {
  const QStringList standard = Listeneintraege(Auswahlliste::Spielerzahl);
  EXPECT_EQ(Spielerzahlliste(0), standard);
  EXPECT_EQ(Spielerzahlliste(kEinzelwettkampf), standard);
  const QStringList gruppe = Spielerzahlliste(kGruppenwettkampf);
  // The group-competition list blanks its first three rows rather than dropping them, so a stored
  // count index still points at the same text.
  EXPECT_EQ(gruppe.mid(0, 3), (QStringList{"", "", ""}));
  EXPECT_EQ(gruppe.mid(3), standard.mid(3)) << "every count keeps its row";
}
