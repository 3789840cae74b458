#pragma once
// The four sheet windows frmKarteikarte1 to frmKarteikarte4: card windows
// 1 to 4, child windows of the main window that each show one finished
// card, loaded from the window's own game list, so that four cards print
// together on one A4 landscape sheet. Nothing in them is saved: title,
// number, rule text and the classification selectors are locked, and only
// the material text takes typing. Window 1 carries the print options of
// the sheet; windows 2 to 4 cover theirs with a panel whose button brings
// window 1 to the front.
//
// The constructor is the window's Load; closing it is its Unload. The close
// button of any of them closes all four after one question.

#include "card/Kartenfenster.h"

class QPushButton;
class QLabel;

// The design of sheet window k (1 to 4).
const Kartenfensterdesign& BlattfensterDesign(int k);

// The rows of a sheet window's list: the pictogram lists end with their
// last pictogram, the group sizes read "(bis 5) Spieler", "bis 5 Spieler"
// and so on; the other lists are the designer's.
enum class Auswahlliste;
QStringList Blattzeilen(Auswahlliste liste);

class Blattfenster : public Kartenfenster {
  Q_OBJECT
 public:
  // Controls of the sheet windows alone.
  QPushButton* cmdSchliessen = nullptr;
  QPushButton* cmdKarte1 = nullptr;      // windows 2 to 4
  QLabel* lblDruckverdeck = nullptr;     // window 1
  platform::VbCheckBox* chkStandard = nullptr;

  // Window 1 holds the print options of the sheet: its classification,
  // sheet and position handlers neither rebuild the record line nor mark
  // the card changed; windows 2 to 4 report every change.
  bool MeldetAenderungen() const { return Fensterindex != 1; }

  // Window.
  void Form_Resize();
  void Form_Unload();
  void Form_MouseMove();
  void lstSpiele_Click();
  void cmdSchliessen_Click();
  void cmdKarte1_Click();

  // Categories, material, number, player count and material text.
  void cmbGruKat_Click();
  void cmbMatKat_Click();
  void txtNr_Change();
  void cmbSpielerzahl_Click();
  void cmbMaterial_LostFocus();

  // Kind of game and the coloured background.
  void cmbSpieleart_Click();
  void chkHintergrund_Click();
  void chkHintergrund_MouseMove();

  // Pictograms.
  void cmbForm1_Click();
  void cmbForm2_Click();
  void cmbOrt1_Click();
  void cmbOrt2_Click();
  void cmbWann1_Click();
  void cmbWann2_Click();
  void cmbCharacter1_Click();
  void cmbCharacter2_Click();

  // Participation, group size and special marks.
  void cmbBeteiligung_Click();
  void cmbAnzahl_Click();
  void cmbSpezial_Click();

  // Print format options.
  void cmbAusgabegroesse_Click();
  void optA7_Click();
  void optA6_Click();
  void optA5_Click();
  void optA4Hoch_Click();
  void optA4Quer_Click();
  void optA3Quer_Click();
  void optOben_Click();
  void optBeide_Click();
  void optUnten_Click();
  void optVier_Click();
  void chkAbstand_Click();     // window 1
  void chkLaminieren_Click();  // window 1

  // Pointers: X and Y in twips from the card picture's top-left corner.
  void imgKarteikarte_MouseMove(double X, double Y);
  void imgForm1_MouseMove();  // windows 2 to 4
  void imgForm2_MouseMove();  // windows 2 to 4

 protected:
  explicit Blattfenster(int fensterindex);
  ~Blattfenster() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Form_Load();
  void verbinden();
  // The common end of a classification pick: the record line, the list's
  // colour, the changed mark; windows 2 to 4 only rebuild and mark.
  void Nachher(platform::VbComboBox* liste, const QColor& farbe);
  void Geaendert();
  void Position(bool& flag, const char* position, QLabel* vorschau, platform::VbOptionButton* blatt);
  bool entladen_ = false;
};

class frmKarteikarte1 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte1() : Blattfenster(1) {}
};
class frmKarteikarte2 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte2() : Blattfenster(2) {}
};
class frmKarteikarte3 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte3() : Blattfenster(3) {}
};
class frmKarteikarte4 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte4() : Blattfenster(4) {}
};
