/*
 * Turns the designer's classification selectors into rules. The plain mark rules work on arrays of
 * shown flags and record fields. Their picture versions read the flags from the mark labels, apply
 * the same rule, then show or hide the labels to match. Rows of the participation and group-size
 * lists map to mark elements and back by arithmetic on threes. Player-count rules and material
 * suggestions are static tables built on first use and looked up by text or category. The eight
 * pictogram lists tie each combo box to a global card field and its pictures, and drawing and
 * picking run as ResumeNext steps so one failing step does not stop the rest.
 */
#include "card/Auswahlregeln.h"

#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "games/Datensatz.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QLabel>
#include <algorithm>

using namespace platform;

// --- Mark lists --------------------------------------------------------------

void WaehlenEinzelmarke(std::span<bool> sichtbar, std::span<Integer> feld, int zeile, int anzahl) {
  // Clamps anzahl to the last index both spans have, so neither span is indexed past its end: with
  // anzahl 16, 17 shown flags and 16 fields, anzahl becomes 15 and mark 16 is left alone.
  anzahl = std::min({anzahl, static_cast<int>(sichtbar.size()) - 1, static_cast<int>(feld.size()) - 1});
  if (zeile == 0) {
    // Element 0 is never cleared; the loop starts at 1.
    for (int i = 1; i <= anzahl; ++i) {
      sichtbar[static_cast<std::size_t>(i)] = false;
      feld[static_cast<std::size_t>(i)] = 0;
    }
  } else if (zeile >= 1 && zeile <= anzahl) {
    const auto k = static_cast<std::size_t>(zeile);
    // The field follows the new shown state, so a second pick of the same row undoes the first:
    // the mark hides again and element k goes back to 0.
    sichtbar[k] = !sichtbar[k];
    feld[k] = sichtbar[k] ? 1 : 0;
  }
}

void SetzenEinzelmarke(std::span<bool> sichtbar, std::span<Integer> feld, int zeile, int anzahl) {
  anzahl = std::min({anzahl, static_cast<int>(sichtbar.size()) - 1, static_cast<int>(feld.size()) - 1});
  if (zeile == 0) {
    // Row 0 clears exactly as in the switching rule, so both rules agree on the empty row.
    WaehlenEinzelmarke(sichtbar, feld, 0, anzahl);
  } else if (zeile >= 1 && zeile <= anzahl) {
    sichtbar[static_cast<std::size_t>(zeile)] = true;
    feld[static_cast<std::size_t>(zeile)] = 1;
  }
}

namespace {

// The single marks 1 to anzahl as they show, and back.
Markenstand<17> Gezeigt(const QVector<QLabel*>& bilder, int anzahl) {
  Markenstand<17> s{};
  // Only marks 1 to 16 fit the 17 flags, and flag 0 stays false. Each read goes through
  // Markenbild, so a missing picture raises before any field changes.
  for (int k = 1; k <= anzahl && k < 17; ++k) s[static_cast<std::size_t>(k)] = !Markenbild(bilder, k)->isHidden();
  return s;
}
void Zeigen(const QVector<QLabel*>& bilder, const Markenstand<17>& s, int anzahl) {
  // Every mark 1 to min(anzahl, 16) is written, changed or not, so the pictures end up matching
  // the flags the rule left.
  for (int k = 1; k <= anzahl && k < 17; ++k) Markenbild(bilder, k)->setVisible(s[static_cast<std::size_t>(k)]);
}

QLabel* Gruppenbild(const QVector<QLabel*>& hell, const QVector<QLabel*>& voll, int element) {
  // Odd elements are conditional marks in `hell`, even ones full marks in `voll`: element 5 gives
  // hell(3), element 6 gives voll(3).
  return element % 2 == 1 ? Markenbild(hell, (element + 1) / 2) : Markenbild(voll, element / 2);
}

}  // namespace

