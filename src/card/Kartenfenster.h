#pragma once
// The card window: the controls that the designer and the four sheet
// windows share under the same names (title, number, rule text, the
// selectors with their marks and pictograms, the format options, the card
// picture, the size label and the game list). Each window is built from
// its own design table: where a control lies, its caption, text, tool tip,
// colours and start state. A control that a window's design leaves out is
// nullptr (the sheet windows have no optMitte and no cmdAbbrechen, and
// only window 1 has chkLaminieren).
//
// Code outside a window reaches the controls by these member names.

#include "card/Kartenkontext.h"
#include "card/Piktogramme.h"
#include "platform/controls.h"
#include "platform/vberror.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// What a design row makes.
enum class Steuerart {
  Bild,              // image control: a picture, transparent around it
  Bildfeld,          // picture box: a picture on its own back colour
  Beschriftung,      // label
  Textfeld,          // text box of one line
  Textbereich,       // text box of several lines with a scroll bar
  Liste,             // drop-down list without text of its own
  Kombi,             // drop-down list with an editable text
  Kontrollkaestchen, // check box
  Option,            // option button; the option buttons of one frame form a group
  Rahmen,            // frame with a caption
  Listenfeld,        // list box
  Knopf,             // push button, with a picture when the design gives one
};

// Start states and looks of a control.
enum Merkmal : unsigned {
  Versteckt = 1u << 0,
  Gesperrt = 1u << 1,    // disabled
  Gewaehlt = 1u << 2,    // option selected / check box ticked
  Fett = 1u << 3,
  Zentriert = 1u << 4,   // text centred
  Rechtsbuendig = 1u << 5,
  Umbruch = 1u << 6,     // label text wraps at words
  Grau = 1u << 7,        // check box greyed (value 2)
  Rand = 1u << 8,        // picture box or label with a sunken border
  Verriegelt = 1u << 9,  // locked: the user can neither type into it nor pick a row; code still sets it
};

// Whether a control is locked against the user (Verriegelt).
bool IstVerriegelt(const QWidget* w);

// One control of a window's design. Places are twips in the client area of
// the window, or of the frame or picture box named as container.
struct Gestaltung {
  QString name;       // "picGpKat(0)" for element 0 of a control array
  Steuerart art = Steuerart::Beschriftung;
  QString behaelter = {};  // "" for the window itself
  int links = 0, oben = 0, breite = 0, hoehe = 0;
  QString text = {};       // caption or text
  QString tooltip = {};
  QColor grund = {};       // back colour; invalid: the default
  QColor schrift = {};     // text colour; invalid: the default
  unsigned merkmale = 0;
  double punkte = 0;  // font size in points; 0: the window's font
  QString bild = {};  // name of a picture of the window's design (see Designbild)
  int maxLaenge = 0;  // text boxes: at most so many characters (0: no limit)
};
using Kartenfensterdesign = QList<Gestaltung>;

// Pictures that belong to a window's design: mark pictures, preview
// pictures, button pictures and the card picture. A name the program does
// not know gives a null pixmap.
QPixmap Designbild(const QString& name);

// Back and text colour of a control as the program set them last (the
// colour properties of the original), and setting them.
QColor Hintergrundfarbe(const QWidget* w);
QColor Schriftfarbe(const QWidget* w);
void SetzenHintergrundfarbe(QWidget* w, const QColor& farbe);
void SetzenSchriftfarbe(QWidget* w, const QColor& farbe);

// What the card windows share of their marks: the tool tips of the seven
// game-type marks, the four groups of participation and of group size.
extern const QStringList kTippsSpieleart;
extern const QStringList kGruppen;
extern const QStringList kAnzahlen;

// A control's Left or Top set in twips, its Top read in twips.
void SetzenLinks(QWidget* w, double links);
void SetzenOben(QWidget* w, double oben);
double ObenVon(const QWidget* w);

class Kartenfenster : public QWidget {
  Q_OBJECT
 public:
  // The card window number: 0 the designer, 1 to 4 the sheet windows.
  const int Fensterindex;

  // Card fields.
  platform::VbTextBox* txtTitel = nullptr;
  platform::VbTextBox* txtNr = nullptr;
  platform::VbTextArea* txtSpielregel = nullptr;
  platform::VbComboBox* cmbSpielerzahl = nullptr;
  platform::VbComboBox* cmbMaterial = nullptr;

  // Selectors.
  platform::VbComboBox* cmbGruKat = nullptr;
  platform::VbComboBox* cmbMatKat = nullptr;
  platform::VbComboBox* cmbSpieleart = nullptr;
  platform::VbComboBox* cmbForm1 = nullptr;
  platform::VbComboBox* cmbForm2 = nullptr;
  platform::VbComboBox* cmbOrt1 = nullptr;
  platform::VbComboBox* cmbOrt2 = nullptr;
  platform::VbComboBox* cmbWann1 = nullptr;
  platform::VbComboBox* cmbWann2 = nullptr;
  platform::VbComboBox* cmbCharacter1 = nullptr;
  platform::VbComboBox* cmbCharacter2 = nullptr;
  platform::VbComboBox* cmbBeteiligung = nullptr;
  platform::VbComboBox* cmbAnzahl = nullptr;
  platform::VbComboBox* cmbSpezial = nullptr;

  // Mark pictures: element 0 is the hidden template of the design, the
  // elements from 1 on stand for the marks.
  QVector<QLabel*> picGpKat;
  QVector<QLabel*> picMatKat;
  QVector<QLabel*> picSpieleart;
  QVector<QLabel*> picBeteiligungHell;
  QVector<QLabel*> picBeteiligung;
  QVector<QLabel*> picAnzahlHell;
  QVector<QLabel*> picAnzahl;
  QVector<QLabel*> picSpezial;

