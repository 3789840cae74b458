#pragma once
// The rules behind the designer's classification selectors, as data: what
// a row of a mark list does to the marks, the marks a player count sets,
// the material suggestions of each material category, the time lists that
// fit a place, the player-count list after the first form, and the eight
// pictogram lists with their pictures and colours.
//
// The mark rules work on the marks as shown (element e of a mark column is
// shown or not) and on the card record's mark array; the window's handlers
// read the shown marks from the mark pictures and write them back.

#include "card/Kartenfenster.h"
#include "card/Piktogramme.h"
#include "platform/vbnumber.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <functional>
#include <optional>

// --- Mark lists --------------------------------------------------------------

// Which marks show: element e of a list of marks (element 0 unused).
template <std::size_t N>
using Markenstand = std::array<bool, N>;

// A pick of row `zeile` in a list of `anzahl` single marks (categories,
// material categories, special marks): row 0 hides marks 1 to anzahl and
// clears their elements; row k from 1 to anzahl switches mark k and sets
// element k to 1 when it now shows, else 0; any other row (none, or an
// empty last row) changes nothing.
void WaehlenEinzelmarke(std::span<bool> sichtbar, std::span<platform::Integer> feld, int zeile, int anzahl);

// What a row of the participation or group-size list stands for: the
// empty row 0 clears the list's marks, the separators 3, 6 and 9 stand for
// nothing, the other rows for the conditional (rows 1, 4, 7, 10) or the
// full mark (rows 2, 5, 8, 11) of group (row + 2) / 3. Element 2g-1 of the
// mark array is the conditional, 2g the full mark of group g.
struct Gruppenzeile {
  enum Art { Leeren, Marke, Nichts } art = Nichts;
  int gruppe = 0;      // 1 to 4
  bool voll = false;   // the full mark, else the conditional mark
  int element() const { return voll ? 2 * gruppe : 2 * gruppe - 1; }
};
Gruppenzeile GruppenzeileDerZeile(int zeile);
// The row of the participation or group-size list for mark element e (1
// to 8): 1, 2, 4, 5, 7, 8, 10, 11.
int ZeileDesElements(int element);

// A pick of a row of the participation or group-size list: row 0 hides
// and clears marks 1 to 8; a mark row switches its mark, and when it now
// shows hides the other mark of its group and clears that element; the
// separators change nothing. Element 0 is never touched.
void WaehlenGruppenmarke(Markenstand<9>& sichtbar, std::array<platform::Integer, 9>& feld, int zeile);

// A pick of row `zeile` in a list of single marks that only ever sets a
// mark (the sheet windows' categories and material categories): row 0
// hides marks 1 to anzahl and clears their elements; row k from 1 to anzahl
// shows mark k and sets element k to 1, also when it shows already; any
// other row changes nothing.
void SetzenEinzelmarke(std::span<bool> sichtbar, std::span<platform::Integer> feld, int zeile, int anzahl);

// The same rules on a window's mark pictures: the marks as they show are
// read from the pictures (element k of the array for mark k, element 0 the
// template), the rule applied, and the pictures shown or hidden to match.
void WaehlenEinzelmarke(const QVector<QLabel*>& bilder, std::span<platform::Integer> feld, int zeile, int anzahl);
void SetzenEinzelmarke(const QVector<QLabel*>& bilder, std::span<platform::Integer> feld, int zeile, int anzahl);
// A column of four groups: `hell` the conditional marks, `voll` the full
// marks (element g each); mark element 2g-1 is hell(g), 2g voll(g).
void WaehlenGruppenmarke(const QVector<QLabel*>& hell, const QVector<QLabel*>& voll,
                         std::array<platform::Integer, 9>& feld, int zeile);

// --- Player count --------------------------------------------------------------

// The rows of the player-count list: the nine counts, and after the first
// form "Gruppenwettkampf" the same list with rows 1 and 2 left empty.
inline constexpr int kGruppenwettkampf = 1;
inline constexpr int kEinzelwettkampf = 2;
QStringList Spielerzahlliste(int intForm1);