void WaehlenEinzelmarke(const QVector<QLabel*>& bilder, std::span<Integer> feld, int zeile, int anzahl) {
  Markenstand<17> s = Gezeigt(bilder, anzahl);
  // The span is cut to min(anzahl, 16) + 1 flags, so the inner clamp is bound only by feld. For 15
  // material categories it passes 16 flags.
  WaehlenEinzelmarke(std::span<bool>(s).first(static_cast<std::size_t>(std::min(anzahl, 16) + 1)), feld, zeile, anzahl);
  Zeigen(bilder, s, anzahl);
}

void SetzenEinzelmarke(const QVector<QLabel*>& bilder, std::span<Integer> feld, int zeile, int anzahl) {
  Markenstand<17> s = Gezeigt(bilder, anzahl);
  // Same read, apply and write-back order as the switching version; the fields change inside the
  // rule, the pictures only after it.
  SetzenEinzelmarke(std::span<bool>(s).first(static_cast<std::size_t>(std::min(anzahl, 16) + 1)), feld, zeile, anzahl);
  Zeigen(bilder, s, anzahl);
}

void WaehlenGruppenmarke(const QVector<QLabel*>& hell, const QVector<QLabel*>& voll, std::array<Integer, 9>& feld,
                         int zeile) {
  Markenstand<9> s{};
  // All eight pictures are read before the rule runs, so one missing picture raises before any
  // mark or field changes.
  for (int e = 1; e <= 8; ++e) s[static_cast<std::size_t>(e)] = !Gruppenbild(hell, voll, e)->isHidden();
  WaehlenGruppenmarke(s, feld, zeile);
  for (int e = 1; e <= 8; ++e) Gruppenbild(hell, voll, e)->setVisible(s[static_cast<std::size_t>(e)]);
}

Gruppenzeile GruppenzeileDerZeile(int zeile) {
  if (zeile == 0) return {Gruppenzeile::Leeren};
  if (zeile < 1 || zeile > 11) return {};
  // Rows come in threes per group: remainder 1 is the conditional mark, 2 the full mark, 0 a
  // separator. Row 7 gives 7 % 3 = 1 and group (7 + 2) / 3 = 3, conditional, element 5. Row 11
  // gives remainder 2 and group 4, full, element 8.
  switch (zeile % 3) {
    case 1: return {Gruppenzeile::Marke, (zeile + 2) / 3, false};
    case 2: return {Gruppenzeile::Marke, (zeile + 2) / 3, true};
    default: return {};  // the separators 3, 6 and 9
  }
}

int ZeileDesElements(int element) {
  if (element < 1 || element > 8) return -1;
  const int gruppe = (element + 1) / 2;
  // The inverse of GruppenzeileDerZeile: element 6 is group (6 + 1) / 2 = 3, full, so row 3 * 2 +
  // 2 = 8, which maps back to group 3 full, element 6.
  return 3 * (gruppe - 1) + (element % 2 == 1 ? 1 : 2);
}

void WaehlenGruppenmarke(Markenstand<9>& sichtbar, std::array<Integer, 9>& feld, int zeile) {
  const Gruppenzeile z = GruppenzeileDerZeile(zeile);
  if (z.art == Gruppenzeile::Leeren) {
    for (std::size_t e = 1; e <= 8; ++e) {
      sichtbar[e] = false;
      feld[e] = 0;
    }
    return;
  }
  // Separators and rows outside 0 to 11 arrive as Nichts and change nothing.
  if (z.art != Gruppenzeile::Marke) return;
  const auto e = static_cast<std::size_t>(z.element());
  // The partner in the same group: a full (even) element pairs with the odd one before it, a
  // conditional with the even one after it. Row 4 is group 2 conditional, element 3, partner 4.
  const auto andere = static_cast<std::size_t>(z.voll ? e - 1 : e + 1);
  sichtbar[e] = !sichtbar[e];
  // Only switching a mark on drops its partner, so a group never shows both marks after a pick;
  // switching off leaves the partner as it was.
  if (sichtbar[e]) {
    sichtbar[andere] = false;
    feld[e] = 1;
    feld[andere] = 0;
  } else {
    feld[e] = 0;
  }
}

// --- Player count --------------------------------------------------------------

