/*
 * Builds and runs the message box with its answer buttons. Free functions give each button index
 * its name, answer code and place in each button set, and choose the text box by length. The
 * constructor makes nine picture buttons, each with a frame and a keyboard button, parks them out
 * of sight and calls Form_Load. Form_Load measures the window frame, sets the start height,
 * centres the box and brings into view only the buttons of intNachrichtenknoepfe. The first show
 * runs Form_Activate once. Hilfe sets the Zusatzstufe height and shows Oben; an answer click
 * unloads the box, stores its code in intAntwort and emits beantwortet.
 */
#include "frame/frmNachricht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "frame/Global.h"
#include "frame/Meldung.h"
#include "frame/Sound.h"
#include "platform/job.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

using Meldungsbilder::Aussehen;
using platform::Integer;
using platform::placeTwips;
using platform::toInteger;

QString Antwortname(int index) {
  static const char* const namen[] = {"Ja",      "Nein",       "Abbrechen", "Hilfe", "OK",
                                      "Nochmal", "Ignorieren", "Unten",     "Oben"};
  // Indexes 0 to 8 give a name; any other index gives an empty string.
  return index >= 0 && index <= 8 ? QString::fromLatin1(namen[index]) : QString();
}

int Antwortcode(int index) {
  switch (index) {
    case IndexJa:
      return AntwortJa;
    case IndexNein:
      return AntwortNein;
    case IndexAbbrechen:
      return AntwortAbbrechen;
    case IndexOK:
      return AntwortOK;
    case IndexNochmal:
      return AntwortNochmal;
    case IndexIgnorieren:
      return AntwortIgnorieren;
    // Hilfe, Unten and Oben have no answer code and give 0, as does any unknown index.
    default:
      return 0;
  }
}

QList<Antwortplatz> AntwortenImKnopfsatz(int knopfsatz) {
  // Three answers step by 1680 twips, four by 1620; OK alone takes the
  // middle place of the three.
  switch (knopfsatz) {
    case KnopfsatzOK:
      return {{IndexOK, 2565}};
    case KnopfsatzJaNeinHilfe:
      return {{IndexJa, 885}, {IndexNein, 2565}, {IndexHilfe, 4245}};
    case KnopfsatzJaNeinAbbrechenHilfe:
      return {{IndexJa, 120}, {IndexNein, 1740}, {IndexAbbrechen, 3360}, {IndexHilfe, 4980}};
    case KnopfsatzOKAbbrechenHilfe:
      return {{IndexOK, 885}, {IndexAbbrechen, 2565}, {IndexHilfe, 4245}};
    case KnopfsatzJaAbbrechenHilfe:
      return {{IndexJa, 885}, {IndexAbbrechen, 2565}, {IndexHilfe, 4245}};
    case KnopfsatzAbbrechenNochmalIgnorieren:
      return {{IndexAbbrechen, 885}, {IndexNochmal, 2565}, {IndexIgnorieren, 4245}};
    // For an unknown set, Form_Load brings no answer into view; only Unten and Oben stay
    // reachable.
    default:
      return {};
  }
}

QRectF PlatzNachrichtentext(int laenge) {
  // Example: 300 characters keep the box at 780, 255; 301 move it to 600, 90 and make it 120 twips
  // wider and higher.
  return laenge <= 300 ? QRectF(780, 255, 5865, 1020) : QRectF(600, 90, 5985, 1140);
}

namespace {
// The window, lblZusatztext and the fill in paintEvent all use this colour, so they match.
const QColor kGrund(216, 212, 204);

const QPixmap& hintergrund() {
  static const QPixmap bild = QPixmap::fromImage(Meldungsbilder::Nachrichtenhintergrund());
  return bild;
}

// Runs one step of an answer; a step that fails is reported under the
// handler's location and the next step runs.
void schritt(const QString& ort, const std::function<void()>& f) {
  if (platform::tryRun(f) != 0) MeldenFehler(ort);
}
}  // namespace

