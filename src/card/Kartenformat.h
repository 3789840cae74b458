#pragma once
// The card format options of the designer: card size, output size, sheet
// and position, with their preview pictures, the gap and lamination boxes
// and the boxes for a free card size. The handlers work on the panel
// through the interface Formatfeld, so that the same handlers serve the
// designer window and a plain model of its panel (Formatfeldmodell).
//
// Choices cascade: a handler that selects another option, a row or a tick
// from code runs that control's handler at once, by the rules of the
// controls (an option only when it becomes selected, a row or a tick only
// when it changes, a text every time). The panel's waehlen, setzen...
// operations keep these rules.
//
// The handlers write the format globals: blnA7/blnA6/blnA5, blnA4Hoch/
// blnA4Quer/blnA3Quer, blnOben/blnBeide/blnUnten/blnVier (card record),
// strPosition, sngBlattBreite, sngBlattHoehe, sngAusgabegroesse,
// sngAusgabefaktor and strAusgabegroesse; and mark the card changed.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

enum class Formatoption { A7, A6, A5, A4Hoch, A4Quer, A3Quer, Oben, Beide, Mitte, Unten, Vier };
inline constexpr int kFormatoptionen = 11;

// The six preview pictures of the position frame.
enum class Vorschau { Oben, OundU, Mitte, MitteQuer, Unten, A4quer };
inline constexpr int kVorschauen = 6;

// The rows of the output-size list: "65 %" to "90 %", "90,6 %", "91 %" to
// "100 %" (37 rows); 97 % is row 33 and 100 % row 36.
const QStringList& Ausgabegroessen();
inline constexpr int kZeile97 = 33;
inline constexpr int kZeile90Komma6 = 26;
inline constexpr int kZeile100 = 36;

// The output size g of a row text, as the row handler reads it: the number
// in its first three characters divided by 100; 0.906 for "90,6 %".
double Ausgabegroesse(const QString& zeilentext);

// The row whose size a typed text names ("80", "80 %", "90,6", "90.6 %");
// -1 when it names none of them.
int AusgabezeileZuText(const QString& text);

// A size in millimetres as typed into a free-size box: the number at the
// start of the text, with "," or "." as its decimal separator, blanks
// ignored; nothing when the text does not start with a number.
std::optional<double> LesenMillimeter(const QString& text);

// The scale for a free card size, or nothing when the size is refused: a
// scale of 0 or below, or a card that does not fit on a sheet of the given
// size. breite: whether the typed size is the width (else the height).
std::optional<double> FreieKartenskala(const QString& text, bool breite, double blattBreite, double blattHoehe);

// The panel of one card window.
class Formatfeld {
 public:
  virtual ~Formatfeld() = default;

  virtual bool hatOption(Formatoption o) const = 0;
  virtual bool gewaehlt(Formatoption o) const = 0;
  // Sets the option to True; runs its click handler when it was not
  // selected before.
  virtual void waehlen(Formatoption o) = 0;
  // Sets the option to False; runs nothing.
  virtual void abwaehlen(Formatoption o) = 0;
  virtual bool aktiv(Formatoption o) const = 0;
  virtual void setzenAktiv(Formatoption o, bool an) = 0;
  virtual QString beschriftungVier() const = 0;
  virtual void setzenBeschriftungVier(const QString& text) = 0;

  virtual bool vorschauSichtbar(Vorschau v) const = 0;
  virtual void setzenVorschauSichtbar(Vorschau v, bool sichtbar) = 0;

  virtual bool hatLaminieren() const = 0;
  virtual int laminieren() const = 0;
  // Runs the lamination handler when the value changes.
  virtual void setzenLaminieren(int wert) = 0;
  virtual bool laminierenAktiv() const = 0;
  virtual void setzenLaminierenAktiv(bool an) = 0;
  virtual int abstand() const = 0;
  virtual bool abstandAktiv() const = 0;
  virtual void setzenAbstandAktiv(bool an) = 0;

  // The output-size box: its selected row (-1 none), its rows and its text.
  virtual int ausgabezeile() const = 0;
  // Runs the row handler when the row changes.
  virtual void setzenAusgabezeile(int zeile) = 0;
  virtual int ausgabezeilen() const = 0;
  virtual QString ausgabeliste(int zeile) const = 0;
  virtual QString ausgabetext() const = 0;
  // Runs the text handler.
  virtual void setzenAusgabetext(const QString& text) = 0;
  virtual void faerbenAusgabe(const QColor& grund, const QColor& schrift) = 0;

  // The free-size boxes; setting a text runs its change handler.
  virtual QString kartenbreite() const = 0;
  virtual void setzenKartenbreite(const QString& text) = 0;
  virtual QString kartenhoehe() const = 0;
  virtual void setzenKartenhoehe(const QString& text) = 0;

  // BerechnenKartenmasse with the window: the card measures and the size
  // label from sngAusgabefaktor.
  virtual void berechnenKartenmasse() = 0;

  // Brings what the user sees up to date before a notice opens.
  virtual void auffrischen() {}
};