QStringList Spielerzahlliste(int intForm1) {
  // The rows are held in a local list, so emptying rows here does not change the list that
  // Listeneintraege reads from.
  QStringList zeilen = Listeneintraege(Auswahlliste::Spielerzahl);
  if (intForm1 == kGruppenwettkampf) {
    // Groups need more players: the small counts stay as empty rows, so
    // that every count keeps its row.
    zeilen[1].clear();
    zeilen[2].clear();
  }
  return zeilen;
}

const QList<Spielerzahlregel>& Spielerzahlregeln() {
  // Built once, on the first call. Order counts, because the lookup takes the first rule whose
  // text matches and whose form fits, so each form-bound rule stands before the generic rule of
  // the same text.
  static const QList<Spielerzahlregel> regeln = {
      {QStringLiteral("ab 4 Spieler"), kGruppenwettkampf, {0, 1, 5, 8, 11}, {0, 11}},
      {QStringLiteral("ab 4 Spieler"), kEinzelwettkampf, {0, 2, 5, 7}, {0, 11}},
      {QStringLiteral("ab 6 Spieler"), std::nullopt, {0, 5, 8, 11}, {}},
      {QStringLiteral("ab 8 Spieler"), kGruppenwettkampf, {4, 8, 11}, {0, 5}},
      {QStringLiteral("ab 8 Spieler"), std::nullopt, {4, 8, 11}, {}},
      {QStringLiteral("ab 8 Spieler  (ab 4 Spieler)"), std::nullopt, {0, 1, 4, 8, 11}, {0, 8, 10}},
      {QStringLiteral("ab 10 Spieler"), kGruppenwettkampf, {0, 8, 11}, {0, 5}},
      {QStringLiteral("ab 10 Spieler"), std::nullopt, {0, 8, 11}, {}},
      {QStringLiteral("ab 20 Spieler"), std::nullopt, {0, 11}, {}},
      {QStringLiteral("bis 10 Spieler"), std::nullopt, {0, 2, 5}, {}},
      {QStringLiteral("bis 20 Spieler"), std::nullopt, {0, 2, 5, 8}, {}},
  };
  return regeln;
}

const Spielerzahlregel* SpielerzahlregelFuer(const QString& text, int intForm1) {
  for (const Spielerzahlregel& r : Spielerzahlregeln())
    if (r.text == text && (!r.form || *r.form == intForm1)) return &r;
  return nullptr;
}

// --- Material suggestions --------------------------------------------------------

namespace {

// "1 Korken", "3 Korken", ...: a count before each thing.
QStringList je(const QList<int>& zahlen, const QString& ding) {
  QStringList z;
  // The thing is taken as given, so the caller picks singular or plural: 3 with "Korken" gives "3
  // Korken".
  for (int n : zahlen) z << QStringLiteral("%1 %2").arg(n).arg(ding);
  return z;
}

QStringList pro(const QString& wer, const QList<std::pair<int, QString>>& dinge) {
  QStringList z;
  // Each pair becomes "pro <wer> <n> <ding>": Mitspieler with {2, "Korken"} gives "pro Mitspieler
  // 2 Korken".
  for (const auto& [n, ding] : dinge) z << QStringLiteral("pro %1 %2 %3").arg(wer).arg(n).arg(ding);
  return z;
}

}  // namespace

