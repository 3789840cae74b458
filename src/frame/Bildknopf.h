#pragma once
// The pieces that the notice window and the question box share: the
// picture button with its three looks loaded from the program folder, the
// labels and pictures that take the mouse without passing it on, the grey
// outline frame, the push button that holds the keyboard focus out of
// sight, the place of the main window and the windows' type face.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRectF>

#include "frame/Meldungsbilder.h"

// A picture that acts as a button: it shows its start picture until the
// first change of look, and loads each look anew from
// "<program folder>/Button/<Name>-Up.gif", "-Move.gif" or "-Down.gif".
// Its mouse events are those of the picture control it stands for: a press,
// the release of that button (also away from it), moves over it (and,
// while a button is held after a press on it, anywhere), and a click when
// the release comes over it.
class Bildknopf : public QLabel {
  Q_OBJECT
 public:
  Bildknopf(const QString& name, QWidget* parent);

  const QString& name() const { return name_; }
  void setStartbild(const QImage& bild);

  // Loads a look from its file. A missing or unreadable file raises error
  // 53 or 481 and the picture keeps the image it shows.
  void ladenAussehen(Meldungsbilder::Aussehen aussehen);
  // The file whose image shows now, "" while the start picture shows.
  QString bilddatei() const { return bilddatei_; }

 signals:
  void MouseDown(Qt::MouseButton button);
  void MouseUp(Qt::MouseButton button);
  void MouseMove(Qt::MouseButtons buttons);
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QString name_;
  QString bilddatei_;
  bool gedrueckt_ = false;
};

// A label or picture that keeps the mouse to itself: a press, a move or a
// double click on it never reaches the window beneath. Plain text only.
class Etikett : public QLabel {
  Q_OBJECT
 public:
  explicit Etikett(QWidget* parent);
  // The caption as the caller gave it (line breaks CR LF); the label shows
  // it with plain line breaks.
  void setCaption(const QString& text);
  QString caption() const { return caption_; }

 signals:
  // druck: where the button went down, on the screen.
  void MouseDown(Qt::MouseButton button, QPoint druck);
  void MouseMove();
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QString caption_;
};

// A rectangle outline of one pixel, without fill, that the mouse passes
// through.
class Rahmen : public QWidget {
  Q_OBJECT
 public:
  Rahmen(QColor farbe, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor farbe_;
};

// A push button that lies out of sight and holds the keyboard focus for a
// picture button; Enter and Space click it. GotFocus and LostFocus follow
// the focus inside its window (not the window's own activation).
class Fokusknopf : public QPushButton {
  Q_OBJECT
 public:
  explicit Fokusknopf(QWidget* parent);

 signals:
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool fensterWeg_ = false;  // the focus left with the window's activation
};

// The outer rectangle of the main window in twips (Left, Top, Width,
// Height): the first open window with the Tag "MDI", else the screen.
QRectF HauptfensterTwips();

// Places a top-level window by the twips of its outer top left corner.
void SetzenFensterort(QWidget* fenster, double left, double top);

// The type face of both windows: MS Sans Serif 8.25 pt, through its
// stand-in (platform/fonts.h).
QFont Meldungsschrift();
