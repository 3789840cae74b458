/*
 * Implements the shared widgets of the notice window and the question box. Bildknopf is a label
 * that acts as a picture button: it reloads each look from a file under the program folder and
 * turns raw mouse events into press, release, move and click signals. Etikett is a label that
 * keeps mouse input from its parent and reports it as signals. Rahmen is an outline the mouse
 * passes through, and Fokusknopf reports focus changes inside its own window only. Free functions
 * give the main window's rectangle in twips, place a window by twips and give the shared font.
 */
#include "frame/Bildknopf.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

// ---- Bildknopf -------------------------------------------------------------

Bildknopf::Bildknopf(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without tracking, Qt sends move events only while a button is held, so MouseMove would not
  // follow a bare hover.
  setMouseTracking(true);
  setStartbild(Meldungsbilder::Knopf(name, Meldungsbilder::Aussehen::Up));
}

void Bildknopf::setStartbild(const QImage& bild) {
  setPixmap(QPixmap::fromImage(bild));
  // Cleared here so that bilddatei() reports "" while the start picture shows; ladenAussehen sets
  // it again.
  bilddatei_.clear();
}

void Bildknopf::ladenAussehen(Meldungsbilder::Aussehen aussehen) {
  // The file is strSpielepfad, "/" and Knopfdatei(name, look), looked up without regard to letter
  // case.
  const QString datei =
      platform::findCaseInsensitive(strSpielepfad + QLatin1Char('/') + Meldungsbilder::Knopfdatei(name_, aussehen));
  if (!QFileInfo(datei).isFile()) platform::raiseError(platform::err::FileNotFound, datei);
  QImageReader reader(datei);
  const QImage bild = reader.read();
  if (bild.isNull()) platform::raiseError(481, QStringLiteral("Ungültiges Bild"));
  // Pixmap and bilddatei_ change only after both checks have passed.
  setPixmap(QPixmap::fromImage(bild));
  bilddatei_ = datei;
}

void Bildknopf::mousePressEvent(QMouseEvent* e) {
  // Remembers that the press began on this button; the release uses it to decide on Click.
  gedrueckt_ = true;
  e->accept();
  emit MouseDown(e->button());
}

void Bildknopf::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  // A click needs an earlier press here and a release inside the rectangle. A press that is
  // dragged off and released outside gives MouseUp but no Click.
  const bool klick = gedrueckt_ && rect().contains(e->position().toPoint());
  // buttons() at a release still lists the other held buttons. With left and right pressed,
  // releasing only the right keeps gedrueckt_ set.
  if (e->buttons() == Qt::NoButton) gedrueckt_ = false;
  emit MouseUp(e->button());
  // Click comes after MouseUp, so MouseUp handlers run first.
  if (klick) emit Click();
}

void Bildknopf::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit MouseMove(e->buttons());
}

// ---- Etikett ---------------------------------------------------------------

Etikett::Etikett(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setMouseTracking(true);
}

void Etikett::setCaption(const QString& text) {
  caption_ = text;
  QString zeilen = text;
  zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // CR LF is replaced before a lone CR, so "a\r\nb" becomes one line break, not two.
  zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(zeilen);
}

void Etikett::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit MouseDown(e->button(), e->globalPosition().toPoint());
}

// Accepted only so that the release does not reach the parent; it sends no signal.
void Etikett::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void Etikett::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit MouseMove();
}

void Etikett::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  emit DblClick();
}

// ---- Rahmen ----------------------------------------------------------------

Rahmen::Rahmen(QColor farbe, QWidget* parent) : QWidget(parent), farbe_(farbe) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rahmen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(farbe_);
  p.setBrush(Qt::NoBrush);
  // Shrinking by one pixel keeps the right and bottom lines inside the widget: a 100 x 50
  // rectangle is drawn from 0,0 to 99,49.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Fokusknopf ------------------------------------------------------------

Fokusknopf::Fokusknopf(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // With autoDefault, Enter clicks the button while it has the focus; setDefault(false) keeps it
  // from taking Enter at other times.
  setAutoDefault(true);
  setDefault(false);
}

namespace {
bool mitDemFenster(const QFocusEvent* e) {
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}
}  // namespace

void Fokusknopf::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  // The focus coming back with the window is no change of focus.
  const bool zurueck = fensterWeg_ && mitDemFenster(e);
  fensterWeg_ = false;
  if (!zurueck) emit GotFocus();
}

void Fokusknopf::focusOutEvent(QFocusEvent* e) {
  QPushButton::focusOutEvent(e);
  if (mitDemFenster(e)) {
    fensterWeg_ = true;
    return;
  }
  emit LostFocus();
}

// ---- the main window's place ----------------------------------------------

QRectF HauptfensterTwips() {
  // The first registered window tagged "MDI" counts; its frame geometry is scaled by twips per
  // pixel on each axis.
  for (QWidget* w : platform::WindowRegistry::instance().windows()) {
    if (platform::WindowRegistry::tag(w) != QLatin1String("MDI")) continue;
    const QRect r = w->frameGeometry();
    return QRectF(r.x() * double(platform::TwipsPerPixelX()), r.y() * double(platform::TwipsPerPixelY()),
                  r.width() * double(platform::TwipsPerPixelX()), r.height() * double(platform::TwipsPerPixelY()));
  }
  // Used when there is no primary screen.
  QRect bildschirm(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) bildschirm = s->geometry();
  return QRectF(bildschirm.x() * double(platform::TwipsPerPixelX()),
                bildschirm.y() * double(platform::TwipsPerPixelY()),
                bildschirm.width() * double(platform::TwipsPerPixelX()),
                bildschirm.height() * double(platform::TwipsPerPixelY()));
}

void SetzenFensterort(QWidget* fenster, double left, double top) { fenster->move(platform::twipsPoint(left, top)); }

QFont Meldungsschrift() { return platform::windowFont(); }
