/*
 * Carries out the designer's card-format panel: the option handlers in namespace Format read and
 * change the panel only through Formatfeld, write the format globals, and mark the card changed.
 * Selecting an option, row, tick or text from inside a handler runs that control's handler at
 * once, so one click can cascade through several handlers. Formatfeldmodell keeps the panel as
 * plain values and keeps these rules itself: waehlen clears the other options of the same group
 * first, and the setzen... methods run their handler only on the changes the controls would
 * report. The free-size and output-size helpers parse typed text and refuse sizes that name no row
 * or do not fit the sheet.
 */
#include "card/Kartenformat.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "frame/Meldung.h"
#include "platform/vberror.h"
#include "platform/vbnumber.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <cmath>

using platform::vbFormat;
using O = Formatoption;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString k90Komma6 = QStringLiteral("90,6 %");
const QString k100 = QStringLiteral("100 %");

// Linear factors for the card size against A6: A5 is the square root of two times A6, and A7 is
// its reciprocal.
constexpr double kFaktorA5 = 1.414213562;
constexpr double kFaktorA7 = 0.70710678;

// The three groups of mutually exclusive options: card size (0), sheet (1), and position (2) for
// every other option; waehlen deselects the rest of a group by this number.
int Gruppe(O o) {
  switch (o) {
    case O::A7:
    case O::A6:
    case O::A5: return 0;
    case O::A4Hoch:
    case O::A4Quer:
    case O::A3Quer: return 1;
    default: return 2;
  }
}

// Shows exactly one preview and hides the other five; the loop relies on kVorschauen matching the
// number of Vorschau values.
void ZeigenNur(Formatfeld& f, Vorschau v) {
  for (int i = 0; i < kVorschauen; ++i) f.setzenVorschauSichtbar(static_cast<Vorschau>(i), static_cast<Vorschau>(i) == v);
}

// Skips options that the panel lacks, such as the centre when hatOption(Mitte) is false, so the
// same lists serve every window.
void Aktivieren(Formatfeld& f, std::initializer_list<O> optionen, bool an) {
  for (O o : optionen)
    if (f.hatOption(o)) f.setzenAktiv(o, an);
}

void Positionsflags(bool oben, bool beide, bool unten, bool vier) {
  blnOben = oben;
  blnBeide = beide;
  blnUnten = unten;
  blnVier = vier;
}

void Blattflags(bool a4Hoch, bool a4Quer, bool a3Quer, float breite, float hoehe) {
  blnA4Hoch = a4Hoch;
  blnA4Quer = a4Quer;
  blnA3Quer = a3Quer;
  sngBlattBreite = breite;
  sngBlattHoehe = hoehe;
}

void Geaendert() { SetzenGeaendert(true); }

// The enabling of the positions when a card size is chosen, by the sheet
// selected: on A4 portrait every position but four per sheet, on A4
// landscape only the centre and four per sheet; on A3 landscape nothing
// changes.
void PositionenFuerKartengroesse(Formatfeld& f) {
  if (f.gewaehlt(O::A4Hoch)) {
    Aktivieren(f, {O::Oben, O::Beide, O::Mitte, O::Unten}, true);
    Aktivieren(f, {O::Vier}, false);
  } else if (f.gewaehlt(O::A4Quer)) {
    Aktivieren(f, {O::Oben, O::Beide, O::Unten}, false);
    Aktivieren(f, {O::Mitte, O::Vier}, true);
  }
}

// Does nothing on a panel without a lamination box; setting 0 runs the lamination handler only
// when the value changes, and that handler returns at once for 0.
void LaminierenAus(Formatfeld& f) {
  if (!f.hatLaminieren()) return;
  f.setzenLaminierenAktiv(false);
  f.setzenLaminieren(0);
}

// The comparison is exact, so a text such as "100%" without the blank gets the same colours as
// every size other than 100 %.
void FaerbenAusgabe(Formatfeld& f) {
  if (f.ausgabetext() == k100) f.faerbenAusgabe(QColor(191, 255, 191), QColor(0, 0, 0));
  else f.faerbenAusgabe(QColor(255, 31, 31), QColor(255, 255, 255));
}

