/*
 * The web page window: nine picture buttons, an address box, a status label and a browser control.
 * The constructor builds the controls and registers the window. It then calls Form_Load, which
 * sets the outer size to kAussenBreite by kAussenHoehe twips and opens kDownloadseite. Resize and
 * window-state events re-run Form_Resize, which refreshes the frame globals intRahmenBreite,
 * intRahmenHoehe and intRahmenY and lays out the browser, the address box and the label from them.
 * The browser's signals feed back into the window: a finished navigation goes to the address box,
 * status text to the label, and a title change to the window title, which also enables the back
 * button. Closing removes the window from the registry, and WA_DeleteOnClose then deletes it.
 */
#include "frame/frmHomepage.h"

#include "frame/Global.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/webbrowser.h"
#include "shared/Variablen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>

using namespace platform;

// The maker's pages, under the web address that the menus show
// (kHerstellerWebadresse).
const QString kHerstellerHomepage = QStringLiteral("https://www.tumbolin-designer.example/");
const QString kDownloadseite = QStringLiteral("https://www.tumbolin-designer.example/download/");
const QString kJugendverband = QStringLiteral("https://www.dbjr.de/");
const QString kSuchmaschine = QStringLiteral("https://duckduckgo.com/");

namespace {

// Runs at static initialisation, so that Formular("frmHomepage") can create this window.
const int registriert =
    RegistrierenFormular(QStringLiteral("frmHomepage"), [] { return static_cast<QWidget*>(new frmHomepage); });

// Design places in twips.
constexpr int kKnopfLinks[9] = {30, 600, 1170, 1740, 2310, 2880, 3510, 4080, 4770};
// The outer size, frame included; Form_Load subtracts rahmenzugabe to get the client size.
constexpr int kAussenBreite = 12210;
constexpr int kAussenHoehe = 8520;

// Ordered like Browserknopfbild's pictures and cmdBrowser_Click's cases: index i is the same
// button in all three.
const char* const kKnopftipps[9] = {
    " eine Seite zurück ",        " eine Seite vor ",          " Laden abbrechen ",
    " Seite neu laden ",          " Homepage des Tumbolin-Designers ", " Downloadseite des Tumbolin-Designers ",
    " Deutscher Bundesjugendring ", " Suchmaschine ",           " Browser schließen ",
};

// The frame a sizable top-level window gets, in pixels, by the system
// metrics (which are measured from the desktop's real frame where there is
// one): the same allowances that Resize counts with, also before the
// window is first shown.
QSize rahmenzugabe() {
  const FrameMetrics m = frameMetrics();
  // For example, cxFrame 4, cyFrame 4 and cyCaption 23 give 8 by 31 pixels: both side edges, and
  // the top and bottom edges plus the caption.
  return {2 * m.cxFrame, 2 * m.cyFrame + m.cyCaption};
}

// --- The button pictures -------------------------------------------------------------

void pfeil(QPainter& p, bool links) {
  p.setPen(QPen(QColor(0, 100, 40), 1));
  p.setBrush(QColor(40, 170, 80));
  p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
  QPolygonF spitze;
  // Drawn pointing left on the 24 by 24 picture.
  spitze << QPointF(5, 12) << QPointF(12, 5) << QPointF(12, 9.5) << QPointF(18.5, 9.5) << QPointF(18.5, 14.5)
         << QPointF(12, 14.5) << QPointF(12, 19);
  if (!links)
    for (QPointF& q : spitze) q.setX(24 - q.x());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(spitze);
}

void halt(QPainter& p) {
  QPolygonF acht;
  for (int i = 0; i < 8; ++i) {
    // The vertices start at 22.5° and step 45°, so the octagon has flat top, bottom and side
    // edges, with radius 11 around (12, 12).
    const double w = (22.5 + 45.0 * i) * M_PI / 180.0;
    acht << QPointF(12 + 11 * std::cos(w), 12 + 11 * std::sin(w));
  }
  p.setPen(QPen(QColor(130, 0, 0), 1));
  p.setBrush(QColor(210, 30, 30));
  p.drawPolygon(acht);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void neuLaden(QPainter& p) {
  const QColor blau(30, 90, 200);
  p.setPen(QPen(blau, 3, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc starts at 60° and spans 290°, which leaves a 70°
  // gap where the arrowhead sits.
  p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 290 * 16);
  QPolygonF spitze;
  spitze << QPointF(13, 1) << QPointF(20, 5.5) << QPointF(13, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(blau);
  p.drawPolygon(spitze);
}

void haus(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 20), 1));
  p.setBrush(QColor(250, 225, 140));
  p.drawRect(QRectF(5.5, 11.5, 13, 10));
  QPolygonF dach;
  dach << QPointF(2, 12.5) << QPointF(12, 3) << QPointF(22, 12.5);
  p.setBrush(QColor(200, 40, 30));
  p.drawPolygon(dach);
  p.setBrush(QColor(120, 70, 30));
  p.drawRect(QRectF(10.5, 15.5, 4, 6));
}

void herunterladen(QPainter& p) {
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(3.5, 17.5, 17, 4));
  QPolygonF pfeil;
  pfeil << QPointF(9, 2) << QPointF(15, 2) << QPointF(15, 9) << QPointF(19, 9) << QPointF(12, 16.5) << QPointF(5, 9)
        << QPointF(9, 9);
  p.setPen(QPen(QColor(10, 60, 150), 1));
  p.setBrush(QColor(40, 120, 220));
  p.drawPolygon(pfeil);
}

