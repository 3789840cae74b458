/*
 * Builds and runs the borderless notice card. The constructor creates the controls at fixed twip
 * places and calls Form_Load, which sizes the window, centres it over the main window and places
 * each control again from kBreite and kHoehe, reading strMeldungstext and intMeldungsnummer. The
 * picture button, its hidden QPushButton twin and the Enter and Escape keys all lead to schliessen
 * and from there to entladen. entladen makes the shown code's only call to done, and its flag
 * makes every later call do nothing. The mouse handlers swap the button between its Up, Move and
 * Down looks, and intGedrueckt keeps it Down while a mouse button is held.
 */
#include "frame/frmMeldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "frame/Global.h"
#include "platform/job.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/windowhints.h"
#include "shared/Variablen.h"

using Meldungsbilder::Aussehen;
using platform::placeTwips;

// Example: a text of 65 characters starts at 1020 twips and one of 66 at 900, so the longer text
// sits 120 twips higher.
int MeldungstextOben(int laenge) { return laenge <= 65 ? 1020 : 900; }

namespace {
const QPixmap& hintergrund() {
  // The picture is converted once, on the first paint, and the same pixmap is drawn on every later
  // paint.
  static const QPixmap bild = QPixmap::fromImage(Meldungsbilder::Meldungshintergrund());
  return bild;
}

void faerben(QWidget* w, QColor text) {
  QPalette pal = w->palette();
  // Only the WindowText role changes, so the widget keeps its other inherited palette colours.
  pal.setColor(QPalette::WindowText, text);
  w->setPalette(pal);
}
}  // namespace

frmMeldung::frmMeldung() : QDialog(platform::dialogOwner(), Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  setFont(Meldungsschrift());
  setMouseTracking(true);
  setCursor(Meldungsbilder::Federpfeil());

  // The controls in their drawing order, the first at the bottom.
  cmdfocus = new QPushButton(this);
  // With autoDefault off, the focused button does not click itself on Enter, so Enter goes on to
  // keyPressEvent.
  cmdfocus->setAutoDefault(false);
  cmdfocus->setFocusPolicy(Qt::StrongFocus);
  // Left 5940 lies past the window's width of 5055 twips, so this button holds the focus out of
  // sight.
  placeTwips(cmdfocus, 5940, 2280, 90, 195);

  cmdKenntnis = new QPushButton(this);
  cmdKenntnis->setAutoDefault(false);
  cmdKenntnis->hide();
  connect(cmdKenntnis, &QPushButton::clicked, this, &frmMeldung::cmdKenntnis_Click);

  // The frame sits 15 twips left of and above the picture button and is 30 twips wider (195
  // against 210, 2250 against 2265, 4680 against 4650), so it outlines the button.
  shpKenntnis = new Rahmen(QColor(128, 128, 128), this);
  placeTwips(shpKenntnis, 195, 2250, 4680, 375);

  imgKenntnis = new Bildknopf(QStringLiteral("Kenntnis"), this);
  imgKenntnis->setStartbild(Meldungsbilder::Knopfumriss());
  imgKenntnis->setCursor(Meldungsbilder::Zeigehand(true));
  placeTwips(imgKenntnis, 210, 2265, 4650, 345);
  connect(imgKenntnis, &Bildknopf::MouseMove, this, &frmMeldung::imgKenntnis_MouseMove);
  connect(imgKenntnis, &Bildknopf::MouseDown, this, &frmMeldung::imgKenntnis_MouseDown);
  connect(imgKenntnis, &Bildknopf::MouseUp, this, &frmMeldung::imgKenntnis_MouseUp);
  connect(imgKenntnis, &Bildknopf::Click, this, &frmMeldung::imgKenntnis_Click);

  // The caption lets the mouse through to the picture button beneath.
  lblKenntnis = new Etikett(this);
  lblKenntnis->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblKenntnis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  faerben(lblKenntnis, QColor(0, 0, 128));
  placeTwips(lblKenntnis, 240, 2325, 4695, 255);

  // The symbols are created hidden and sized to their pictures; this file shows none of them, and
  // schliessen hides them all.
  for (int i = 0; i <= 8; ++i) {
    auto* symbol = new Etikett(this);
    const QImage bild = Meldungsbilder::Meldungssymbol(i);
    symbol->setPixmap(QPixmap::fromImage(bild));
    symbol->resize(bild.size());
    symbol->hide();
    imgMeldung.append(symbol);
  }

  lblNr = new Etikett(this);
  lblNr->setAlignment(Qt::AlignRight | Qt::AlignTop);
  faerben(lblNr, QColor(0, 128, 0));
  placeTwips(lblNr, 4485, 150, 375, 195);
  connect(lblNr, &Etikett::DblClick, this, &frmMeldung::lblNr_DblClick);

  lblMeldung = new Etikett(this);
  lblMeldung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblMeldung->setWordWrap(true);
  faerben(lblMeldung, Qt::black);
  placeTwips(lblMeldung, 150, 1020, 4755, 1275);
  connect(lblMeldung, &Etikett::MouseDown, this, &frmMeldung::lblMeldung_MouseDown);
  connect(lblMeldung, &Etikett::DblClick, this, &frmMeldung::lblMeldung_DblClick);

  // Form_Load sets every place again, so a position change belongs there rather than above.
  Form_Load();
  cmdfocus->setFocus();
}