// Top, top and bottom, bottom: the position, its preview, A4 portrait and
// the gap box.
void Blattposition(Formatfeld& f, bool oben, bool beide, bool unten, const char* position, Vorschau v, bool abstand) {
  Positionsflags(oben, beide, unten, false);
  strPosition = QLatin1String(position);
  ZeigenNur(f, v);
  f.waehlen(O::A4Hoch);
  // Of the three positions that Blattposition serves, only top-and-bottom enables the gap box.
  f.setzenAbstandAktiv(abstand);
  Geaendert();
}

// The text of the output size in force: the row selected, or else the row
// of sngAusgabegroesse ("100 %" when none matches).
QString AusgabetextInKraft(const Formatfeld& f) {
  if (f.ausgabezeile() >= 0) return f.ausgabeliste(f.ausgabezeile());
  // The tolerance lets the float global match its row, e.g. 0.906f against "90,6 %" read as 0.906.
  for (int z = 0; z < f.ausgabezeilen(); ++z)
    if (std::abs(Ausgabegroesse(f.ausgabeliste(z)) - double(sngAusgabegroesse)) < 1e-6) return f.ausgabeliste(z);
  return k100;
}

// A number with "," or "." as decimal separator at the start of a text
// without blanks; `ganz`: the whole text must be the number.
std::optional<double> Zahl(QString t, bool ganz) {
  t.remove(QLatin1Char(' '));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  int i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
  const int ziffernAb = i;
  while (i < t.size() && t[i].isDigit()) ++i;
  int ziffern = i - ziffernAb;
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    ++i;
    const int nach = i;
    while (i < t.size() && t[i].isDigit()) ++i;
    ziffern += i - nach;
  }
  // Example: "12,5 mm" becomes "12.5mm", i stops at 4 with three digits, so it gives 12.5 when
  // ganz is false and nothing when ganz is true; "-." has no digits and gives nothing.
  if (ziffern == 0 || (ganz && i != t.size())) return std::nullopt;
  bool ok = false;
  const double wert = t.left(i).toDouble(&ok);
  if (!ok) return std::nullopt;
  return wert;
}

void FreieGroesse(Formatfeld& f, bool breite) {
  const QString eingabe = breite ? f.kartenbreite() : f.kartenhoehe();
  const std::optional<double> s = FreieKartenskala(eingabe, breite, sngBlattBreite, sngBlattHoehe);
  if (!s) {
    // Refused: the boxes show the card size in force again.
    const double b = sngBlattBreite > 0 ? sngBlattBreite : 210, h = sngBlattHoehe > 0 ? sngBlattHoehe : 297;
    const double maxBreite = std::min(b, h * kA6Breite / kA6Hoehe);
    const double maxHoehe = std::min(h, b * kA6Hoehe / kA6Breite);
    f.auffrischen();
    ZeigenMeldung(0, 1,
                  QStringLiteral("Mit »%1« kann ich keine Karte drucken.").arg(eingabe.trimmed()) + kCrLf +
                      QStringLiteral("Die Karte muss größer als 0 mm sein und aufs Blatt passen:") + kCrLf +
                      QStringLiteral("höchstens %1 mm breit und %2 mm hoch.")
                          .arg(vbFormat(maxBreite, QStringLiteral("0.0")), vbFormat(maxHoehe, QStringLiteral("0.0"))),
                  23, QStringLiteral("Ich probier's nochmal."));
    // Restores both boxes from the factor in force; each setzen runs its change handler, which
    // selects A6 and the top position.
    f.setzenKartenbreite(vbFormat(kA6Breite * sngAusgabefaktor, QStringLiteral("0.0")));
    f.setzenKartenhoehe(vbFormat(kA6Hoehe * sngAusgabefaktor, QStringLiteral("0.0")));
    return;
  }
  sngAusgabefaktor = static_cast<float>(*s);
  // The other side follows from the same scale, so the card keeps the A6 proportion.
  if (breite) f.setzenKartenhoehe(vbFormat(*s * kA6Hoehe, QStringLiteral("0.0")));
  else f.setzenKartenbreite(vbFormat(*s * kA6Breite, QStringLiteral("0.0")));
  f.berechnenKartenmasse();
  // Writes back the measures the layout actually computed from the factor, so the boxes show what
  // will be printed.
  f.setzenKartenbreite(vbFormat(Masse.sngKartenbreite, QStringLiteral("0.0")));
  f.setzenKartenhoehe(vbFormat(Masse.sngKartenhoehe, QStringLiteral("0.0")));
  Geaendert();
}

}  // namespace

