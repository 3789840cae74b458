#pragma once
// The designer window: card window 0, Tag "Karteikarte", a child window of
// the main window, in which one card is filled in. Its constructor is its
// Load: it switches on the main window's card commands, fills the selector
// lists, creates the mark pictures and sets the defaults of a new card.
// Closing it is its Unload; the next reference opens a new designer.

#include "card/Kartenfenster.h"
#include "card/Kartenformat.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
enum class Piktogrammwahl;

// The design of the designer window.
const Kartenfensterdesign& DesignerDesign();

// The game list's place in twips: its top and height; the bottom stays at
// 7785 in both places and on the way between them.
struct Listenplatz {
  int oben;
  int hoehe;
  bool operator==(const Listenplatz&) const = default;
};
inline constexpr Listenplatz kListeNormal{4020, 3765};
inline constexpr Listenplatz kListeGross{60, 7725};
// Enlarging or shrinking the list takes up to 20 steps of 195 twips, then
// the list takes its place.
inline constexpr int kListenschritt = 195;
inline constexpr int kListenschritte = 20;
// One step from `jetzt` towards `ziel`: the top moves by 195 twips, never
// past the goal, and the height changes so that the bottom stays.
Listenplatz Listenschritt(Listenplatz jetzt, Listenplatz ziel);

// The sample rule that a double click puts into the rule box: four
// paragraphs joined by CR LF, without a double quote, short enough for the
// card's normal font.
QString Beispielspielregel();

class frmKarteikarte : public Kartenfenster {
  Q_OBJECT
 public:
  frmKarteikarte();
  ~frmKarteikarte() override;

  // Controls of the designer alone.
  QLabel* lblNr = nullptr;     // the card number as the card shows it
  QLabel* lblName = nullptr;   // the title as the card shows it
  QLabel* lblTitel1 = nullptr;
  QLabel* lblHinweis = nullptr;
  platform::VbTextBox* txtKartenbreite = nullptr;
  platform::VbTextBox* txtKartenhoehe = nullptr;
  QPushButton* cmdBreit = nullptr;
  QPushButton* cmdSchmal = nullptr;
  QPushButton* cmdLeeren = nullptr;
  QPushButton* cmdListe = nullptr;
  QPushButton* cmdListeAus = nullptr;
  QPushButton* cmdListeGross = nullptr;
  QPushButton* cmdListeKlein = nullptr;

  // Sets the width of a combo box's drop-down; without a width the
  // widest entry decides, without a scale the window's twips.
  void ComboSetListWidth(QComboBox* cmb, std::optional<double> width = std::nullopt,
                         std::optional<int> scale = std::nullopt);

  // The format panel as the format handlers see it.
  Formatfeld& formatfeld() { return *formatfeld_; }

  // Closes the window without offering a changed card for saving: the
  // user has let it go already.
  void SchliessenOhneFrage();
  // Closes the window for a command of the main window: a changed card is
  // offered for saving under the command's name (its close box and
  // Datei > Schließen ask as "Tumbolin schließen"). False when it stays.
  bool SchliessenFuer(const QString& befehl);

  // Window.
  void Form_Resize();
  void Form_MouseMove();
  void Form_Unload();

  // Buttons.
  void cmdAbbrechen_Click();
  void cmdLeeren_Click();
  void cmdBreit_Click();
  void cmdSchmal_Click();

  // Text fields.
  void txtNr_Change();
  void txtTitel_Change();
  void txtSpielregel_Change();
  void txtNr_GotFocus();
  void txtTitel_GotFocus();
  void txtSpielregel_GotFocus();
  void txtSpielregel_LostFocus();
  // Replaces the rule text with the sample rule, without asking.
  void txtSpielregel_DblClick();

  // The game list panel: show and fill, hide, enlarge and shrink, and a
  // click on a listed game. A changed card is offered for saving first; a
  // card that was to be saved but was not stays, with its changes.
  void cmdListe_Click();
  void cmdListeAus_Click();
  void cmdListeGross_Click();
  void cmdListeKlein_Click();
  void lstSpiele_Click();
  // Whether the list is still on its way to the place of the last click.
  bool ListeAnimiert() const;

  // The pointer over the card picture (X and Y in twips from its top-left
  // corner) and over the form pictograms and their frames.
  void imgKarteikarte_MouseMove(double X, double Y);
  void imgForm1_MouseMove();
  void imgForm2_MouseMove();
  void picForm1_MouseMove();
  void picForm2_MouseMove();

  // Print format check boxes and the output size.
  void chkHintergrund_Click();
  void chkAbstand_Click();
  void chkLaminieren_Click();
  void cmbAusgabegroesse_Click();
  void cmbAusgabegroesse_Change();
  void cmbAusgabegroesse_Uebernehmen();

  // Format options and the free-size boxes.
  void optA7_Click();
  void optA6_Click();
  void optA5_Click();
  void optA4Hoch_Click();
  void optA4Quer_Click();
  void optA3Quer_Click();
  void optOben_Click();
  void optBeide_Click();
  void optMitte_Click();
  void optUnten_Click();
  void optVier_Click();
  void txtKartenbreite_Change();
  void txtKartenhoehe_Change();
  void txtKartenbreite_KeyPress(int& KeyAscii);
  void txtKartenhoehe_KeyPress(int& KeyAscii);

  // The classification selectors: categories, material categories and
  // the material text, game type, pictograms, marks and player count.
  void cmbGruKat_Click();
  void cmbMatKat_Click();
  void cmbSpieleart_Click();
  void cmbMaterial_Change();
  void cmbMaterial_Click();
  void cmbSpielerzahl_Click();
  // The user typed into the player count: the text is the card's count.
  void cmbSpielerzahl_Getippt();
  void cmbForm1_Click();
  void cmbForm2_Click();
  void cmbOrt1_Click();
  void cmbOrt2_Click();
  void cmbWann1_Click();
  void cmbWann2_Click();
  void cmbCharacter1_Click();
  void cmbCharacter2_Click();
  void cmbBeteiligung_Click();
  void cmbAnzahl_Click();
  void cmbSpezial_Click();
  // The background box's tool tip follows its tick.
  void chkHintergrund_MouseMove();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Form_Load();
  void verbinden();
  // The one body of the eight pictogram handlers, and what a choice in
  // one of them does to other lists.
  void WaehlenPiktogramm(Piktogrammwahl wahl);
  void Folgeaktion(Piktogrammwahl wahl);
  void FuellenMaterialvorschlaege(int kategorie);
  void AnimierenListe(Listenplatz ziel);
  void ListenschrittAusfuehren();
  QTimer* listenanimation_ = nullptr;
  Listenplatz listenziel_ = kListeNormal;
  int listenschritte_ = 0;
  std::unique_ptr<Formatfeld> formatfeld_;
  bool entladen_ = false;
  bool ohneFrage_ = false;
  QString schliessenTitel_ = QStringLiteral("Tumbolin schließen");
  bool ausgabeGetippt_ = false;
};