frmNachricht::frmNachricht()
    : QDialog(platform::dialogOwner(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setFont(Meldungsschrift());
  setMouseTracking(true);
  setCursor(Meldungsbilder::KleinerPfeil());
  setWindowIcon(Meldungsbilder::Karteikartensymbol());

  lblNachrichtentext = new Etikett(this);
  lblNachrichtentext->setCaption(QStringLiteral("Nachrichtentext"));
  lblNachrichtentext->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblNachrichtentext->setWordWrap(true);
  connect(lblNachrichtentext, &Etikett::MouseDown, this, &frmNachricht::lblNachrichtentext_MouseDown);
  connect(lblNachrichtentext, &Etikett::MouseMove, this, &frmNachricht::lblNachrichtentext_MouseMove);
  connect(lblNachrichtentext, &Etikett::DblClick, this, &frmNachricht::lblNachrichtentext_DblClick);

  lblNr = new Etikett(this);
  lblNr->setCaption(QStringLiteral("Label1"));
  lblNr->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblNr->resize(platform::twipsSize(435, 195));

  lblZusatztext = new Etikett(this);
  lblZusatztext->setCaption(QStringLiteral("noch keine Hilfe vorhanden..."));
  lblZusatztext->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblZusatztext->setWordWrap(true);
  lblZusatztext->setAutoFillBackground(true);
  connect(lblZusatztext, &Etikett::DblClick, this, &frmNachricht::lblZusatztext_DblClick);

  for (int i = 0; i <= 7; ++i) {
    auto* symbol = new Etikett(this);
    const QImage bild = Meldungsbilder::Nachrichtensymbol(i);
    symbol->setPixmap(QPixmap::fromImage(bild));
    symbol->resize(bild.size());
    symbol->hide();
    imgMeldung.append(symbol);
  }

  for (int i = 0; i <= 8; ++i) {
    auto* bild = new Bildknopf(Antwortname(i), this);
    // Buttons 0 to 6 are 1530 twips wide; Unten (7) and Oben (8) are 435 twips square.
    const int seite = i <= 6 ? 1530 : 435;
    placeTwips(bild, 120, kAusserSicht, seite, 435);
    bild->setCursor(Meldungsbilder::Zeigehand(i == IndexOK));
    if (i >= IndexUnten) bild->hide();
    // Each lambda captures its own i, so each handler gets the index of the button that fired.
    connect(bild, &Bildknopf::MouseMove, this, [this, i] { imgAntwort_MouseMove(i); });
    connect(bild, &Bildknopf::MouseDown, this, [this, i] { imgAntwort_MouseDown(i); });
    connect(bild, &Bildknopf::MouseUp, this, [this, i] { imgAntwort_MouseUp(i); });
    connect(bild, &Bildknopf::Click, this, [this, i] { imgAntwort_Click(i); });
    imgAntwort.append(bild);

    auto* rahmen = new Rahmen(QColor(128, 128, 128), this);
    // The frame lies 15 twips outside the button on every side: 105 against 120, width seite + 30,
    // height 465 = 435 + 30.
    placeTwips(rahmen, 105, kAusserSicht - 15, seite + 30, 465);
    rahmen->hide();
    shpAntwort.append(rahmen);
  }
  for (int i = 0; i <= 8; ++i) {
    auto* knopf = new Fokusknopf(this);
    // The keyboard buttons stay at the parking height 360 twips apart; Form_Load only shows or
    // hides them.
    placeTwips(knopf, 120 + 360 * i, kAusserSicht, 255, 255);
    connect(knopf, &Fokusknopf::GotFocus, this, [this, i] { cmdimgAntwort_GotFocus(i); });
    connect(knopf, &Fokusknopf::LostFocus, this, [this, i] { cmdimgAntwort_LostFocus(i); });
    connect(knopf, &QPushButton::clicked, this, [this, i] { cmdimgAntwort_Click(i); });
    // Chaining each button to the one before gives Tab the index order 0 to 8.
    if (!cmdimgAntwort.isEmpty()) setTabOrder(cmdimgAntwort.last(), knopf);
    cmdimgAntwort.append(knopf);
  }

  Form_Load();
}

frmNachricht::~frmNachricht() { platform::WindowRegistry::instance().remove(this); }

void frmNachricht::setzenHoehe(Integer twips) {
  // twips is the outer height; the frame height is taken off. Example: with intRahmenHoehe 480 and
  // twips 3000, the client area is 2520 twips high.
  const int client = int(twips) - int(intRahmenHoehe);
  setFixedSize(platform::twipsToPixels(kBreite - int(intRahmenBreite)), platform::twipsToPixels(client));
  hoehe_ = twips;
}

// The pixel height is converted back to twips, so after rounding it may differ slightly from the
// stage that was set.
int frmNachricht::clientHoehe() const { return height() * platform::TwipsPerPixelY(); }

// Stage values are client heights; the frame height is added here so that setzenHoehe can take it
// off again.
void frmNachricht::setzenStufe(int clientHoehe) { setzenHoehe(toInteger(double(intRahmenHoehe) + clientHoehe)); }

void frmNachricht::Form_Load() {
  platform::ResumeNext weiter;
  weiter([&] {
    // Two side frames, and for the height two frames plus the caption, in pixels, converted in
    // place. This must run first, because setzenStufe and the placements below read these values.
    intRahmenBreite = toInteger(2.0 * platform::GetSystemMetrics(platform::SM_CXFRAME));
    intRahmenHoehe = toInteger(2.0 * platform::GetSystemMetrics(platform::SM_CYFRAME) +
                               platform::GetSystemMetrics(platform::SM_CYCAPTION));
    UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe);
  });
  weiter([&] {
    // Sets hoehe_, which the centring step reads.
    setzenStufe(Startstufe);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGrund);
    setPalette(pal);
  });
  weiter([&] {
    const QRectF haupt = HauptfensterTwips();
    // Example: with a main window at top 0 and height 9000 and hoehe_ 3000, top = 4500 − 1500 −
    // 240 = 2760.
    const float top = float(haupt.top()) + float(haupt.height()) / 2 - float(hoehe_) / 2 - 240;
    const float left = float(haupt.left()) + float(haupt.width()) / 2 - float(kBreite) / 2;
    SetzenFensterort(this, left, top);
  });
  weiter([&] {
    // The length comes from strNachrichtentext, not from the label's placeholder caption.
    const QRectF platz = PlatzNachrichtentext(strNachrichtentext.size());
    placeTwips(lblNachrichtentext, platz.left(), platz.top(), platz.width(), platz.height());
  });
  weiter([&] {
    placeTwips(lblZusatztext, 30, 2250, kBreite - 750, 750);
    QPalette pal = lblZusatztext->palette();
    pal.setColor(QPalette::Window, kGrund);
    lblZusatztext->setPalette(pal);
  });
  weiter([&] {
    placeTwips(lblNr, kBreite - 585, 30, 435, 195);
    lblNr->setCaption(strNachrichtennummer);
  });
  weiter([&] {
    for (Etikett* symbol : imgMeldung) symbol->move(platform::twipsPoint(195, 390));
  });
  // Parking: whatever the button set does not place stays out of sight in
  // every height state, and no keyboard button takes the focus.
  weiter([&] {
    for (int i = 0; i <= 8; ++i) {
      imgAntwort[i]->move(imgAntwort[i]->x(), platform::twipsToPixels(kAusserSicht));
      shpAntwort[i]->move(shpAntwort[i]->x(), platform::twipsToPixels(kAusserSicht - 15));
      cmdimgAntwort[i]->setVisible(false);
    }
  });
  weiter([&] {
    // Top = client height − 525; a 435-twip button leaves 90 twips below it.
    const int top = hoehe_ - intRahmenHoehe - 525;
    for (const Antwortplatz& platz : AntwortenImKnopfsatz(intNachrichtenknoepfe)) {
      imgAntwort[platz.index]->move(platform::twipsPoint(platz.left, top));
      shpAntwort[platz.index]->move(platform::twipsPoint(platz.left - 15, top - 15));
      // Only the buttons of the set get a visible keyboard button, so Tab reaches just these
      // answers plus Unten and Oben.
      cmdimgAntwort[platz.index]->setVisible(true);
    }
  });
  weiter([&] {
    const double left = kBreite - intRahmenBreite - 540;
    const double obenUnten = hoehe_ - intRahmenHoehe - 1365;
    // Oben's top is measured from the outer height and Unten's from the client height. Both are
    // fixed here, so a later height change moves the window's edge, not these buttons.
    const double obenOben = hoehe_ - 120;
    imgAntwort[IndexUnten]->move(platform::twipsPoint(left, obenUnten));
    shpAntwort[IndexUnten]->move(platform::twipsPoint(left - 15, obenUnten - 15));
    imgAntwort[IndexOben]->move(platform::twipsPoint(left, obenOben));
    shpAntwort[IndexOben]->move(platform::twipsPoint(left - 15, obenOben - 15));
    cmdimgAntwort[IndexUnten]->setVisible(true);
    cmdimgAntwort[IndexOben]->setVisible(true);
  });
}