// Built once: 26 rows 65–90, then "90,6 %", then 10 rows 91–100, giving 37 rows; e.g. 80 % is row
// 15, 91 % row 27 and 97 % row 33, matching the header constants.
const QStringList& Ausgabegroessen() {
  static const QStringList zeilen = [] {
    QStringList z;
    for (int k = 65; k <= 90; ++k) z << QStringLiteral("%1 %").arg(k);
    z << k90Komma6;
    for (int k = 91; k <= 100; ++k) z << QStringLiteral("%1 %").arg(k);
    return z;
  }();
  return zeilen;
}

double Ausgabegroesse(const QString& zeilentext) {
  if (zeilentext == k90Komma6) return 0.906;
  // E.g. "65 %" gives "65 " and then 0.65, and "100 %" gives "100" and then 1.0.
  return platform::vbVal(zeilentext.left(3).trimmed()) / 100.0;
}

// Example: "80 %" loses its "%" and parses as 80, which matches row 15; "90,6" gives 90.6, within
// 1e-6 of 0.906 × 100, so row 26; "80.5" matches no row and gives -1.
int AusgabezeileZuText(const QString& text) {
  QString t = text.trimmed();
  if (t.endsWith(QLatin1Char('%'))) t.chop(1);
  const std::optional<double> wert = Zahl(t, true);
  if (!wert) return -1;
  const QStringList& zeilen = Ausgabegroessen();
  for (int z = 0; z < zeilen.size(); ++z)
    if (std::abs(Ausgabegroesse(zeilen[z]) * 100 - *wert) < 1e-6) return z;
  return -1;
}

std::optional<double> LesenMillimeter(const QString& text) { return Zahl(text, false); }

std::optional<double> FreieKartenskala(const QString& text, bool breite, double blattBreite, double blattHoehe) {
  const std::optional<double> mm = LesenMillimeter(text);
  if (!mm) return std::nullopt;
  const double s = *mm / (breite ? kA6Breite : kA6Hoehe);
  // The negated comparison also refuses NaN; a sheet side of 0 or below skips that fit check.
  if (!(s > 0)) return std::nullopt;
  // A typed size that equals the sheet side after rounding to one decimal still passes.
  constexpr double kSpiel = 0.05;  // the last decimal shown
  if (blattBreite > 0 && kA6Breite * s > blattBreite + kSpiel) return std::nullopt;
  if (blattHoehe > 0 && kA6Hoehe * s > blattHoehe + kSpiel) return std::nullopt;
  return s;
}