void gruppe(QPainter& p) {
  const struct {
    double x, y;
    QColor farbe;
  } leute[] = {{6, 9, QColor(220, 60, 50)}, {18, 9, QColor(40, 120, 220)}, {12, 11, QColor(40, 160, 70)}};
  p.setPen(QPen(QColor(60, 60, 60), 1));
  for (const auto& l : leute) {
    p.setBrush(QColor(250, 210, 170));
    // The head sits 4 pixels above the top of the body.
    p.drawEllipse(QPointF(l.x, l.y - 4), 3, 3);
    p.setBrush(l.farbe);
    QPainterPath koerper;
    koerper.moveTo(l.x - 5, l.y + 11);
    koerper.quadTo(l.x - 5, l.y, l.x, l.y);
    koerper.quadTo(l.x + 5, l.y, l.x + 5, l.y + 11);
    koerper.closeSubpath();
    p.drawPath(koerper);
  }
}

void lupe(QPainter& p) {
  p.setPen(QPen(QColor(110, 70, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(QPen(QColor(30, 50, 120), 2.5));
  p.setBrush(QColor(190, 225, 255));
  p.drawEllipse(QPointF(10, 10), 7, 7);
  p.setPen(QPen(Qt::white, 1.5));
  p.drawArc(QRectF(6, 6, 8, 8), 100 * 16, 70 * 16);
}

void schliessen(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 3.5, 19, 17));
  p.setBrush(QColor(40, 80, 170));
  p.drawRect(QRectF(2.5, 3.5, 19, 4));
  p.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 11), QPointF(16, 18));
  p.drawLine(QPointF(16, 11), QPointF(8, 18));
}

}  // namespace

QImage Browserknopfbild(int index) {
  // An index outside 0 to 8 gives a blank, transparent 24 by 24 picture.
  QImage bild(24, 24, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: pfeil(p, true); break;
    case 1: pfeil(p, false); break;
    case 2: halt(p); break;
    case 3: neuLaden(p); break;
    case 4: haus(p); break;
    case 5: herunterladen(p); break;
    case 6: gruppe(p); break;
    case 7: lupe(p); break;
    case 8: schliessen(p); break;
    default: break;
  }
  return bild;
}

// --- The window ----------------------------------------------------------------