const Materialvorschlaege* MaterialvorschlaegeFuer(int kategorie) {
  // Built once by the lambda on the first call. Index 0 and categories 5, 6, 11 and 13 stay empty
  // and so yield nullptr.
  static const std::array<std::optional<Materialvorschlaege>, 16> tabelle = [] {
    const QString leer;
    const QString mitspieler = QStringLiteral("Mitspieler"), mannschaft = QStringLiteral("Mannschaft");
    std::array<std::optional<Materialvorschlaege>, 16> t;
    t[1] = Materialvorschlaege{{leer, QStringLiteral("1 Luftballon"),
                                QStringLiteral("1 Luftballon (weitere Luftballons auf Ersatz)"),
                                QStringLiteral("pro Mitspieler 1 Luftballon"),
                                QStringLiteral("pro Mannschaft 1 Luftballon")}};
    {
      QStringList z{leer, QStringLiteral("1 TT-Ball")};
      z << je({2, 3, 5}, QStringLiteral("TT-Bälle"));
      z << QStringLiteral("pro Mitspieler 1 TT-Ball") << QStringLiteral("pro Mannschaft 1 TT-Ball");
      z << QStringLiteral("1 Tennisball") << je({2, 3, 5}, QStringLiteral("Tennisbälle"));
      z << QStringLiteral("pro Mitspieler 1 Tennisball") << QStringLiteral("pro Mannschaft 1 Tennisball");
      t[2] = Materialvorschlaege{z};
    }
    t[3] = Materialvorschlaege{{leer, QStringLiteral("1 Zeitung"), QStringLiteral("pro Mitspieler 1 Zeitung"),
                                QStringLiteral("pro Mannschaft 1 Zeitung"), QStringLiteral("2 Zeitungen"),
                                QStringLiteral("3 Zeitungen"), QStringLiteral("5 Zeitungen"),
                                QStringLiteral("1 Zeitungsblatt"), QStringLiteral("pro Mitspieler 1 Zeitungsblatt"),
                                QStringLiteral("pro Mannschaft 1 Zeitungsblatt")}};
    {
      QStringList z{leer};
      z << je({1, 3, 5, 10, 50}, QStringLiteral("Bierdeckel"));
      z << QStringLiteral("pro Mitspieler 1 Bierdeckel") << QStringLiteral("pro Mannschaft 1 Bierdeckel");
      t[4] = Materialvorschlaege{z};
    }
    {
      const QString korken = QStringLiteral("Korken"), kronkorken = QStringLiteral("Kronkorken");
      QStringList z{leer};
      z << je({1, 3, 5, 10}, korken);
      z << pro(mitspieler, {{1, korken}, {2, korken}, {3, korken}, {5, korken}});
      z << pro(mannschaft, {{1, korken}, {2, korken}, {3, korken}, {5, korken}});
      z << leer;
      z << je({1, 3, 5, 10, 20, 50}, kronkorken);
      z << pro(mitspieler, {{1, kronkorken}, {2, kronkorken}, {3, kronkorken}, {5, kronkorken}});
      z << pro(mannschaft, {{1, kronkorken}, {2, kronkorken}, {3, kronkorken}, {5, kronkorken}});
      // Height 28 is the number of rows built above: 1 empty, 4 counts, 8 per-player and per-team
      // rows of corks, 1 empty, 6 counts and 8 more of crown corks.
      t[7] = Materialvorschlaege{z, 28};
    }
    {
      const QString knopf = QStringLiteral("Knopf"), knoepfe = QStringLiteral("Knöpfe");
      QStringList z{leer};
      z << je({10, 20, 100}, knoepfe);
      z << pro(mitspieler, {{1, knopf}, {3, knoepfe}, {5, knoepfe}, {10, knoepfe}});
      z << pro(mannschaft, {{1, knopf}, {3, knoepfe}, {5, knoepfe}, {10, knoepfe}});
      t[8] = Materialvorschlaege{z};
    }
    {
      const QString murmel = QStringLiteral("Murmel"), murmeln = QStringLiteral("Murmeln");
      QStringList z{leer};
      z << je({10, 20}, murmeln);
      z << pro(mitspieler, {{1, murmel}, {3, murmeln}, {5, murmeln}, {10, murmeln}});
      z << pro(mannschaft, {{1, murmel}, {3, murmeln}, {5, murmeln}, {10, murmeln}});
      t[9] = Materialvorschlaege{z};
    }
    {
      const QString stein = QStringLiteral("Stein"), steine = QStringLiteral("Steine");
      QStringList z{leer, QStringLiteral("1 Stein")};
      z << je({3, 5, 6, 10, 20}, steine);
      z << pro(mitspieler, {{1, stein}, {2, steine}, {3, steine}, {5, steine}});
      t[10] = Materialvorschlaege{z};
    }
    t[12] = Materialvorschlaege{{leer, QStringLiteral("-"), QStringLiteral("2 Kartensortimente 0-9"),
                                 QStringLiteral("2 Kartensortimente (1-Spielerzahl)"),
                                 QStringLiteral("2 Kartensortimente A-Z")}};
    t[14] = Materialvorschlaege{{leer, QStringLiteral("1 Tüte einzeln verpackte Bonbons")}};
    // Category 15 has a "-" row before the empty one, also puts "-" into the box after filling,
    // and keeps the usual height.
    t[15] = Materialvorschlaege{{QStringLiteral("-"), leer}, std::nullopt, QStringLiteral("-")};
    return t;
  }();
  if (kategorie < 1 || kategorie > 15) return nullptr;
  const auto& eintrag = tabelle[static_cast<std::size_t>(kategorie)];
  // The pointer leads into the static table and stays valid for the rest of the program.
  return eintrag ? &*eintrag : nullptr;
}