namespace Format {

void optA7_Click(Formatfeld& f) {
  blnA7 = true;
  blnA6 = false;
  blnA5 = false;
  PositionenFuerKartengroesse(f);
  if (f.hatLaminieren()) f.setzenLaminierenAktiv(true);
  // The card factor is always the output size times the card-size factor; A7 enables lamination,
  // while A6 and A5 turn it off.
  sngAusgabefaktor = static_cast<float>(double(sngAusgabegroesse) * kFaktorA7);
  f.berechnenKartenmasse();
  Geaendert();
}

void optA6_Click(Formatfeld& f) {
  blnA6 = true;
  blnA7 = false;
  blnA5 = false;
  PositionenFuerKartengroesse(f);
  LaminierenAus(f);
  sngAusgabefaktor = sngAusgabegroesse;
  f.berechnenKartenmasse();
  Geaendert();
}

void optA5_Click(Formatfeld& f) {
  blnA5 = true;
  blnA7 = false;
  blnA6 = false;
  LaminierenAus(f);
  sngAusgabefaktor = static_cast<float>(double(sngAusgabegroesse) * kFaktorA5);
  // A5 is already selected and blnA5 already set, so optA4Quer_Click, if it runs, takes its A5
  // branch and selects the centre.
  f.waehlen(O::A4Quer);
  f.setzenAktiv(O::Vier, false);
  if (f.hatOption(O::Mitte)) f.waehlen(O::Mitte);
  f.berechnenKartenmasse();
  Geaendert();
}

void optA4Hoch_Click(Formatfeld& f) {
  f.setzenAktiv(O::Oben, true);
  // Runs optOben_Click when the top was not selected; that handler finds A4 portrait already
  // selected, so it does not recurse.
  f.waehlen(O::Oben);
  f.setzenAktiv(O::Beide, true);
  f.setzenAktiv(O::Unten, true);
  f.setzenAktiv(O::Vier, false);
  f.setzenBeschriftungVier(QStringLiteral("4 * auf A.. quer"));
  Blattflags(true, false, false, 210, 297);
  Geaendert();
}

void optA4Quer_Click(Formatfeld& f) {
  // A5 on A4 landscape allows only the centre; any other card size gets four per sheet and the
  // centre.
  if (f.gewaehlt(O::A5)) {
    ZeigenNur(f, Vorschau::MitteQuer);
    Aktivieren(f, {O::Oben, O::Beide}, false);
    if (f.hatOption(O::Mitte)) {
      f.setzenAktiv(O::Mitte, true);
      f.waehlen(O::Mitte);
    }
    Aktivieren(f, {O::Unten, O::Vier}, false);
    strPosition = QStringLiteral("MitteQuer");
  } else {
    ZeigenNur(f, Vorschau::A4quer);
    Aktivieren(f, {O::Oben, O::Beide, O::Unten}, false);
    Aktivieren(f, {O::Mitte}, true);
    f.setzenAktiv(O::Vier, true);
    f.waehlen(O::Vier);
    f.setzenBeschriftungVier(QStringLiteral("4 * auf A4 quer"));
  }
  Blattflags(false, true, false, 297, 210);
  Geaendert();
}

void optA3Quer_Click(Formatfeld& f) {
  Aktivieren(f, {O::Oben, O::Beide, O::Unten}, false);
  f.setzenAktiv(O::Vier, true);
  // Runs optVier_Click when four per sheet was not selected before, which sets the flags and
  // enables the gap box.
  f.waehlen(O::Vier);
  f.setzenBeschriftungVier(QStringLiteral("4 * auf A3 quer"));
  Blattflags(false, false, true, 420, 297);
  Geaendert();
}

void optOben_Click(Formatfeld& f) { Blattposition(f, true, false, false, "oben", Vorschau::Oben, false); }
void optBeide_Click(Formatfeld& f) { Blattposition(f, false, true, false, "beide", Vorschau::OundU, true); }
void optUnten_Click(Formatfeld& f) { Blattposition(f, false, false, true, "unten", Vorschau::Unten, false); }

void optVier_Click(Formatfeld& f) {
  Positionsflags(false, false, false, true);
  strPosition = QStringLiteral("vier");
  ZeigenNur(f, Vorschau::A4quer);
  f.setzenAbstandAktiv(true);
  Geaendert();
}

// With A3 landscape selected neither branch runs, and only the gap box is disabled.
void optMitte_Click(Formatfeld& f) {
  if (f.gewaehlt(O::A4Hoch)) {
    Positionsflags(false, false, false, false);
    strPosition = QStringLiteral("Mitte");
    ZeigenNur(f, Vorschau::Mitte);
  } else if (f.gewaehlt(O::A4Quer)) {
    Positionsflags(false, false, false, false);
    strPosition = QStringLiteral("MitteQuer");
    ZeigenNur(f, Vorschau::MitteQuer);
  }
  f.setzenAbstandAktiv(false);
  Geaendert();
}

// Has a case for each of the 11 options.
void Klick(Formatfeld& f, Formatoption o) {
  switch (o) {
    case O::A7: optA7_Click(f); break;
    case O::A6: optA6_Click(f); break;
    case O::A5: optA5_Click(f); break;
    case O::A4Hoch: optA4Hoch_Click(f); break;
    case O::A4Quer: optA4Quer_Click(f); break;
    case O::A3Quer: optA3Quer_Click(f); break;
    case O::Oben: optOben_Click(f); break;
    case O::Beide: optBeide_Click(f); break;
    case O::Mitte: optMitte_Click(f); break;
    case O::Unten: optUnten_Click(f); break;
    case O::Vier: optVier_Click(f); break;
  }
}

void cmbAusgabegroesse_Click(Formatfeld& f) {
  // Stores the row index as text, which is "-1" when the box text matches no row.
  strAusgabegroesse = QString::number(f.ausgabezeile());
  FaerbenAusgabe(f);
  const double g = Ausgabegroesse(f.ausgabetext());
  sngAusgabegroesse = static_cast<float>(g);
  // Example: 97 % with A5 gives 0.97 × 1.414… ≈ 1.372; with no card size selected the factor stays
  // as it was.
  if (f.gewaehlt(O::A5)) sngAusgabefaktor = static_cast<float>(g * kFaktorA5);
  else if (f.gewaehlt(O::A6)) sngAusgabefaktor = static_cast<float>(g);
  else if (f.gewaehlt(O::A7)) sngAusgabefaktor = static_cast<float>(g * kFaktorA7);
  f.berechnenKartenmasse();
  Geaendert();
}

void cmbAusgabegroesse_Change(Formatfeld& f) {
  FaerbenAusgabe(f);
  // Any text other than "90,6 %" unticks lamination, which runs the lamination handler only if it
  // was ticked.
  if (f.ausgabetext() != k90Komma6 && f.hatLaminieren()) f.setzenLaminieren(0);
}

void cmbAusgabegroesse_Uebernehmen(Formatfeld& f) {
  const QString eingabe = f.ausgabetext();
  const int z = AusgabezeileZuText(eingabe);
  if (z >= 0 && z < f.ausgabezeilen()) {
    // Writes only on a difference, because each text write runs the change handler again.
    if (eingabe != f.ausgabeliste(z)) f.setzenAusgabetext(f.ausgabeliste(z));
    if (f.ausgabezeile() != z) f.setzenAusgabezeile(z);
    return;
  }
  // Read before the notice, while the box still reports its old row or the global still holds the
  // size in force.
  const QString inKraft = AusgabetextInKraft(f);
  f.auffrischen();
  ZeigenMeldung(0, 1,
                QStringLiteral("Die Ausgabegröße »%1« gibt es nicht.").arg(eingabe.trimmed()) + kCrLf +
                    QStringLiteral("Wähle bitte eine Größe aus der Liste (65 % bis 100 %).") + kCrLf +
                    QStringLiteral("Bis dahin bleibt es bei %1.").arg(inKraft),
                24, QStringLiteral("Mach ich."));
  f.setzenAusgabetext(inKraft);
}

void chkAbstand_Click(Formatfeld& f) {
  // Four per sheet with the gap ticked needs 97 %; every other case selects 100 %, and each
  // selection runs the row handler when the row changes.
  if (f.gewaehlt(O::Vier) && f.abstand() == 1) {
    f.setzenAusgabezeile(kZeile97);
    f.auffrischen();
    ZeigenMeldung(0, 1,
                  QStringLiteral("Ich habe die Ausgabegröße auf 97% eingestellt,") + kCrLf +
                      QStringLiteral("damit alles aufs Blatt passt.") + kCrLf +
                      QStringLiteral("(Du kannst sie anschließend auch wieder ändern.)"),
                  5, QStringLiteral("Danke für den Hinweis."));
  } else {
    f.setzenAusgabezeile(kZeile100);
  }
}

void chkLaminieren_Click(Formatfeld& f) {
  // Only ticking acts; the text is written first, so the change handler sees "90,6 %" and keeps
  // the tick.
  if (f.laminieren() != 1) return;
  f.setzenAusgabetext(k90Komma6);
  // The size written is put in force as well, so that the box and the
  // print show the same size.
  if (f.ausgabezeilen() > kZeile90Komma6 && f.ausgabezeile() != kZeile90Komma6) f.setzenAusgabezeile(kZeile90Komma6);
}

void txtKartenbreite_Change(Formatfeld& f) {
  // Typing a free size selects A6 and the top position; each waehlen runs its handler only if that
  // option was not already selected.
  f.waehlen(O::A6);
  f.waehlen(O::Oben);
}

void txtKartenhoehe_Change(Formatfeld& f) {
  f.waehlen(O::A6);
  f.waehlen(O::Oben);
}

void txtKartenbreite_Enter(Formatfeld& f) { FreieGroesse(f, true); }
void txtKartenhoehe_Enter(Formatfeld& f) { FreieGroesse(f, false); }

}  // namespace Format