void frmNachricht::Form_Activate() {
  platform::ResumeNext weiter;
  weiter([&] {
    // An index outside 0 to 7 fails inside this step, so no symbol shows and the later steps still
    // run.
    if (intNachrichtensymbol < 0 || intNachrichtensymbol >= imgMeldung.size())
      platform::raiseError(platform::err::SubscriptOutOfRange);
    imgMeldung[intNachrichtensymbol]->show();
  });
  weiter([&] { lblNr->setCaption(strNachrichtennummer); });
  // The focus goes to the first keyboard button in the order of the index.
  weiter([&] {
    // Example: for KnopfsatzOKAbbrechenHilfe the first visible button is Abbrechen (index 2),
    // ahead of OK (index 4).
    for (Fokusknopf* knopf : cmdimgAntwort)
      if (knopf->isVisibleTo(this)) {
        knopf->setFocus(Qt::TabFocusReason);
        break;
      }
  });
}

void frmNachricht::zeigenModal() {
  if (entladen_ || isVisible()) return;
  exec();
}

void frmNachricht::entladen() {
  if (entladen_) return;
  // The flag is set first, so the steps below run once, even when closing leads back here.
  entladen_ = true;
  platform::WindowRegistry::instance().remove(this);
  QDialog::done(0);
  // The object stays alive until control returns to the event loop, so beantworten can still run
  // after entladen.
  deleteLater();
}