frmHomepage::frmHomepage() {
  setObjectName(QStringLiteral("frmHomepage"));
  // Stays "1" until the first TitleChange replaces it.
  setWindowTitle(QStringLiteral("1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(windowFont());

  for (int i = 0; i < 9; ++i) {
    auto* knopf = new QPushButton(this);
    knopf->setObjectName(QStringLiteral("cmdBrowser%1").arg(i));
    // Every button is 540 by 450 twips at the top; with 540-twip widths, the left edges in
    // kKnopfLinks leave 30-twip gaps.
    knopf->setGeometry(twipsRect(kKnopfLinks[i], 60, 540, 450));
    knopf->setIcon(QIcon(QPixmap::fromImage(Browserknopfbild(i))));
    knopf->setIconSize(QSize(24, 24));
    knopf->setToolTip(QString::fromUtf8(kKnopftipps[i]));
    knopf->setFocusPolicy(Qt::TabFocus);
    // Each button captures its own index, so a click reaches cmdBrowser_Click with that index.
    connect(knopf, &QPushButton::clicked, this, [this, i] { cmdBrowser_Click(static_cast<Integer>(i)); });
    cmdBrowser.append(knopf);
  }
  // Back and forward start disabled; TitleChange enables back, and a step back enables forward.
  cmdBrowser[0]->setEnabled(false);
  cmdBrowser[1]->setEnabled(false);

  // Engraved separators: a grey and a white line side by side.
  auto linie = [this](const char* name, int x, const QColor& farbe) {
    auto* l = new QFrame(this);
    l->setObjectName(QString::fromLatin1(name));
    // The height is the difference of the two converted edges, so the line ends where 510 twips
    // rounds to, and not at a separately rounded 450.
    l->setGeometry(twipsToPixels(x), twipsToPixels(60), 1, twipsToPixels(510) - twipsToPixels(60));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, farbe);
    l->setPalette(pal);
    return l;
  };
  // The pairs lie 15 twips apart, white on the left: one between the search button (ending at
  // 4620) and the close button at 4770, the other between the close button (ending at 5310) and
  // the address box at 5460.
  Line1 = linie("Line1", 4695, QColor(128, 128, 128));
  Line2 = linie("Line2", 4680, Qt::white);
  Line3 = linie("Line3", 5370, Qt::white);
  Line4 = linie("Line4", 5385, QColor(128, 128, 128));

  txtWWW = new VbTextBox(this);
  txtWWW->setObjectName(QStringLiteral("txtWWW"));
  txtWWW->setGeometry(twipsRect(5460, 150, 6000, 285));
  {
    QPalette pal = txtWWW->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    pal.setColor(QPalette::Text, Qt::black);
    txtWWW->setPalette(pal);
  }
  txtWWW->setText(QStringLiteral("Text1"));
  // The filter passes Enter and character keys in the address box on to txtWWW_KeyPress.
  txtWWW->installEventFilter(this);

  broBrowser = createWebBrowser(this);
  broBrowser->setObjectName(QStringLiteral("broBrowser"));
  broBrowser->move(twipsPoint(30, 570));
  connect(broBrowser, &WebBrowser::NavigateComplete2, this, &frmHomepage::broBrowser_NavigateComplete2);
  connect(broBrowser, &WebBrowser::StatusTextChange, this, &frmHomepage::broBrowser_StatusTextChange);
  connect(broBrowser, &WebBrowser::TitleChange, this, &frmHomepage::broBrowser_TitleChange);

  lblWWW = new QLabel(QStringLiteral("Label1"), this);
  lblWWW->setObjectName(QStringLiteral("lblWWW"));
  lblWWW->setGeometry(twipsRect(30, 7710, 6000, 255));
  lblWWW->setAutoFillBackground(true);
  {
    QPalette pal = lblWWW->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    lblWWW->setPalette(pal);
  }

  WindowRegistry::instance().add(this);
  // Form_Load comes after every control exists, since the layout its resize leads to uses all of
  // them.
  Form_Load();
}

frmHomepage::~frmHomepage() { WindowRegistry::instance().remove(this); }

// The outer size, frame included: an 800-pixel client width with an 8-pixel allowance counts as
// 808 pixels in twips.
double frmHomepage::BreiteTwips() const { return pixelsToTwips(width() + rahmenzugabe().width()); }
double frmHomepage::HoeheTwips() const { return pixelsToTwips(height() + rahmenzugabe().height()); }

void frmHomepage::Form_Load() {
  const QSize rahmen = rahmenzugabe();
  // At 15 twips per pixel, 12210 twips are 814 pixels; with an 8-pixel frame allowance, the client
  // is made 806 pixels wide.
  resize(twipsToPixels(kAussenBreite) - rahmen.width(), twipsToPixels(kAussenHoehe) - rahmen.height());
  broBrowser->Navigate(kDownloadseite);
}

void frmHomepage::Form_Resize() {
  ResumeNext weiter;
  weiter([] {
    // Shared globals, refreshed on every resize and stored in twips after the conversion.
    intRahmenBreite = toInteger(2.0 * GetSystemMetrics(SM_CXFRAME));
    intRahmenHoehe = toInteger(2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
    UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe);
  });
  weiter([] {
    // Only intRahmenY is wanted; the zero local fills the other argument of the conversion.
    Integer senkrecht = 0;
    intRahmenY = toInteger(GetSystemMetrics(SM_CYFRAME));
    UmrechnenPixelInTwips(senkrecht, intRahmenY);
  });
  // A minimized window keeps its controls' layout; only the frame globals above are refreshed.
  if (isMinimized()) return;
  weiter([this] {
    const double breite = pixelsToTwips(width()) - 60;
    // 60 twips leave 30 on each side. 870 twips cover the 570 above the browser and the 300 left
    // below it, on top of the frame's intRahmenY.
    const double hoehe = pixelsToTwips(height()) - intRahmenY - 870;
    if (breite < 0 || hoehe < 0) raiseError(err::InvalidPropertyValue);
    broBrowser->setGeometry(twipsRect(30, 570, breite, hoehe));
  });
  weiter([this] {
    // The address box ends where the browser's right edge ends, less the frame: for a 12030-twip
    // browser and a 120-twip intRahmenBreite it is 6600 twips wide from 5460.
    const double breite = pixelsToTwips(broBrowser->width()) - 5310 - intRahmenBreite;
    if (breite < 0) raiseError(err::InvalidPropertyValue);
    txtWWW->resize(twipsToPixels(breite), txtWWW->height());
  });
  weiter([this] { lblWWW->resize(broBrowser->width(), lblWWW->height()); });
  // The label sits 750 twips plus intRahmenY above the outer bottom edge, under the browser.
  weiter([this] { lblWWW->move(lblWWW->x(), twipsToPixels(HoeheTwips() - intRahmenY - 750)); });
}

void frmHomepage::Form_DblClick() {
  // A failed step back is ignored.
  tryRun([this] { broBrowser->GoBack(); });
}

void frmHomepage::cmdBrowser_Click(Integer Index) {
  switch (Index) {
    case 0: {
      // A failed step back leaves the back button off when there is no
      // earlier page; the forward button comes on in any case.
      ResumeNext weiter;
      if (!weiter([this] { broBrowser->GoBack(); }) && weiter.lastError() == err::BrowserFailed)
        cmdBrowser[0]->setEnabled(false);
      cmdBrowser[1]->setEnabled(true);
      break;
    }
    case 1: {
      ResumeNext weiter;
      // Only a BrowserFailed error disables forward; any other failure leaves it as it was.
      if (!weiter([this] { broBrowser->GoForward(); }) && weiter.lastError() == err::BrowserFailed)
        cmdBrowser[1]->setEnabled(false);
      break;
    }
    case 2: broBrowser->Stop(); break;
    case 3: broBrowser->Refresh(); break;
    case 4: broBrowser->Navigate(kHerstellerHomepage); break;
    case 5: broBrowser->Navigate(kDownloadseite); break;
    case 6: broBrowser->Navigate(kJugendverband); break;
    case 7: broBrowser->Navigate(kSuchmaschine); break;
    case 8: BrowserSchliessen(); break;
    default: break;
  }
}

void frmHomepage::txtWWW_KeyPress(Integer& KeyAscii) {
  // Enter navigates to the typed text exactly as it stands.
  if (KeyAscii == 13) broBrowser->Navigate(txtWWW->text());
}

void frmHomepage::broBrowser_NavigateComplete2(const QString& URL) { txtWWW->setText(URL); }

void frmHomepage::broBrowser_StatusTextChange(const QString& Text) { lblWWW->setText(Text); }

void frmHomepage::broBrowser_TitleChange(const QString& Text) {
  // A new title means that a page has loaded, so there is now a page to go back to.
  cmdBrowser[0]->setEnabled(true);
  setWindowTitle(QStringLiteral(" ") + Text);
}

void frmHomepage::BrowserSchliessen() {
  // The window closes only when FragenBisJaOderNein returns true.
  if (FragenBisJaOderNein(7, QStringLiteral("Browser"), QStringLiteral("Ich schließe jetzt den Browser !"), 1119,
                          QStringLiteral("Weitere Optionen enthält der Standardbrowser !")))
    close();
}

bool frmHomepage::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == txtWWW && ereignis->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    Integer keyAscii = 0;
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
      keyAscii = 13;
    else if (taste->text().size() == 1)
      keyAscii = static_cast<Integer>(taste->text().at(0).unicode() & 0x7FFF);
    if (keyAscii != 0) txtWWW_KeyPress(keyAscii);
  }
  // The base filter lets the event continue, so the text box still receives the key.
  return QWidget::eventFilter(objekt, ereignis);
}

void frmHomepage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmHomepage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimizing and restoring can change the window state without a size change, and Form_Resize
  // must see both.
  if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmHomepage::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  Form_DblClick();
}

void frmHomepage::closeEvent(QCloseEvent* event) {
  // Removing the entry means the next reference to the form name creates a new window;
  // WA_DeleteOnClose deletes this one.
  WindowRegistry::instance().remove(this);
  event->accept();
}
