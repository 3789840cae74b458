#pragma once
// The question box: a symbol, the question text, its number and a row of
// picture answers from a button set; it grows downwards to show an extra
// text. ZeigenNachricht creates it, fills it and shows it modal; an answer
// closes it and leaves its code in intAntwort.
//
// Each answer is a picture (imgAntwort) with its looks Up, Move and Down, a
// grey frame (shpAntwort) shown while it has the keyboard focus, and a push
// button out of sight (cmdimgAntwort) that takes the focus and answers on
// Enter or Space. The three share the answer index:
//   0 Ja, 1 Nein, 2 Abbrechen, 3 Hilfe, 4 OK, 5 Nochmal, 6 Ignorieren,
//   7 Unten, 8 Oben.

#include <QDialog>
#include <QList>
#include <QRectF>
#include <QString>

#include "frame/Bildknopf.h"
#include "platform/vbnumber.h"

// Answer indices.
enum Antwortindex : int {
  IndexJa = 0,
  IndexNein = 1,
  IndexAbbrechen = 2,
  IndexHilfe = 3,
  IndexOK = 4,
  IndexNochmal = 5,
  IndexIgnorieren = 6,
  IndexUnten = 7,
  IndexOben = 8,
};

// The client heights of the box in twips.
enum Hoehenstufe : int {
  Startstufe = 2040,   // at open
  Kurzstufe = 2160,    // with the lower separator
  Zusatzstufe = 3090,  // with the extra text
  Hochstufe = 3675,    // with room below the extra text
};

// The name of an answer ("Ja", ..., "Oben"); "" outside 0 to 8.
QString Antwortname(int index);
// The answer code an answer leaves in intAntwort; 0 for Hilfe, Unten and
// Oben, which only change the height of the box.
int Antwortcode(int index);

// The answers of a button set from left to right, with the Left of each
// picture in twips; empty for a set outside 0 to 5.
struct Antwortplatz {
  int index;
  int left;
  bool operator==(const Antwortplatz&) const = default;
};
QList<Antwortplatz> AntwortenImKnopfsatz(int knopfsatz);

// The place of the question text in twips, by the length of the text: up
// to 300 characters (780, 255, 5865, 1020), longer (600, 90, 5985, 1140).
QRectF PlatzNachrichtentext(int laenge);

class frmNachricht : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kBreite = 6735;
  // Top of the parts the button set does not use and of the keyboard
  // buttons: below the tallest state, so never in sight.
  static constexpr int kAusserSicht = Hochstufe + 600;

  // Creating the window runs its Load.
  frmNachricht();
  ~frmNachricht() override;

  Etikett* lblNachrichtentext = nullptr;
  Etikett* lblNr = nullptr;
  Etikett* lblZusatztext = nullptr;
  QList<Etikett*> imgMeldung;        // the symbols 0 to 7
  QList<Bildknopf*> imgAntwort;      // 0 to 8
  QList<Rahmen*> shpAntwort;         // 0 to 8
  QList<Fokusknopf*> cmdimgAntwort;  // 0 to 8

  // The outer height in twips: intRahmenHoehe plus the client height.
  platform::Integer hoehe() const { return hoehe_; }
  // Sets the outer height; the client area gets the height less
  // intRahmenHoehe.
  void setzenHoehe(platform::Integer twips);
  // The client height in twips.
  int clientHoehe() const;

  // Shows the box modal; returns when it is closed.
  void zeigenModal();
  // Unloads the box: it disappears, ends a modal display and is gone from
  // the open windows, so that the next question builds a new one.
  void entladen();
  bool istEntladen() const { return entladen_; }

  // The handlers, named after the controls of the window.
  void Form_Load();
  void Form_Activate();
  // druck: where the button went down, on the screen.
  void Form_MouseDown(QPoint druck);
  void Form_MouseMove();
  void lblNachrichtentext_MouseDown(Qt::MouseButton, QPoint druck);
  void lblNachrichtentext_MouseMove();
  void lblNachrichtentext_DblClick();
  void lblZusatztext_DblClick();
  void imgAntwort_MouseMove(int index);
  void imgAntwort_MouseDown(int index);
  void imgAntwort_MouseUp(int index);
  void imgAntwort_Click(int index);
  void cmdimgAntwort_GotFocus(int index);
  void cmdimgAntwort_LostFocus(int index);
  void cmdimgAntwort_Click(int index);

 signals:
  // An answer was given in this box, with its code; it comes before the
  // box is deleted, which may happen before its modal display returns.
  void beantwortet(platform::Integer antwort);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void alleAufUp();
  void setzenStufe(int clientHoehe);
  void beantworten(int index);
  platform::Integer hoehe_ = 0;
  bool entladen_ = false;
  bool aktiviert_ = false;
};