// Also removes the window from the registry when it is destroyed without passing through entladen.
frmMeldung::~frmMeldung() { platform::WindowRegistry::instance().remove(this); }

void frmMeldung::Form_Load() {
  // Each step is a separate weiter call, so one failing step does not keep the later ones from
  // running.
  platform::ResumeNext weiter;
  weiter([&] {
    setFixedSize(platform::twipsSize(kBreite, kHoehe));
    setWindowTitle(QStringLiteral(" ZEKO-Plus! - Meldung"));
  });
  weiter([&] {
    const QRectF haupt = HauptfensterTwips();
    // The card is centred on the main window and then raised by 1155 twips. Example: for a main
    // window at top 0 and height 9000, top = 4500 − 1402.5 − 1155 = 1942.5. Float arithmetic keeps
    // the half twip.
    const float top = float(haupt.top()) + float(haupt.height()) / 2 - float(kHoehe) / 2 - 1155;
    const float left = float(haupt.left()) + float(haupt.width()) / 2 - float(kBreite) / 2;
    SetzenFensterort(this, left, top);
  });
  weiter([&] {
    // The length comes from strMeldungstext, not from the label, so that global must hold the text
    // before the window is created.
    intMeldungslaenge = platform::toInteger(strMeldungstext.size());
    placeTwips(lblMeldung, 150, MeldungstextOben(intMeldungslaenge), kBreite - 300, 1275);
  });
  // Right edge at kBreite − 195: 4485 + 375 = 4860.
  weiter([&] { placeTwips(lblNr, kBreite - 570, 150, 375, 195); });
  weiter([&] { placeTwips(cmdKenntnis, 210, kHoehe - 540, kBreite - 420, 345); });
  weiter([&] {
    placeTwips(imgKenntnis, 210, kHoehe - 540, kBreite - 405, 345);
    placeTwips(shpKenntnis, 195, kHoehe - 555, 4680, 375);
  });
  weiter([&] { placeTwips(lblKenntnis, 240, kHoehe - 480, kBreite - 360, 255); });
  weiter([&] { lblNr->setCaption(platform::vbStr(intMeldungsnummer)); });
  weiter([&] {
    for (Etikett* symbol : imgMeldung) symbol->move(platform::twipsPoint(2295, 270));
  });
}

void frmMeldung::setzenMeldungstext(const QString& text) {
  lblMeldung->setCaption(text);
  // The font is copied from the window, not from the label, so a second call does not shrink an
  // already shrunk size further, and a bold set by a double click is not carried over.
  QFont schrift = font();
  schrift.setPixelSize(platform::pixelSizeToFitWrapped(schrift, text, lblMeldung->width(), lblMeldung->height(),
                                                       QFontInfo(schrift).pixelSize()));
  lblMeldung->setFont(schrift);
}