// Sets the flags directly instead of through waehlen, so no handler runs and no global is written.
Formatfeldmodell::Formatfeldmodell() {
  option(O::A7).gewaehlt = true;
  option(O::A4Quer).gewaehlt = true;
  option(O::Mitte).gewaehlt = true;
  breite = vbFormat(kA6Breite, QStringLiteral("0.0"));
  hoehe = QStringLiteral("105");
}

// The group is cleared and the option set before the handler runs, so the handler sees the new
// selection; e.g. waehlen(Oben) first deselects Beide, Mitte, Unten and Vier.
void Formatfeldmodell::waehlen(Formatoption o) {
  if (option(o).gewaehlt) return;
  for (int i = 0; i < kFormatoptionen; ++i)
    if (Gruppe(static_cast<O>(i)) == Gruppe(o)) optionen[static_cast<size_t>(i)].gewaehlt = false;
  option(o).gewaehlt = true;
  Format::Klick(*this, o);
}

void Formatfeldmodell::setzenLaminieren(int wert) {
  if (wert == laminierenWert) return;
  laminierenWert = wert;
  Format::chkLaminieren_Click(*this);
}

void Formatfeldmodell::setzenAbstand(int wert) {
  if (wert == abstandWert) return;
  abstandWert = wert;
  Format::chkAbstand_Click(*this);
}