QString Nummernpraefix(int kategorie) {
  // Zero-padded to at least two digits: 12 gives "M 12-", and 123 keeps all three digits, "M
  // 123-".
  return QStringLiteral("M %1-").arg(kategorie, 2, 10, QLatin1Char('0'));
}

// --- Places and times --------------------------------------------------------------

bool IstDrinnen(int ort) { return ort == 1 || ort == 7; }

// Any place but 1 and 7, none and out-of-range values included, counts as out of doors; Alle is
// never chosen here.
Zeitliste ZeitlisteFuer(int ort) { return IstDrinnen(ort) ? Zeitliste::Drinnen : Zeitliste::Draussen; }

QStringList Zeitzeilen(Zeitliste liste) {
  QStringList zeilen = Listeneintraege(Auswahlliste::Wann);
  // Indoors there is no day or night, out of doors no room.
  if (liste == Zeitliste::Drinnen) zeilen[1].clear(), zeilen[2].clear();
  if (liste == Zeitliste::Draussen) zeilen[3].clear(), zeilen[4].clear();
  return zeilen;
}

int Zeitvorgabe(Zeitliste liste) {
  // Each preset is a row its list keeps: indoors clears rows 1 and 2 and presets 3, out of doors
  // clears 3 and 4 and presets 1. Alle has no preset and yields -1.
  switch (liste) {
    case Zeitliste::Drinnen: return 3;
    case Zeitliste::Draussen: return 1;
    case Zeitliste::Alle: break;
  }
  return -1;
}

// --- The eight pictogram lists ---------------------------------------------------------

const std::array<Piktogrammliste, 8>& Piktogrammlisten() {
  using K = Kartenfenster;
  using W = Piktogrammwahl;
  using G = Piktogrammgruppe;
  // The colours are made on every call but used only when the static table is first built.
  const QColor blau(191, 191, 255), orange(255, 223, 191), gruen(191, 255, 191), rosa(255, 191, 191);
  // The order must follow Piktogrammwahl, since PiktogrammlisteFuer indexes the array by the
  // enum's value. Member pointers into Kartenfenster let one table serve any card window.
  static const std::array<Piktogrammliste, 8> listen = {{
      {W::Form1, "cmbForm1", &K::cmbForm1, &intForm1, &K::imgForm1, &K::picForm1, G::Form, blau},
      {W::Form2, "cmbForm2", &K::cmbForm2, &intForm2, &K::imgForm2, &K::picForm2, G::Form, blau},
      {W::Ort1, "cmbOrt1", &K::cmbOrt1, &intOrt1, &K::imgOrt1, &K::picOrt1, G::Ort, orange},
      {W::Ort2, "cmbOrt2", &K::cmbOrt2, &intOrt2, &K::imgOrt2, &K::picOrt2, G::Ort, orange},
      {W::Wann1, "cmbWann1", &K::cmbWann1, &intWann1, &K::imgWann1, &K::picWann1, G::Wann, gruen},
      {W::Wann2, "cmbWann2", &K::cmbWann2, &intWann2, &K::imgWann2, &K::picWann2, G::Wann, gruen},
      {W::Character1, "cmbCharacter1", &K::cmbCharacter1, &intCharacter1, &K::imgCharacter1, &K::picCharacter1,
       G::Character, rosa},
      {W::Character2, "cmbCharacter2", &K::cmbCharacter2, &intCharacter2, &K::imgCharacter2, &K::picCharacter2,
       G::Character, rosa},
  }};
  return listen;
}