void frmNachricht::Form_MouseDown(QPoint druck) { VerschiebenFenster(this, druck); }
void frmNachricht::lblNachrichtentext_MouseDown(Qt::MouseButton, QPoint druck) { VerschiebenFenster(this, druck); }
void frmNachricht::Form_MouseMove() { alleAufUp(); }
void frmNachricht::lblNachrichtentext_MouseMove() { alleAufUp(); }

void frmNachricht::alleAufUp() {
  // Each button has its own tryRun, so one failure does not stop the others from being reset.
  for (Bildknopf* bild : imgAntwort) platform::tryRun([&] { bild->ladenAussehen(Aussehen::Up); });
}

void frmNachricht::lblNachrichtentext_DblClick() {
  QFont f = lblNachrichtentext->font();
  f.setBold(!f.bold());
  lblNachrichtentext->setFont(f);
  lblNr->setVisible(!lblNr->isVisibleTo(this));
}

void frmNachricht::lblZusatztext_DblClick() {
  platform::tryRun([&] { setzenStufe(Kurzstufe); });
}

void frmNachricht::imgAntwort_MouseMove(int index) {
  platform::tryRun([&] { imgAntwort[index]->ladenAussehen(Aussehen::Move); });
  // Every other button returns to Up, so at most one shows Move.
  for (int i = 0; i <= 8; ++i)
    if (i != index) platform::tryRun([&] { imgAntwort[i]->ladenAussehen(Aussehen::Up); });
}

void frmNachricht::imgAntwort_MouseDown(int index) {
  platform::tryRun([&] {
    // A picture whose keyboard button is hidden fails this step and gets no focus; the frame and
    // the Down look below still change.
    if (!cmdimgAntwort[index]->isVisibleTo(this)) platform::raiseError(platform::err::InvalidProcedureCall);
    cmdimgAntwort[index]->setFocus(Qt::MouseFocusReason);
  });
  platform::tryRun([&] {
    for (Rahmen* rahmen : shpAntwort) rahmen->hide();
    shpAntwort[index]->show();
  });
  platform::tryRun([&] { imgAntwort[index]->ladenAussehen(Aussehen::Down); });
}

void frmNachricht::imgAntwort_MouseUp(int index) {
  platform::tryRun([&] { imgAntwort[index]->ladenAussehen(Aussehen::Up); });
}

void frmNachricht::cmdimgAntwort_GotFocus(int index) {
  platform::tryRun([&] {
    for (Rahmen* rahmen : shpAntwort) rahmen->hide();
    shpAntwort[index]->show();
  });
}

void frmNachricht::cmdimgAntwort_LostFocus(int index) {
  // Only the look is reset here; the frame moves with the next GotFocus or MouseDown.
  platform::tryRun([&] { imgAntwort[index]->ladenAussehen(Aussehen::Up); });
}

