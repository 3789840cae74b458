#pragma once
// The notice window: a borderless card with a striped frame that shows a
// symbol, the notice text, the notice number in the top right corner and
// one wide picture button at the bottom. ZeigenMeldung creates it, fills it
// and shows it modal; a click on the picture button, Enter or Escape, or a
// double click on the number closes it. It can be dragged by its background
// and by its text.

#include <QDialog>
#include <QList>

#include "frame/Bildknopf.h"
#include "platform/vbnumber.h"

class QPushButton;

// Top of the notice text in twips: 1020 for a text of up to 65 characters
// (a line break counts as two), 900 for a longer one.
int MeldungstextOben(int laenge);

class frmMeldung : public QDialog {
  Q_OBJECT
 public:
  // The window's size in twips.
  static constexpr int kBreite = 5055;
  static constexpr int kHoehe = 2805;

  // Creating the window runs its Load.
  frmMeldung();
  ~frmMeldung() override;

  QPushButton* cmdfocus = nullptr;     // out of sight, holds the focus
  QPushButton* cmdKenntnis = nullptr;  // hidden keyboard side of the button
  Rahmen* shpKenntnis = nullptr;
  Bildknopf* imgKenntnis = nullptr;
  Etikett* lblKenntnis = nullptr;
  QList<Etikett*> imgMeldung;  // the symbols 0 to 8
  Etikett* lblNr = nullptr;
  Etikett* lblMeldung = nullptr;

  // 1 while a mouse button is held down on the picture button.
  platform::Integer intGedrueckt = 0;

  // Sets the notice text; a text longer than its box holds shows whole in
  // a smaller size.
  void setzenMeldungstext(const QString& text);
  // Shows the window modal; returns when it is closed.
  void zeigenModal();
  // Unloads the window: it disappears, ends a modal display and is gone
  // from the open windows, so that the next notice builds a new one.
  void entladen();
  bool istEntladen() const { return entladen_; }

  // The handlers, named after the controls of the window.
  void Form_Load();
  // druck: where the button went down, on the screen.
  void Form_MouseDown(QPoint druck);
  void Form_MouseMove();
  void lblMeldung_MouseDown(Qt::MouseButton, QPoint druck);
  void lblMeldung_DblClick();
  void lblNr_DblClick();
  void imgKenntnis_MouseMove();
  void imgKenntnis_MouseDown();
  void imgKenntnis_MouseUp();
  void imgKenntnis_Click();
  void cmdKenntnis_Click();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void schliessen();
  bool entladen_ = false;
};