  // Pictograms: the image controls and the picture boxes behind them.
  QLabel* imgForm1 = nullptr;
  QLabel* imgForm2 = nullptr;
  QLabel* imgOrt1 = nullptr;
  QLabel* imgOrt2 = nullptr;
  QLabel* imgWann1 = nullptr;
  QLabel* imgWann2 = nullptr;
  QLabel* imgCharacter1 = nullptr;
  QLabel* imgCharacter2 = nullptr;
  QLabel* picForm1 = nullptr;
  QLabel* picForm2 = nullptr;
  QLabel* picOrt1 = nullptr;
  QLabel* picOrt2 = nullptr;
  QLabel* picWann1 = nullptr;
  QLabel* picWann2 = nullptr;
  QLabel* picCharacter1 = nullptr;
  QLabel* picCharacter2 = nullptr;

  // The pictogram image lists: picture `bild` (from 1) of set `satz`
  // (0 plain, k in the colour of game type k). A picture beyond the list
  // raises "Invalid procedure call".
  static QPixmap imglstForm(int satz, int bild) { return PiktogrammPixmap(Piktogrammgruppe::Form, bild, satz); }
  static QPixmap imglstOrt(int satz, int bild) { return PiktogrammPixmap(Piktogrammgruppe::Ort, bild, satz); }
  static QPixmap imglstWann(int satz, int bild) { return PiktogrammPixmap(Piktogrammgruppe::Wann, bild, satz); }
  static QPixmap imglstCharacter(int satz, int bild) {
    return PiktogrammPixmap(Piktogrammgruppe::Character, bild, satz);
  }

  // The format panel.
  QLabel* picDruckverdeck = nullptr;
  QGroupBox* fraKarteiFormat = nullptr;
  QGroupBox* fraKarteikartengroesse = nullptr;
  QGroupBox* fraFormat = nullptr;
  QGroupBox* fraAbstand = nullptr;
  QGroupBox* fraAusdrucke = nullptr;
  platform::VbOptionButton* optA7 = nullptr;
  platform::VbOptionButton* optA6 = nullptr;
  platform::VbOptionButton* optA5 = nullptr;
  platform::VbOptionButton* optA4Hoch = nullptr;
  platform::VbOptionButton* optA4Quer = nullptr;
  platform::VbOptionButton* optA3Quer = nullptr;
  platform::VbOptionButton* optOben = nullptr;
  platform::VbOptionButton* optBeide = nullptr;
  platform::VbOptionButton* optMitte = nullptr;  // the designer only
  platform::VbOptionButton* optUnten = nullptr;
  platform::VbOptionButton* optVier = nullptr;
  platform::VbComboBox* cmbAusgabegroesse = nullptr;
  platform::VbCheckBox* chkHintergrund = nullptr;
  platform::VbCheckBox* chkAbstand = nullptr;
  platform::VbCheckBox* chkLaminieren = nullptr;  // the designer and sheet window 1
  QLabel* lblGroesse = nullptr;
  QLabel* imgOben = nullptr;
  QLabel* imgOundU = nullptr;
  QLabel* imgMitte = nullptr;
  QLabel* imgMitteQuer = nullptr;
  QLabel* imgUnten = nullptr;
  QLabel* imgA4quer = nullptr;

  // The card picture, the number warning and the game list.
  QLabel* imgKarteikarte = nullptr;
  QLabel* lblNrAnpassen = nullptr;
  QListWidget* lstSpiele = nullptr;

  // The discard button; the designer only.
  QPushButton* cmdAbbrechen = nullptr;

  // True while AuffrischenAuswahlkombis sets the pictogram lists off once
  // more: their handlers then draw and store, but preset no other list.
  bool Auffrischen = false;

 protected:
  Kartenfenster(int fensterindex, const Kartenfensterdesign& design, QWidget* parent = nullptr);

  // A handler of the window, to connect to a control's signal: it runs
  // with the window's own card in the globals.
  template <class W>
  auto MitKarte(void (W::*handler)()) {
    W* fenster = static_cast<W*>(this);
    return [fenster, handler] {
      const ImKartenfenster im(*fenster);
      (fenster->*handler)();
    };
  }

  // Controls that only one kind of window has, by their design name;
  // nullptr when the design has none. For the window's own use while it
  // builds itself.
  template <class T>
  T* steuerelement(const QString& name) const {
    return qobject_cast<T*>(steuerelemente_.value(name));
  }

 private:
  QWidget* erzeugen(const Gestaltung& g);
  QHash<QString, QWidget*> steuerelemente_;
};

// Creates element k of a mark array as a copy of its element 0 (same
// place, size, picture, colours, tool tip), hidden. The array grows as
// needed.
QLabel* ErzeugenMarkenelement(QVector<QLabel*>& feld, int k);

// Creates the conditional and the full marks of the four groups of
// participation or group size from their templates: both of a group on
// the full mark's spot, the groups 480 twips apart, then their tool tips
// (the group's name put into each text). Each step is passed over when it
// fails.
void ErzeugenGruppenmarken(QVector<QLabel*>& hell, QVector<QLabel*>& voll, const QString& tippVoll,
                           const QString& tippHell, const QStringList& gruppen, platform::ResumeNext& weiter);

// The font of the card windows: the stand-in for MS Sans Serif
// (platform/fonts.h), 8.25 points unless a size is given.
QFont Fensterschrift(double punkte = 0, bool fett = false);