int Formatfeldmodell::ausgabezeile() const {
  // Example: zeile 26 with text "90" reports -1, as the box does once its text has been edited.
  return zeile >= 0 && zeile < zeilen.size() && text == zeilen[zeile] ? zeile : -1;
}

void Formatfeldmodell::setzenAusgabezeile(int z) {
  if (z < -1 || z >= zeilen.size()) platform::raiseError(platform::err::InvalidPropertyValue);
  // The comparison is against the reported row, so selecting row 26 while its text has been edited
  // still counts as a change and runs the row handler.
  if (z == ausgabezeile()) return;
  zeile = z;
  text = z >= 0 ? zeilen[z] : QString();
  Format::cmbAusgabegroesse_Click(*this);
}

void Formatfeldmodell::setzenAusgabetext(const QString& t) {
  text = t;
  // Runs the change handler on every write, even when the text is unchanged.
  Format::cmbAusgabegroesse_Change(*this);
}

void Formatfeldmodell::setzenKartenbreite(const QString& t) {
  breite = t;
  Format::txtKartenbreite_Change(*this);
}

void Formatfeldmodell::setzenKartenhoehe(const QString& t) {
  hoehe = t;
  Format::txtKartenhoehe_Change(*this);
}

void Formatfeldmodell::berechnenKartenmasse() {
  // Recomputes the layout from the card's margins and the factor in force.
  Masse = Kartenlayout(sngLinks, sngOben, sngAusgabefaktor, false);
  ++berechnet;
}