void frmNachricht::imgAntwort_Click(int index) {
  const QString ort = QStringLiteral("Nachrcht : imgAntwort_Click");
  switch (index) {
    case IndexHilfe:
      // From the height on, a failing step is passed over without a report.
      platform::tryRun([&] { setzenStufe(Zusatzstufe); });
      platform::tryRun([&] { imgAntwort[IndexOben]->show(); });
      platform::tryRun([&] { shpAntwort[IndexOben]->show(); });
      break;
    case IndexOben:
      schritt(ort, [&] { setzenStufe(Startstufe); });
      schritt(ort, [&] { imgAntwort[IndexOben]->hide(); });
      schritt(ort, [&] { shpAntwort[IndexOben]->hide(); });
      break;
    case IndexUnten:
      // A mouse click on Unten does nothing.
      break;
    default:
      // The box is unloaded before the answer is stored. done ends the modal loop only after this
      // handler returns, so intAntwort is set by the time zeigenModal returns.
      schritt(ort, [&] { entladen(); });
      schritt(ort, [&] { beantworten(index); });
      break;
  }
  platform::tryRun([] { platform::doEvents(); });
}

void frmNachricht::cmdimgAntwort_Click(int index) {
  const QString ort = QStringLiteral("Nachricht : cmdimgAntwort_Click");
  switch (index) {
    case IndexHilfe:
      // Hilfe from the keyboard does what Hilfe with the mouse does, so
      // that the extra text can be read without a mouse.
      platform::tryRun([&] { setzenStufe(Zusatzstufe); });
      platform::tryRun([&] { imgAntwort[IndexOben]->show(); });
      platform::tryRun([&] { shpAntwort[IndexOben]->show(); });
      break;
    // From the keyboard, Unten and Oben set the Hochstufe and Kurzstufe heights; with the mouse,
    // Oben goes back to Startstufe.
    case IndexUnten:
      schritt(ort, [&] { setzenStufe(Hochstufe); });
      break;
    case IndexOben:
      schritt(ort, [&] { setzenStufe(Kurzstufe); });
      break;
    default:
      schritt(ort, [&] {
        // Abbrechen plays "falscherWeg" and every other answer "click", before the box unloads.
        AbspielenSound(index == IndexAbbrechen ? QStringLiteral("falscherWeg") : QStringLiteral("click"));
      });
      schritt(ort, [&] { entladen(); });
      schritt(ort, [&] { beantworten(index); });
      break;
  }
  platform::tryRun([] { platform::doEvents(); });
}

void frmNachricht::beantworten(int index) {
  // The code is stored before the signal, so both the receiver and later readers see it in
  // intAntwort.
  intAntwort = static_cast<Integer>(Antwortcode(index));
  emit beantwortet(intAntwort);
}

void frmNachricht::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill covers whatever the background picture does not reach.
  p.fillRect(rect(), kGrund);
  p.drawPixmap(0, 0, hintergrund());
  auto linie = [&](int x1, int y1, int x2, int y2, QColor farbe) {
    p.setPen(farbe);
    p.drawLine(platform::twipsPoint(x1, y1), platform::twipsPoint(x2, y2));
  };
  linie(120, 1350, 6510, 1350, QColor(255, 255, 192));
  linie(120, 1365, 6510, 1365, QColor(64, 64, 64));
  // Each pair is a coloured line over a second one 15 twips lower; the lower pair runs to 10200
  // twips and is clipped at the window's edge.
  linie(0, 2070, 10200, 2070, QColor(64, 64, 64));
  linie(0, 2085, 10200, 2085, Qt::white);
}

void frmNachricht::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the first show runs Form_Activate; a later show does not reset the symbol or the focus.
  if (aktiviert_) return;
  aktiviert_ = true;
  Form_Activate();
}

void frmNachricht::mousePressEvent(QMouseEvent* e) {
  e->accept();
  Form_MouseDown(e->globalPosition().toPoint());
}

void frmNachricht::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  Form_MouseMove();
}

void frmNachricht::keyPressEvent(QKeyEvent* e) {
  // The box has no default and no cancel button: Escape and Enter outside
  // an answer do nothing.
  switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      e->accept();
      return;
    default:
      // Other keys get QDialog's own handling.
      QDialog::keyPressEvent(e);
  }
}

void frmNachricht::closeEvent(QCloseEvent* e) {
  e->accept();
  // The title-bar close unloads without beantworten, so this path sets no intAntwort and emits no
  // signal.
  entladen();
}

void frmNachricht::reject() { entladen(); }