// The rows a player count chooses in the group-size list and then in the
// participation list. A rule with a form applies only after that first
// form; of the rules of one text the first that applies counts.
struct Spielerzahlregel {
  QString text;
  std::optional<int> form;   // only after this first form; none: after any
  QList<int> anzahlZeilen;
  QList<int> beteiligungZeilen;
};
const QList<Spielerzahlregel>& Spielerzahlregeln();
// The rule for a player-count text (compared exactly) after the first form
// intForm1; nullptr when none applies.
const Spielerzahlregel* SpielerzahlregelFuer(const QString& text, int intForm1);

// --- Material suggestions --------------------------------------------------------

// The suggestions of a material category 1 to 15: its rows, the height of
// the drop-down when it differs from the usual 16 rows, and the text put
// into the box after filling. nullptr for a category without suggestions.
struct Materialvorschlaege {
  QStringList zeilen;
  std::optional<int> listenhoehe = std::nullopt;
  std::optional<QString> text = std::nullopt;
};
const Materialvorschlaege* MaterialvorschlaegeFuer(int kategorie);

// The card number prefix of a material category: "M 03-" for 3.
QString Nummernpraefix(int kategorie);

// --- Places and times --------------------------------------------------------------

// The time list that fits a place: indoors ("Haus", "großer Raum") or out
// of doors (every other row, none included). Every list keeps the seven
// rows of the full list, so that each time keeps its row; the preset is
// the row a place choice selects in it.
enum class Zeitliste { Alle, Drinnen, Draussen };
bool IstDrinnen(int ort);
Zeitliste ZeitlisteFuer(int ort);
QStringList Zeitzeilen(Zeitliste liste);
int Zeitvorgabe(Zeitliste liste);

// The character rows that preset other lists.
inline constexpr int kStaffelspiel = 1;
inline constexpr int kSpannend = 8;
inline constexpr int kRuhig = 3;
// What "Staffelspiel" chooses in the participation list, in this order.
inline const QList<int> kStaffelspielBeteiligung = {0, 1, 5};

// --- The eight pictogram lists ---------------------------------------------------------

enum class Piktogrammwahl { Form1, Form2, Ort1, Ort2, Wann1, Wann2, Character1, Character2 };

struct Piktogrammliste {
  Piktogrammwahl wahl;
  const char* name;                                   // "cmbForm1"
  platform::VbComboBox* Kartenfenster::*liste;
  platform::Integer* feld;                            // its field of the card record
  QLabel* Kartenfenster::*bild;                       // the pictogram
  QLabel* Kartenfenster::*grund;                      // the picture box behind it
  Piktogrammgruppe gruppe;
  QColor farbe;                                       // the list's own colour
};
// The eight lists in the order of the refresh: Form1, Form2, Ort1, Ort2,
// Wann1, Wann2, Character1, Character2.
const std::array<Piktogrammliste, 8>& Piktogrammlisten();
const Piktogrammliste& PiktogrammlisteFuer(Piktogrammwahl wahl);

// Draws the pictogram of a list's row: without the coloured background
// (chkHintergrund 0) picture row + 1 of the plain set on a white box, else
// that of the set of intSpieleart on the box in its screen colour. A row
// without a picture leaves the pictogram as it was, and the box is
// coloured all the same. Failing steps are passed over.
void ZeichnenPiktogramm(Kartenfenster& frm, const Piktogrammliste& p, int zeile);

// One pick of a pictogram list: stores the list's row in its field of the
// card record, draws the pictogram (ZeichnenPiktogramm), runs `folge`
// (what the pick presets in other lists), rebuilds the record line,
// colours the list and marks the card changed. Failing steps are passed
// over.
void WaehlenPiktogramm(Kartenfenster& frm, const Piktogrammliste& p, const std::function<void()>& folge = {});

// The background box's tool tip after a move over it: what its tick means
// for the print.
void SetzenHintergrundTipp(platform::VbCheckBox* chk);

// Chooses a row of a list as a rule or a preset means it: the list's
// handler runs also when the list already shows that row, as it does for
// the user's pick of it.
void WaehlenZeile(platform::VbComboBox* cmb, int zeile);

// Element k of a mark array; a missing element raises "Subscript out of
// range".
QLabel* Markenbild(const QVector<QLabel*>& feld, int k);