void frmMeldung::zeigenModal() {
  // A second call on a shown or unloaded window returns at once instead of starting a nested modal
  // loop.
  if (entladen_ || isVisible()) return;
  // Without a frame, the window manager is told by hand what the other
  // boxes tell by their window flags: no minimise, no maximise.
  platform::askNoMinimise(this);
  exec();
}

void frmMeldung::entladen() {
  if (entladen_) return;
  // The flag is set first, so the steps below run once, even when closing leads back here.
  entladen_ = true;
  platform::WindowRegistry::instance().remove(this);
  QDialog::done(0);
  // deleteLater keeps the object alive until control returns to the event loop, so the handler
  // that called entladen can still use its members.
  deleteLater();
}

void frmMeldung::schliessen() {
  platform::ResumeNext weiter;
  weiter([&] {
    for (Etikett* symbol : imgMeldung) symbol->hide();
  });
  weiter([&] { entladen(); });
  weiter([] { platform::doEvents(); });
}

void frmMeldung::Form_MouseDown(QPoint druck) { VerschiebenFenster(this, druck); }
void frmMeldung::lblMeldung_MouseDown(Qt::MouseButton, QPoint druck) { VerschiebenFenster(this, druck); }

void frmMeldung::Form_MouseMove() {
  platform::tryRun([&] { imgKenntnis->ladenAussehen(Aussehen::Up); });
}

void frmMeldung::imgKenntnis_MouseMove() {
  // While a button is held (intGedrueckt 1), the Down look stays.
  if (intGedrueckt == 0) platform::tryRun([&] { imgKenntnis->ladenAussehen(Aussehen::Move); });
}

void frmMeldung::imgKenntnis_MouseDown() {
  platform::ResumeNext weiter;
  // The flag is set before the look changes, so a MouseMove during the press cannot overwrite
  // Down.
  intGedrueckt = 1;
  weiter([&] { imgKenntnis->ladenAussehen(Aussehen::Down); });
  // The caption shifts one pixel to look pressed; MouseUp shifts it back, so a Down without its Up
  // leaves the caption displaced.
  weiter([&] { lblKenntnis->move(lblKenntnis->pos() + QPoint(1, 1)); });
}

void frmMeldung::imgKenntnis_MouseUp() {
  platform::ResumeNext weiter;
  intGedrueckt = 0;
  weiter([&] { imgKenntnis->ladenAussehen(Aussehen::Up); });
  weiter([&] { lblKenntnis->move(lblKenntnis->pos() - QPoint(1, 1)); });
}

void frmMeldung::imgKenntnis_Click() { schliessen(); }
void frmMeldung::cmdKenntnis_Click() { schliessen(); }
// Unloads directly and skips schliessen's hiding of the symbols and its doEvents.
void frmMeldung::lblNr_DblClick() { entladen(); }

void frmMeldung::lblMeldung_DblClick() {
  QFont f = lblMeldung->font();
  f.setBold(!f.bold());
  lblMeldung->setFont(f);
}

void frmMeldung::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, hintergrund());
}

void frmMeldung::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // Passes the screen position, as lblMeldung_MouseDown does, so dragging by background or text
  // behaves alike.
  Form_MouseDown(e->globalPosition().toPoint());
}

void frmMeldung::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  Form_MouseMove();
}

void frmMeldung::keyPressEvent(QKeyEvent* e) {
  // Enter and Escape do what a click on the picture button does.
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      e->accept();
      cmdKenntnis->click();
      return;
    default:
      // Other keys are left ignored and pass on to the parent.
      e->ignore();
  }
}

void frmMeldung::closeEvent(QCloseEvent* e) {
  e->accept();
  // A close from outside goes through the same teardown as the button.
  entladen();
}

void frmMeldung::reject() { entladen(); }