const Piktogrammliste& PiktogrammlisteFuer(Piktogrammwahl wahl) {
  return Piktogrammlisten()[static_cast<std::size_t>(wahl)];
}

void ZeichnenPiktogramm(Kartenfenster& frm, const Piktogrammliste& p, int zeile) {
  // Each weiter step runs on its own: a step that raises is passed over and the next still runs.
  ResumeNext weiter;
  // The tick is read afresh in every step. A missing check box makes all three steps raise, so
  // nothing is drawn or coloured.
  auto farbig = [&] {
    if (!frm.chkHintergrund) raiseError(err::ObjectRequired);
    return frm.chkHintergrund->value() != 0;
  };
  weiter([&] {
    QLabel* bild = frm.*p.bild;
    if (!bild) raiseError(err::ObjectRequired);
    // Picture zeile + 1 of set intSpieleart when ticked, else of set 0. Row 2, ticked under
    // intSpieleart 4, draws picture 3 of set 4.
    bild->setPixmap(PiktogrammPixmap(p.gruppe, zeile + 1, farbig() ? intSpieleart : 0));
  });
  weiter([&] {
    // Runs before the next step, which reads intRot, intGruen and intBlau for the box.
    if (farbig()) SetzenSpieleartfarbe();
  });
  weiter([&] {
    SetzenHintergrundfarbe(frm.*p.grund, farbig() ? QColor(intRot, intGruen, intBlau) : QColor(255, 255, 255));
  });
}

void WaehlenPiktogramm(Kartenfenster& frm, const Piktogrammliste& p, const std::function<void()>& folge) {
  VbComboBox* liste = frm.*p.liste;
  ResumeNext weiter;
  // Stays -1 when the first step fails, and the drawing then gets row -1.
  int zeile = -1;
  weiter([&] {
    if (!liste) raiseError(err::ObjectRequired);
    zeile = liste->listIndex();
    *p.feld = static_cast<Integer>(zeile);
  });
  weiter([&] { ZeichnenPiktogramm(frm, p, zeile); });
  // The follow-up runs after the drawing and before the record is rebuilt, so the rebuild comes
  // after its presets.
  if (folge) weiter(folge);
  weiter([] { ErstellenDatensatz(); });
  weiter([&] { SetzenHintergrundfarbe(liste, p.farbe); });
  // The card is marked changed last, whether or not the earlier steps failed.
  weiter([] { SetzenGeaendert(true); });
}

void SetzenHintergrundTipp(VbCheckBox* chk) {
  if (!chk) raiseError(err::ObjectRequired);
  // Only value 1 counts as ticked; any other value gives the tip for printing without a
  // background.
  chk->setToolTip(chk->value() == 1 ? QStringLiteral(" Karteikarte mit farbigem Hintergrund drucken ")
                                    : QStringLiteral(" Karteikarte ohne farbigen Hintergrund drucken "));
}

void WaehlenZeile(VbComboBox* cmb, int zeile) {
  if (!cmb) raiseError(err::ObjectRequired);
  // When the list already shows the row, Click is emitted directly instead of setting the same
  // index again, so the handler runs in both cases.
  if (cmb->listIndex() == zeile) emit cmb->Click();
  else cmb->setListIndex(zeile);
}

QLabel* Markenbild(const QVector<QLabel*>& feld, int k) {
  // Index and null are checked together, so a gap in the array raises the same error as an index
  // out of range.
  if (k < 0 || k >= feld.size() || !feld[k]) raiseError(err::SubscriptOutOfRange);
  return feld[k];
}
