#pragma once
// The search window: criteria on eight tabbed pages and, on its left, the
// games of the game database that meet all of them. A child window of the
// main window, one instance; its constructor is its Load, closing it is its
// Unload, and the next reference opens a new window with no criterion
// chosen.

#include <QIcon>
#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

namespace platform {
class VbCheckBox;
class VbOptionButton;
class VbTextBox;
}  // namespace platform

// The tab strip of the search window: all its tabs in view at once, in as
// many rows as their captions need, each row filled to the strip's width;
// the row of the chosen tab lies next to the pages. The mouse and the
// arrow keys choose a tab.
class Registerleiste : public QWidget {
  Q_OBJECT
 public:
  explicit Registerleiste(QWidget* parent = nullptr);
  void addTab(const QIcon& bild, const QString& text);
  int count() const { return static_cast<int>(texte_.size()); }
  QString tabText(int index) const { return texte_.value(index); }
  int currentIndex() const { return aktuell_; }
  // Chooses a tab; currentChanged follows when it is another one.
  void setCurrentIndex(int index);
  // Where a tab lies in the strip, and how many rows the tabs take.
  QRect tabRect(int index) const { return flaechen_.value(index); }
  int rows() const { return zeilen_; }
  // The height that the rows take at the strip's width.
  int rowsHeight() const;
  QSize sizeHint() const override;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int tabBreite(int index) const;
  int zeilenhoehe() const;
  void anordnen();
  QList<QIcon> bilder_;
  QStringList texte_;
  QList<QRect> flaechen_;
  QList<int> zeileVon_;
  int zeilen_ = 0;
  int aktuell_ = -1;
};

class frmSpielesuche : public QWidget {
  Q_OBJECT
 public:
  frmSpielesuche();
  ~frmSpielesuche() override;

  // Result list and its frame.
  QGroupBox* fraSpieleliste = nullptr;
  QLabel* lblNr = nullptr;
  QLabel* lblTitel = nullptr;
  QListWidget* lstSpiele = nullptr;

  // The tab strip with its pictures and the eight criteria pages.
  Registerleiste* tabAuswahl = nullptr;
  QList<QIcon> imgAuswahl;
  QList<QGroupBox*> fraAuswahl;

  // Criteria: box or option k of a group stands for the database column
  // of the group's letter and k (Spieleart and Spielerzahl: the value k).
  QList<platform::VbCheckBox*> chkMatKat;       // 0 to 15
  QList<platform::VbCheckBox*> chkGruKat;       // 0 to 8
  QList<platform::VbOptionButton*> optSpieleart;  // 0 to 7
  QList<platform::VbCheckBox*> chkForm;         // 0 to 9
  QList<platform::VbCheckBox*> chkOrt;          // 0 to 7
  QList<platform::VbCheckBox*> chkWann;         // 0 to 5
  QList<platform::VbCheckBox*> chkCharacter;    // 0 to 8
  QList<platform::VbOptionButton*> optSpielerzahl;  // 0 to 7
  QList<platform::VbCheckBox*> chkBeteiligung;  // 0 to 8
  QList<platform::VbCheckBox*> chkAnzahl;       // 0 to 8
  QList<platform::VbCheckBox*> chkSpezial;      // 0 to 2

  platform::VbTextBox* txtInfo = nullptr;
  QPushButton* cmdLeeren = nullptr;
  QPushButton* cmdAbbruch = nullptr;

  // Window.
  void Form_Resize();
  void Form_Unload();
  void tabAuswahl_Click();
  void cmdAbbruch_Click();
  void cmdLeeren_Click();

  // Result list: both open the listed game's card in the designer.
  void lstSpiele_Click();
  void lstSpiele_DblClick();

  // Criteria handlers.
  void chkMatKat_Click(int Index);
  void chkGruKat_Click(int Index);
  void chkForm_Click(int Index);
  void chkOrt_Click(int Index);
  void chkWann_Click(int Index);
  void chkCharacter_Click(int Index);
  void chkBeteiligung_Click(int Index);
  void chkAnzahl_Click(int Index);
  void chkSpezial_Click(int Index);
  void optSpieleart_Click(int Index);
  void optSpielerzahl_Click(int Index);

  // How often the search ran since the window opened (for tests and for
  // nothing else).
  int suchlaeufe = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The state of one check-box group: one element per box (1 ticked), and
  // the flag set while the group's handler sets its boxes.
  struct Gruppenstand {
    QList<int> arrAuswahl;
    bool blnAktualisieren = false;
  };
  void Form_Load();
  void aufbauen();
  void KlickGruppe(QList<platform::VbCheckBox*>& box, Gruppenstand& stand, int Index);
  void OeffnenGefundenesSpiel(bool doppelklick);

  Gruppenstand matKat_, gruKat_, form_, ort_, wann_, character_, beteiligung_, anzahl_, spezial_;
  QFrame* tabRahmen_ = nullptr;
  bool entladen_ = false;
};