// The handlers of the format panel.
namespace Format {

void optA7_Click(Formatfeld& f);
void optA6_Click(Formatfeld& f);
void optA5_Click(Formatfeld& f);
void optA4Hoch_Click(Formatfeld& f);
void optA4Quer_Click(Formatfeld& f);
void optA3Quer_Click(Formatfeld& f);
void optOben_Click(Formatfeld& f);
void optBeide_Click(Formatfeld& f);
void optMitte_Click(Formatfeld& f);
void optUnten_Click(Formatfeld& f);
void optVier_Click(Formatfeld& f);
// The click handler of an option.
void Klick(Formatfeld& f, Formatoption o);

void cmbAusgabegroesse_Click(Formatfeld& f);
void cmbAusgabegroesse_Change(Formatfeld& f);
// A size typed into the output-size box is taken when the user ends the
// entry (Enter or leaving the box): a text that names a row selects that
// row; any other text is refused with a notice and the box shows the size
// in force again, so that the box never shows another size than the one
// printed.
void cmbAusgabegroesse_Uebernehmen(Formatfeld& f);

void chkAbstand_Click(Formatfeld& f);
void chkLaminieren_Click(Formatfeld& f);

// Any change of a free-size box's text.
void txtKartenbreite_Change(Formatfeld& f);
void txtKartenhoehe_Change(Formatfeld& f);
// Enter in a free-size box.
void txtKartenbreite_Enter(Formatfeld& f);
void txtKartenhoehe_Enter(Formatfeld& f);

}  // namespace Format

// The panel as plain values, in the design state of the designer's panel:
// every option enabled, A7, A4 landscape and the centre selected, the
// caption "4 * auf A4 quer", the top preview shown, gap and lamination
// boxes disabled and unticked, the output-size box without rows showing
// "100 %", the free-size boxes showing 148,5 and 105.
class Formatfeldmodell : public Formatfeld {
 public:
  struct Option {
    bool gewaehlt = false;
    bool aktiv = true;
  };
  std::array<Option, kFormatoptionen> optionen;
  bool mitMitte = true;
  QString vier = QStringLiteral("4 * auf A4 quer");
  std::array<bool, kVorschauen> vorschau{true, false, false, false, false, false};
  bool mitLaminieren = true;
  int laminierenWert = 0;
  bool laminierenAn = false;
  int abstandWert = 0;
  bool abstandAn = false;
  QStringList zeilen;
  int zeile = -1;
  QString text = QStringLiteral("100 %");
  QColor grund, schrift;
  QString breite, hoehe;
  int berechnet = 0;  // calls of berechnenKartenmasse

  Formatfeldmodell();

  Option& option(Formatoption o) { return optionen[static_cast<size_t>(o)]; }
  const Option& option(Formatoption o) const { return optionen[static_cast<size_t>(o)]; }

  // The user's acts: a click on an option, a tick of the gap box.
  void setzenAbstand(int wert);

  bool hatOption(Formatoption o) const override { return o != Formatoption::Mitte || mitMitte; }
  bool gewaehlt(Formatoption o) const override { return option(o).gewaehlt; }
  void waehlen(Formatoption o) override;
  void abwaehlen(Formatoption o) override { option(o).gewaehlt = false; }
  bool aktiv(Formatoption o) const override { return option(o).aktiv; }
  void setzenAktiv(Formatoption o, bool an) override { option(o).aktiv = an; }
  QString beschriftungVier() const override { return vier; }
  void setzenBeschriftungVier(const QString& t) override { vier = t; }
  bool vorschauSichtbar(Vorschau v) const override { return vorschau[static_cast<size_t>(v)]; }
  void setzenVorschauSichtbar(Vorschau v, bool s) override { vorschau[static_cast<size_t>(v)] = s; }
  bool hatLaminieren() const override { return mitLaminieren; }
  int laminieren() const override { return laminierenWert; }
  void setzenLaminieren(int wert) override;
  bool laminierenAktiv() const override { return laminierenAn; }
  void setzenLaminierenAktiv(bool an) override { laminierenAn = an; }
  int abstand() const override { return abstandWert; }
  bool abstandAktiv() const override { return abstandAn; }
  void setzenAbstandAktiv(bool an) override { abstandAn = an; }
  // The row selected, as the box reports it: -1 while its text is not the
  // text of that row.
  int ausgabezeile() const override;
  void setzenAusgabezeile(int z) override;
  int ausgabezeilen() const override { return static_cast<int>(zeilen.size()); }
  QString ausgabeliste(int z) const override { return z >= 0 && z < zeilen.size() ? zeilen[z] : QString(); }
  QString ausgabetext() const override { return text; }
  void setzenAusgabetext(const QString& t) override;
  void faerbenAusgabe(const QColor& g, const QColor& s) override {
    grund = g;
    schrift = s;
  }
  QString kartenbreite() const override { return breite; }
  void setzenKartenbreite(const QString& t) override;
  QString kartenhoehe() const override { return hoehe; }
  void setzenKartenhoehe(const QString& t) override;
  void berechnenKartenmasse() override;
};
