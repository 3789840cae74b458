/*
 * Builds the card designer window (card window 0) and wires each of its controls to a handler
 * wrapped by MitKarte. Form_Load fills every selector and places the marks, and the event filter
 * turns pointer, focus, key and frame-resize events into the matching handlers. The format
 * options, size boxes and output-size box are forwarded to the shared Format code through a
 * DesignerFormatfeld, which maps each option and preview to a widget of this window. The game-list
 * panel slides between two places, one timer step at a time, and choosing an entry offers saving
 * before the card is loaded. Closing asks about a changed card once, then Form_Unload switches off
 * the card commands and the window leaves the registry.
 */
#include "card/frmKarteikarte.h"

#include "card/Auswahlregeln.h"
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenlayout.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "card/Spieleliste.h"
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "frame/Befehle.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/Sound.h"
#include "games/Datensatz.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"
#include "sheets/Zeigerzonen.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

using namespace platform;
using O = Formatoption;

namespace {

// Message texts use CR LF between their lines.
const QString kCrLf = QStringLiteral("\r\n");

// Runs a box's handler for getting the focus. Given by a click, the focus
// comes before the press, which then puts the caret where it lands: the
// handler runs at once. Given by Tab or by code, the handler runs after Qt
// has finished giving it, so that what it selects stays selected.
void NachFokus(Qt::FocusReason grund, QWidget* box, const std::function<void()>& handler) {
  // With the box as the context object, a queued handler is dropped if the box is destroyed before
  // the event loop reaches it.
  if (grund == Qt::MouseFocusReason) handler();
  else QTimer::singleShot(0, box, handler);
}

// Initialising this namespace-scope constant runs the registration when the program starts. It
// hands RegistrierenFormular the name "frmKarteikarte" and a factory that makes a new designer.
const int registriert =
    RegistrierenFormular(QStringLiteral("frmKarteikarte"), [] { return static_cast<QWidget*>(new frmKarteikarte); });

// The tool tips of the mark pictures, element 1 first.
const QStringList kTippsGpKat = {
    QStringLiteral(" gruppenpädagogische Kategorie : Alle tun das Gleiche - gleichzeitig "),
    QStringLiteral(" gruppenpädagogische Kategorie : Alle tun das Gleiche - nacheinander "),
    QStringLiteral(" gruppenpädagogische Kategorie : Einer oder mehrere der Gruppe gegenüber "),
    QStringLiteral(" gruppenpädagogische Kategorie : Gruppen oder Paare im Wettstreit miteinander "),
    QStringLiteral(" gruppenpädagogische Kategorie : Zwei oder mehrere Spieler im Wettkampf vor der Gruppe "),
    QStringLiteral(" gruppenpädagogische Kategorie : Einer fordert Gegenspieler im Kreis "),
    QStringLiteral(" gruppenpädagogische Kategorie : Einer gegen ihm unbekannten Partner "),
    QStringLiteral(" gruppenpädagogische Kategorie : Einer oder zwei Eingeweihte dem Kreis gegenüber "),
};
// Element k - 1 is the tip of material mark k. The 15 texts match the loop k = 1 to 15 in
// Form_Load, just as the 8 texts of kTippsGpKat match its loop over the group marks.
const QStringList kTippsMatKat = {
    QStringLiteral(" Spiel mit Luftballons "),
    QStringLiteral(" Spiel mit TT-Bällen / Tennisbällen "),
    QStringLiteral(" Spiel mit Zeitungen "),
    QStringLiteral(" Spiel mit Bierdeckel "),
    QStringLiteral(" Spiel mit Würfel "),
    QStringLiteral(" Spiel mit Kerzen / Streichhölzern "),
    QStringLiteral(" Spiel mit Korken "),
    QStringLiteral(" Spiel mit Knöpfen "),
    QStringLiteral(" Spiel mit Murmeln "),
    QStringLiteral(" Spiel mit Steinen "),
    QStringLiteral(" Spiel mit Stiften und Papier "),
    QStringLiteral(" Spiel mit Zahlen / Buchstaben "),
    QStringLiteral(" Spiel mit Stühlen / Tischen "),
    QStringLiteral(" Spiel mit sonstigem Material "),
    QStringLiteral(" Spiel ohne besonderem Material "),
};

// The format panel of the designer: its widgets are its state, and
// setting them runs their handlers by the rules of the controls.
class DesignerFormatfeld : public Formatfeld {
 public:
  // Holds only a reference to the window. The window owns this object through formatfeld_, so it
  // never outlives the widgets it reaches.
  explicit DesignerFormatfeld(frmKarteikarte& frm) : frm_(frm) {}

  // Maps each Formatoption to its option button of this window. Falling out of the switch gives
  // nullptr for a value outside the listed enumerators.
  VbOptionButton* option(O o) const {
    switch (o) {
      case O::A7: return frm_.optA7;
      case O::A6: return frm_.optA6;
      case O::A5: return frm_.optA5;
      case O::A4Hoch: return frm_.optA4Hoch;
      case O::A4Quer: return frm_.optA4Quer;
      case O::A3Quer: return frm_.optA3Quer;
      case O::Oben: return frm_.optOben;
      case O::Beide: return frm_.optBeide;
      case O::Mitte: return frm_.optMitte;
      case O::Unten: return frm_.optUnten;
      case O::Vier: return frm_.optVier;
    }
    return nullptr;
  }
  // Raises ObjectRequired in place of returning null, so each getter and setter below fails with
  // the platform error for an option that has no widget.
  VbOptionButton* muss(O o) const {
    VbOptionButton* b = option(o);
    if (!b) raiseError(err::ObjectRequired);
    return b;
  }
  // Maps each Vorschau to one of the preview labels. Form_Load stacks several of them on one spot
  // of the position frame.
  QLabel* vorschau(Vorschau v) const {
    switch (v) {
      case Vorschau::Oben: return frm_.imgOben;
      case Vorschau::OundU: return frm_.imgOundU;
      case Vorschau::Mitte: return frm_.imgMitte;
      case Vorschau::MitteQuer: return frm_.imgMitteQuer;
      case Vorschau::Unten: return frm_.imgUnten;
      case Vorschau::A4quer: return frm_.imgA4quer;
    }
    return nullptr;
  }

  // Only tells whether the window has a widget for the option, without raising. The other option
  // members go through muss.
  bool hatOption(O o) const override { return option(o) != nullptr; }
  // The button's value is its chosen state. waehlen and abwaehlen set that value, which runs the
  // button's handler by the rules of the controls.
  bool gewaehlt(O o) const override { return muss(o)->value(); }
  void waehlen(O o) override { muss(o)->setValue(true); }
  void abwaehlen(O o) override { muss(o)->setValue(false); }
  bool aktiv(O o) const override { return muss(o)->isEnabled(); }
  void setzenAktiv(O o, bool an) override { muss(o)->setEnabled(an); }
  QString beschriftungVier() const override { return frm_.optVier->text(); }
  void setzenBeschriftungVier(const QString& t) override { frm_.optVier->setText(t); }
  bool vorschauSichtbar(Vorschau v) const override { return !vorschau(v)->isHidden(); }
  void setzenVorschauSichtbar(Vorschau v, bool s) override { vorschau(v)->setVisible(s); }
  bool hatLaminieren() const override { return frm_.chkLaminieren != nullptr; }
  int laminieren() const override { return frm_.chkLaminieren->value(); }
  void setzenLaminieren(int w) override { frm_.chkLaminieren->setValue(w); }
  bool laminierenAktiv() const override { return frm_.chkLaminieren->isEnabled(); }
  void setzenLaminierenAktiv(bool an) override { frm_.chkLaminieren->setEnabled(an); }
  int abstand() const override { return frm_.chkAbstand->value(); }
  bool abstandAktiv() const override { return frm_.chkAbstand->isEnabled(); }
  void setzenAbstandAktiv(bool an) override { frm_.chkAbstand->setEnabled(an); }
  // The output-size box seen as a list: ausgabezeile is the chosen row, ausgabezeilen the row
  // count and ausgabeliste the text of row z.
  int ausgabezeile() const override { return frm_.cmbAusgabegroesse->listIndex(); }
  void setzenAusgabezeile(int z) override { frm_.cmbAusgabegroesse->setListIndex(z); }
  int ausgabezeilen() const override { return frm_.cmbAusgabegroesse->listCount(); }
  QString ausgabeliste(int z) const override { return frm_.cmbAusgabegroesse->list(z); }
  QString ausgabetext() const override { return frm_.cmbAusgabegroesse->text(); }
  void setzenAusgabetext(const QString& t) override { frm_.cmbAusgabegroesse->setText(t); }
  // Sets g as the back colour and s as the text colour of the output-size box.
  void faerbenAusgabe(const QColor& g, const QColor& s) override {
    SetzenHintergrundfarbe(frm_.cmbAusgabegroesse, g);
    SetzenSchriftfarbe(frm_.cmbAusgabegroesse, s);
  }
  QString kartenbreite() const override { return frm_.txtKartenbreite->text(); }
  void setzenKartenbreite(const QString& t) override { frm_.txtKartenbreite->setText(t); }
  QString kartenhoehe() const override { return frm_.txtKartenhoehe->text(); }
  void setzenKartenhoehe(const QString& t) override { frm_.txtKartenhoehe->setText(t); }
  // Writes the computed card measures into lblGroesse, the same label Form_Load fills at its end.
  void berechnenKartenmasse() override { BerechnenKartenmasse(frm_.lblGroesse); }

 private:
  frmKarteikarte& frm_;
};

// The designer's own arrow: its tip in the picture's top right corner.
const QString kPfeilRechtsOben = QStringLiteral("Icons/Cursor/Pfeil_rechts_oben.ico");

// Loads a pointer file of the program folder as the window's pointer, anew
// at every call. A file that cannot be read leaves the pointer as it was.
void SetzenDesignerzeiger(QWidget* fenster, const QString& relativ) {
  // Only the designer's own arrow is loaded here. Every other pointer file goes to
  // SetzenZeigerAusDatei.
  if (relativ != kPfeilRechtsOben) {
    SetzenZeigerAusDatei(fenster, relativ);
    return;
  }
  // The arrow file is looked up under the program folder without regard to case. A missing or
  // unreadable file gives a null pixmap, and the pointer stays unchanged.
  const QPixmap bild(findCaseInsensitive(joinPath(programFolder(), relativ)));
  if (bild.isNull()) return;
  // The hot spot is two pixels in from the right edge and one down, where the arrow's tip is
  // drawn. For a 32-pixel-wide picture that is (30, 1).
  fenster->setCursor(QCursor(bild, bild.width() - 2, 1));
  // Records which file the window's pointer came from, under the property "Zeigerdatei".
  fenster->setProperty("Zeigerdatei", relativ);
}

void SetzenListenplatz(QWidget* liste, Listenplatz platz) {
  // Keeps the list's left edge and width and sets only its top and height, converting both from
  // twips.
  liste->setGeometry(liste->x(), twipsToPixels(platz.oben), liste->width(), twipsToPixels(platz.hoehe));
}

// Reads back the list's top and height in twips, truncated to int. Pixel rounding can keep this
// from matching a target exactly; the step budget in ListenschrittAusfuehren bounds that.
Listenplatz ListenplatzVon(const QWidget* liste) { return {int(ObenVon(liste)), int(pixelsToTwips(liste->height()))}; }

}  // namespace

Listenplatz Listenschritt(Listenplatz jetzt, Listenplatz ziel) {
  const int weg = ziel.oben - jetzt.oben;
  // The step is the remaining distance, capped at kListenschritt in either direction. With a
  // remaining distance of -20 twips and kListenschritt of at least 20, the step is -20.
  const int schritt = weg < 0 ? std::max(weg, -kListenschritt) : std::min(weg, kListenschritt);
  // The height changes by the opposite of the top's step, so the bottom edge stays where it is.
  // The target's height is never read: it follows from that fixed bottom.
  return {jetzt.oben + schritt, jetzt.hoehe - schritt};
}

QString Beispielspielregel() {
  // A fixed sample rule text, its paragraphs joined by CR LF. A double click on the rules box puts
  // it there.
  return QStringLiteral(
             "Jeder Spieler (jede Mannschaft) kann sich eine Automarke wählen, die auf einer großen Liste für alle "
             "sichtbar aufgeschrieben wird. Unter jeder Marke stehen die Zahlen 1 bis 6: 1 = Auto, 2 = Fahrer, "
             "3 = Reifen, 4 = Benzin, 5 = Schlüssel und 6 = Startschuss.") +
         kCrLf +
         QStringLiteral(
             "Es wird reihum gewürfelt. Wer eine Sechs würfelt, darf beginnen und streicht danach die gewürfelten "
             "Zahlen auf seiner Liste ab. Erst wenn alle sechs Dinge vom Auto bis zum Startschuss gesammelt sind, "
             "darf das Auto an den Start gehen.") +
         kCrLf +
         QStringLiteral(
             "Nun beginnt das eigentliche Rennen: Jeder Wurf zählt als gefahrene Kilometer, die Punkte werden auf "
             "der Liste zusammengezählt. Wer als Erster 100 Punkte erreicht hat, gewinnt das Rennen.") +
         kCrLf +
         QStringLiteral(
             "(Der Spielleiter kann das Rennen wie ein Sportreporter kommentieren, die Zwischenstände ausrufen und "
             "so für Spannung sorgen.)");
}

// The designer is card window 0 of Kartenfenster. Its size is fixed in twips, and it is deleted
// when it closes.
frmKarteikarte::frmKarteikarte() : Kartenfenster(0, DesignerDesign()) {
  setObjectName(QStringLiteral("frmKarteikarte"));
  setWindowTitle(QStringLiteral(" Karteikarte"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(twipsSize(13740, 8295));
  // Mouse tracking lets Form_MouseMove set the designer arrow while no button is held.
  setMouseTracking(true);

  // These controls come from the design by object name. They have to be found before verbinden and
  // Form_Load use them.
  lblNr = steuerelement<QLabel>(QStringLiteral("lblNr"));
  lblName = steuerelement<QLabel>(QStringLiteral("lblName"));
  lblTitel1 = steuerelement<QLabel>(QStringLiteral("lblTitel1"));
  lblHinweis = steuerelement<QLabel>(QStringLiteral("lblHinweis"));
  txtKartenbreite = steuerelement<VbTextBox>(QStringLiteral("txtKartenbreite"));
  txtKartenhoehe = steuerelement<VbTextBox>(QStringLiteral("txtKartenhoehe"));
  cmdBreit = steuerelement<QPushButton>(QStringLiteral("cmdBreit"));
  cmdSchmal = steuerelement<QPushButton>(QStringLiteral("cmdSchmal"));
  cmdLeeren = steuerelement<QPushButton>(QStringLiteral("cmdLeeren"));
  cmdListe = steuerelement<QPushButton>(QStringLiteral("cmdListe"));
  cmdListeAus = steuerelement<QPushButton>(QStringLiteral("cmdListeAus"));
  cmdListeGross = steuerelement<QPushButton>(QStringLiteral("cmdListeGross"));
  cmdListeKlein = steuerelement<QPushButton>(QStringLiteral("cmdListeKlein"));

  // The timer is a child of the window, so the list animation stops and ends with the window.
  listenanimation_ = new QTimer(this);
  listenanimation_->setObjectName(QStringLiteral("listenanimation"));
  listenanimation_->setInterval(10);
  connect(listenanimation_, &QTimer::timeout, this, &frmKarteikarte::ListenschrittAusfuehren);

  // The format panel has to exist before Form_Load. The option defaults set there run handlers
  // that pass formatfeld() to the Format code.
  formatfeld_ = std::make_unique<DesignerFormatfeld>(*this);
  // Connecting before Form_Load lets the defaults set there reach their handlers.
  verbinden();
  // The frame around the window in the main window's workspace: its size
  // changes are the window's.
  if (QWidget* rahmen = EinfuegenKindfenster(this, QStringLiteral("Karteikarte"))) rahmen->installEventFilter(this);
  const ImKartenfenster im(*this);
  Form_Load();
  // The new window's card is as the user found it, whatever its mark says.
  MerkenKarteOhneAenderung();
}

frmKarteikarte::~frmKarteikarte() {
  // A designer deleted without closing leaves the window list as well.
  WindowRegistry::instance().remove(this);
}

void frmKarteikarte::verbinden() {
  // Connects a combo box's Click signal to a member handler, wrapped by MitKarte like every other
  // handler of this window.
  auto klick = [this](VbComboBox* cmb, void (frmKarteikarte::*handler)()) {
    connect(cmb, &VbComboBox::Click, this, MitKarte(handler));
  };
  klick(cmbGruKat, &frmKarteikarte::cmbGruKat_Click);
  klick(cmbMatKat, &frmKarteikarte::cmbMatKat_Click);
  klick(cmbSpieleart, &frmKarteikarte::cmbSpieleart_Click);
  klick(cmbMaterial, &frmKarteikarte::cmbMaterial_Click);
  // The material box reacts both to a chosen row (Click) and to a changed text (Change).
  connect(cmbMaterial, &VbComboBox::Change, this, MitKarte(&frmKarteikarte::cmbMaterial_Change));
  klick(cmbSpielerzahl, &frmKarteikarte::cmbSpielerzahl_Click);
  // Only what the user types; a text set by code (a card shown) is no change.
  connect(cmbSpielerzahl->lineEdit(), &QLineEdit::textEdited, this,
          MitKarte(&frmKarteikarte::cmbSpielerzahl_Getippt));
  klick(cmbForm1, &frmKarteikarte::cmbForm1_Click);
  klick(cmbForm2, &frmKarteikarte::cmbForm2_Click);
  klick(cmbOrt1, &frmKarteikarte::cmbOrt1_Click);
  klick(cmbOrt2, &frmKarteikarte::cmbOrt2_Click);
  klick(cmbWann1, &frmKarteikarte::cmbWann1_Click);
  klick(cmbWann2, &frmKarteikarte::cmbWann2_Click);
  klick(cmbCharacter1, &frmKarteikarte::cmbCharacter1_Click);
  klick(cmbCharacter2, &frmKarteikarte::cmbCharacter2_Click);
  klick(cmbBeteiligung, &frmKarteikarte::cmbBeteiligung_Click);
  klick(cmbAnzahl, &frmKarteikarte::cmbAnzahl_Click);
  klick(cmbSpezial, &frmKarteikarte::cmbSpezial_Click);
  klick(cmbAusgabegroesse, &frmKarteikarte::cmbAusgabegroesse_Click);
  connect(cmbAusgabegroesse, &VbComboBox::Change, this, MitKarte(&frmKarteikarte::cmbAusgabegroesse_Change));
  // Records a typed edit, so that editingFinished (Return or loss of focus) commits only text the
  // user typed, never text set by code.
  connect(cmbAusgabegroesse->lineEdit(), &QLineEdit::textEdited, this, [this] { ausgabeGetippt_ = true; });
  connect(cmbAusgabegroesse->lineEdit(), &QLineEdit::editingFinished, this,
          MitKarte(&frmKarteikarte::cmbAusgabegroesse_Uebernehmen));

  connect(txtNr, &VbTextBox::Change, this, MitKarte(&frmKarteikarte::txtNr_Change));
  connect(txtTitel, &VbTextBox::Change, this, MitKarte(&frmKarteikarte::txtTitel_Change));
  connect(txtSpielregel, &VbTextArea::Change, this, MitKarte(&frmKarteikarte::txtSpielregel_Change));
  connect(txtKartenbreite, &VbTextBox::Change, this, MitKarte(&frmKarteikarte::txtKartenbreite_Change));
  connect(txtKartenhoehe, &VbTextBox::Change, this, MitKarte(&frmKarteikarte::txtKartenhoehe_Change));
  for (QWidget* w : {static_cast<QWidget*>(txtKartenbreite), static_cast<QWidget*>(txtKartenhoehe)})
    w->installEventFilter(this);

  connect(chkHintergrund, &VbCheckBox::Click, this, MitKarte(&frmKarteikarte::chkHintergrund_Click));
  // Tracking makes a move without a button reach the filter, which calls chkHintergrund_MouseMove.
  chkHintergrund->setMouseTracking(true);
  chkHintergrund->installEventFilter(this);
  connect(chkAbstand, &VbCheckBox::Click, this, MitKarte(&frmKarteikarte::chkAbstand_Click));
  connect(chkLaminieren, &VbCheckBox::Click, this, MitKarte(&frmKarteikarte::chkLaminieren_Click));

  // Pairs each format option with its click handler, so all eleven are connected the same way in
  // one loop.
  const std::pair<VbOptionButton*, void (frmKarteikarte::*)()> optionen[] = {
      {optA7, &frmKarteikarte::optA7_Click},       {optA6, &frmKarteikarte::optA6_Click},
      {optA5, &frmKarteikarte::optA5_Click},       {optA4Hoch, &frmKarteikarte::optA4Hoch_Click},
      {optA4Quer, &frmKarteikarte::optA4Quer_Click}, {optA3Quer, &frmKarteikarte::optA3Quer_Click},
      {optOben, &frmKarteikarte::optOben_Click},   {optBeide, &frmKarteikarte::optBeide_Click},
      {optMitte, &frmKarteikarte::optMitte_Click}, {optUnten, &frmKarteikarte::optUnten_Click},
      {optVier, &frmKarteikarte::optVier_Click},
  };
  for (const auto& [option, handler] : optionen) connect(option, &VbOptionButton::Click, this, MitKarte(handler));

  connect(cmdAbbrechen, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdAbbrechen_Click));
  connect(cmdLeeren, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdLeeren_Click));
  connect(cmdBreit, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdBreit_Click));
  connect(cmdSchmal, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdSchmal_Click));

  // The game list panel.
  connect(cmdListe, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdListe_Click));
  connect(cmdListeAus, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdListeAus_Click));
  connect(cmdListeGross, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdListeGross_Click));
  connect(cmdListeKlein, &QPushButton::clicked, this, MitKarte(&frmKarteikarte::cmdListeKlein_Click));
  // The row becomes -1 when the list is cleared or its choice is reset. Only a real row loads a
  // game, and FuellenSpieleliste blocks these signals while it fills.
  connect(lstSpiele, &QListWidget::currentRowChanged, this, [this](int zeile) {
    const ImKartenfenster im(*this);
    if (zeile >= 0) lstSpiele_Click();
  });

  // Focus and double click of the text fields, and the pointer zones.
  for (QWidget* w : {static_cast<QWidget*>(txtNr), static_cast<QWidget*>(txtTitel),
                     static_cast<QWidget*>(txtSpielregel), txtSpielregel->viewport()})
    w->installEventFilter(this);
  // Tracking gives the card picture and the form pictures pointer moves without a button. The
  // filter consumes those moves so their zone pointers apply.
  for (QWidget* w : {static_cast<QWidget*>(imgKarteikarte), static_cast<QWidget*>(imgForm1),
                     static_cast<QWidget*>(imgForm2), static_cast<QWidget*>(picForm1),
                     static_cast<QWidget*>(picForm2)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// Each setup step is its own call through the same ResumeNext object. The order matters: the lists
// are filled before their marks get their tips, and the format defaults are set before the card
// measures are computed.
void frmKarteikarte::Form_Load() {
  ResumeNext weiter;

  // Frame allowances, measured as the main window does.
  weiter([] { intRahmenBreite = toInteger(2.0 * GetSystemMetrics(SM_CXFRAME)); });
  weiter([] {
    intRahmenHoehe = toInteger(2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
  });
  // Converts both allowances from pixels to twips in place, so they are only in twips after this
  // step.
  weiter([] { UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe); });
  weiter([] { blnOhnePruefung = false; });

  // The main window's commands that need a card.
  Befehle& befehle = Befehle::instanz();
  // Turns on the toolbar buttons and menu entries that need an open card. Form_Unload turns each
  // of them off again except print entry 0.
  weiter([&] { befehle.setzenKnopf(4, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Datei, 4, true); });
  weiter([&] { befehle.setzenKnopf(6, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Datei, 6, true); });
  weiter([&] { befehle.setzenKnopf(7, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Datei, 7, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 0, true); });
  weiter([&] { befehle.setzenKnopf(9, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 1, true); });
  weiter([&] { befehle.setzenKnopf(11, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 3, true); });
  weiter([&] { SetzenPositionTwips(this, 0, 0); });
  weiter([&] { befehle.setzenKnopf(16, true); });

  // Places.
  weiter([&] {
    // The game list sits at a fixed place right of the card picture.
    SetzenLinks(lstSpiele, 10740);
    SetzenOben(lstSpiele, 4020);
  });
  weiter([&] {
    for (QWidget* k : {cmdListeAus, cmdListeGross, cmdListeKlein}) SetzenOben(k, 7860);
  });
  weiter([&] { imgKarteikarte->setGeometry(twipsRect(60, 60, 10620, 9510)); });
  weiter([&] { SetzenHintergrundfarbe(txtSpielregel, QColor(239, 239, 239)); });

  // Categories and their marks.
  weiter([&] { SetzenListenhoehe(cmbGruKat, 10); });
  weiter([&] { ComboSetListWidth(cmbGruKat, 4200); });
  weiter([&] { AnfuegenZeilen(cmbGruKat, Listeneintraege(Auswahlliste::GruKat)); });
  // Group mark k is created and placed at 855 + (k - 1) * 390 twips, so mark 1 is at 855 and mark
  // 8 at 3585.
  for (int k = 1; k <= 8; ++k)
    weiter([&] { SetzenLinks(ErzeugenMarkenelement(picGpKat, k), 855 + (k - 1) * 390); });
  for (int k = 1; k <= 8; ++k) weiter([&] { picGpKat.at(k)->setToolTip(kTippsGpKat[k - 1]); });

  // Material categories and their marks.
  weiter([&] { FuellenMaterialkategorie(*this); });
  // Material marks are 300 twips apart from 4095, so mark 15 is at 8295.
  for (int k = 1; k <= 15; ++k)
    weiter([&] { SetzenLinks(ErzeugenMarkenelement(picMatKat, k), 4095 + (k - 1) * 300); });
  for (int k = 1; k <= 15; ++k) weiter([&] { picMatKat.at(k)->setToolTip(kTippsMatKat[k - 1]); });

  // Game types and their marks, all on one spot.
  weiter([&] { SetzenListenhoehe(cmbSpieleart, 16); });
  weiter([&] { AnfuegenZeilen(cmbSpieleart, Listeneintraege(Auswahlliste::Spieleart)); });
  // All seven game-type marks are stacked on the same point (8715, 90).
  for (int k = 1; k <= 7; ++k) weiter([&] { picSpieleart.at(k)->move(twipsPoint(8715, 90)); });
  for (int k = 1; k <= 7; ++k) weiter([&] { picSpieleart.at(k)->setToolTip(kTippsSpieleart[k - 1]); });

  // The coloured card background starts switched on. chkHintergrund_Click later sets it from the
  // check box.
  weiter([] { vHintergrund = true; });

  // Both form selectors get the same height, width and rows, and likewise both place, time and
  // character pairs below.
  for (VbComboBox* cmb : {cmbForm1, cmbForm2}) {
    weiter([&] { SetzenListenhoehe(cmb, 12); });
    weiter([&] { ComboSetListWidth(cmb, 2280); });
    weiter([&] { AnfuegenZeilen(cmb, Listeneintraege(Auswahlliste::Form)); });
  }

  weiter([] { strTitel = QStringLiteral("Spiel ohne Namen"); });
  weiter([&] { txtTitel->setText(strTitel); });

  for (VbComboBox* cmb : {cmbOrt1, cmbOrt2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Listeneintraege(Auswahlliste::Ort)); });
  }
  weiter([&] { FuellenSpielerzahl(*this); });
  for (VbComboBox* cmb : {cmbWann1, cmbWann2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Listeneintraege(Auswahlliste::Wann)); });
  }
  for (VbComboBox* cmb : {cmbCharacter1, cmbCharacter2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Listeneintraege(Auswahlliste::Character)); });
  }
  // The default game number has seven characters, the length at which txtNr_Change no longer marks
  // the number as too short.
  weiter([] { strSpielnummer = QStringLiteral("M 00-00"); });

  // The format defaults: A6 on an A4 portrait sheet, at the top.
  weiter([&] { optA6->setValue(true); });
  // Each default option is set by value, so its handler runs just as it would for a click.
  weiter([&] { optA4Hoch->setValue(true); });
  weiter([&] { optOben->setValue(true); });

  // Participation marks: the conditional and the full mark of a group on
  // one spot.
  weiter([&] { SetzenListenhoehe(cmbBeteiligung, 12); });
  weiter([&] { AnfuegenZeilen(cmbBeteiligung, Listeneintraege(Auswahlliste::Beteiligung)); });
  // Creates the full and conditional participation marks for each value of kGruppen. Their tips
  // are built from these templates, and the same weiter object is passed so their steps run like
  // the ones here.
  ErzeugenGruppenmarken(picBeteiligungHell, picBeteiligung, QStringLiteral(" Beteiligung : %1 Spieler "),
                        QStringLiteral(" bedingte Beteiligung : %1 Spieler "), kGruppen, weiter);

  // Group-size marks.
  weiter([&] { SetzenListenhoehe(cmbAnzahl, 12); });
  weiter([&] { AnfuegenZeilen(cmbAnzahl, Listeneintraege(Auswahlliste::Anzahl)); });
  // The group-size marks are built the same way from kAnzahlen, with their own tip templates.
  ErzeugenGruppenmarken(picAnzahlHell, picAnzahl, QStringLiteral(" %1 Spieler "), QStringLiteral(" bedingt %1 Spieler "),
                        kAnzahlen, weiter);

  // Special marks.
  weiter([&] { SetzenListenhoehe(cmbSpezial, 6); });
  weiter([&] { AnfuegenZeilen(cmbSpezial, Listeneintraege(Auswahlliste::Spezial)); });
  for (int k = 1; k <= 2; ++k)
    weiter([&] { SetzenOben(ErzeugenMarkenelement(picSpezial, k), ObenVon(picSpezial.at(0)) + (k - 1) * 480); });
  weiter([&] { picSpezial.at(1)->setToolTip(QStringLiteral(" andere Einteilung 1 ")); });
  weiter([&] { picSpezial.at(2)->setToolTip(QStringLiteral(" andere Einteilung 2 ")); });

  // The output sizes; the box keeps showing "100 %" with no row chosen.
  weiter([&] { SetzenListenhoehe(cmbAusgabegroesse, 52); });
  weiter([&] { AnfuegenZeilen(cmbAusgabegroesse, Ausgabegroessen()); });
  weiter([] {
    // A factor still at 0 becomes 1.0, which is the "100 %" the box shows with no row chosen.
    if (sngAusgabefaktor == 0) sngAusgabefaktor = 1.0f;
  });

  // The previews on one spot of the position frame.
  weiter([&] {
    // Three previews are stacked on one spot and the two landscape previews on another. The format
    // code shows the one that fits.
    for (QLabel* bild : {imgOundU, imgUnten, imgMitte}) bild->move(twipsPoint(180, 270));
  });
  weiter([&] {
    for (QLabel* bild : {imgA4quer, imgMitteQuer}) bild->move(twipsPoint(90, 270));
  });
  // The measures are computed last, after the format defaults above.
  weiter([&] { BerechnenKartenmasse(lblGroesse); });
}

// Forwards to SetzenListenbreite with the same optional width and scale.
void frmKarteikarte::ComboSetListWidth(QComboBox* cmb, std::optional<double> width, std::optional<int> scale) {
  SetzenListenbreite(cmb, width, scale);
}

// --- Window ----------------------------------------------------------------

void frmKarteikarte::Form_Resize() {
  ResumeNext weiter;
  weiter([&] {
    // Each resize restores the fixed size. The surrounding frame in the workspace, if there is
    // one, is then fitted to its size hint.
    setFixedSize(twipsSize(13740, 8295));
    QWidget* rahmen = Fensterrahmen(this);
    // Fensterrahmen gives the window itself when it has no separate frame, and that case is not
    // resized again.
    if (rahmen != this) rahmen->resize(rahmen->sizeHint());
  });
  weiter([&] {
    // A browser that is no longer open counts as undocked.
    QWidget* browser = blnAngedockt ? WindowRegistry::instance().findByTag(QStringLiteral("Spieledateien")) : nullptr;
    // Docked, the designer's left edge is the browser's right edge, at the browser's top: a
    // browser at left 0 and 3000 twips wide puts the designer at 3000.
    if (browser) SetzenPositionTwips(this, LinksTwips(browser) + BreiteTwips(browser), ObenTwips(browser));
    else SetzenPositionTwips(this, 0, 0);
  });
}

void frmKarteikarte::Form_MouseMove() { SetzenDesignerzeiger(this, kPfeilRechtsOben); }

void frmKarteikarte::Form_Unload() {
  // Runs only while the game-file browser is open. Without it, only the commands and file names
  // below change.
  if (QWidget* browser = WindowRegistry::instance().findByTag(QStringLiteral("Spieledateien"))) {
    // The browser stays where it is, undocked, and its pin cannot dock it
    // to a designer that is gone.
    blnAngedockt = false;
    if (auto* pin = browser->findChild<QPushButton*>(QStringLiteral("cmdPin"))) {
      const QPixmap bild(findCaseInsensitive(joinPath(programFolder(), QStringLiteral("Icons/Pin fest.ico"))));
      // The pin gets the docking icon and tip but stays disabled, since there is no designer left
      // to dock to.
      if (!bild.isNull()) pin->setIcon(QIcon(bild));
      pin->setToolTip(QStringLiteral(" Spieleauswahl links andocken "));
      pin->setEnabled(false);
    }
  }
  Befehle& befehle = Befehle::instanz();
  befehle.setzenKnopf(16, false);
  // Both file names are cleared, so no later command acts on the closed card's files.
  strDateiname.clear();
  strTxtDateiname.clear();
  // Switches off the same card commands that Form_Load switched on, except print entry 0.
  befehle.setzenKnopf(4, false);
  befehle.setzenEintrag(Menue::Datei, 4, false);
  befehle.setzenKnopf(6, false);
  befehle.setzenEintrag(Menue::Datei, 6, false);
  befehle.setzenKnopf(7, false);
  befehle.setzenEintrag(Menue::Datei, 7, false);
  befehle.setzenKnopf(9, false);
  befehle.setzenEintrag(Menue::Drucken, 1, false);
  befehle.setzenKnopf(11, false);
  befehle.setzenEintrag(Menue::Drucken, 3, false);
}

void frmKarteikarte::resizeEvent(QResizeEvent* event) {
  Kartenfenster::resizeEvent(event);
  // Resizing and showing both rerun Form_Resize, so the fixed size and the docked place are
  // restored each time.
  Form_Resize();
}

void frmKarteikarte::showEvent(QShowEvent* event) {
  Kartenfenster::showEvent(event);
  Form_Resize();
}

void frmKarteikarte::mouseMoveEvent(QMouseEvent* event) {
  Kartenfenster::mouseMoveEvent(event);
  Form_MouseMove();
}

void frmKarteikarte::closeEvent(QCloseEvent* event) {
  // entladen_ makes the question and the unload run only once. A close that arrives after that is
  // just accepted.
  if (!entladen_) {
    // A changed card is offered for saving first; when the save writes
    // nothing, the window stays open with its card.
    if (!ohneFrage_ && !FragenSpeichernVorWechsel(schliessenTitel_)) {
      event->ignore();
      return;
    }
    // The flag is set before Form_Unload, so a close started from inside the unload is accepted
    // without running it again.
    entladen_ = true;
    const ImKartenfenster im(*this);
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}

bool frmKarteikarte::eventFilter(QObject* objekt, QEvent* ereignis) {
  const ImKartenfenster im(*this);
  // When the frame in the workspace is resized, Form_Resize is queued rather than called at once.
  // It then runs after the frame's own resize has finished, and its refitting of the frame does
  // not happen inside that event.
  if (objekt == Fensterrahmen(this) && objekt != this && ereignis->type() == QEvent::Resize) {
    const bool ergebnis = Kartenfenster::eventFilter(objekt, ereignis);
    QTimer::singleShot(0, this, [this] { Form_Resize(); });
    return ergebnis;
  }
  // A move over the background check box runs its handler but is not consumed.
  if (objekt == chkHintergrund && ereignis->type() == QEvent::MouseMove) chkHintergrund_MouseMove();
  if (ereignis->type() == QEvent::MouseMove) {
    // The pointer over the card picture and the form pictograms is theirs,
    // not the window's.
    const QPointF punkt = static_cast<QMouseEvent*>(ereignis)->position();
    if (objekt == imgKarteikarte) {
      imgKarteikarte_MouseMove(pixelsToTwips(punkt.x()), pixelsToTwips(punkt.y()));
      // Returning true consumes the move, so the base filter does not replace the zone pointer
      // just set.
      return true;
    }
    const std::pair<QObject*, void (frmKarteikarte::*)()> formen[] = {
        {imgForm1, &frmKarteikarte::imgForm1_MouseMove},
        {imgForm2, &frmKarteikarte::imgForm2_MouseMove},
        {picForm1, &frmKarteikarte::picForm1_MouseMove},
        {picForm2, &frmKarteikarte::picForm2_MouseMove},
    };
    for (const auto& [bild, handler] : formen)
      if (objekt == bild) {
        (this->*handler)();
        return true;
      }
  }
  if (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) {
    // Switching windows or opening a drop-down neither gives nor takes the
    // focus of a box.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // A focus change caused by switching windows or opening a drop-down is ignored, as the comment
    // above says.
    const bool echt = grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
    const bool hinein = ereignis->type() == QEvent::FocusIn;
    // The number box's handler runs at once; the title and rules handlers go through NachFokus, so
    // that the selection they make stays.
    if (echt && hinein && objekt == txtNr) txtNr_GotFocus();
    if (echt && hinein && objekt == txtTitel) NachFokus(grund, txtTitel, [this] { txtTitel_GotFocus(); });
    if (echt && hinein && objekt == txtSpielregel) NachFokus(grund, txtSpielregel, [this] { txtSpielregel_GotFocus(); });
    if (echt && !hinein && objekt == txtSpielregel) txtSpielregel_LostFocus();
  }
  // The double click on the rules box's viewport is consumed. The box's own word selection then
  // never runs, and the sample text replaces the content.
  if (objekt == txtSpielregel->viewport() && ereignis->type() == QEvent::MouseButtonDblClick) {
    txtSpielregel_DblClick();
    return true;
  }
  auto* box = qobject_cast<VbTextBox*>(objekt);
  if (box && (box == txtKartenbreite || box == txtKartenhoehe)) {
    if (ereignis->type() == QEvent::FocusIn) {
      NachFokus(static_cast<QFocusEvent*>(ereignis)->reason(), box, [box] { MarkierenText(box); });
    } else if (ereignis->type() == QEvent::KeyPress) {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      if (taste->text() == QLatin1String(",")) {
        // A comma reaches the box as a point.
        QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, taste->modifiers(), QStringLiteral("."));
        QCoreApplication::sendEvent(box, &punkt);
        return true;
      }
      // Return is passed as 13, the code the KeyPress handlers test. The event is not consumed and
      // still reaches the base filter.
      if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        int zeichen = 13;
        if (box == txtKartenbreite) txtKartenbreite_KeyPress(zeichen);
        else txtKartenhoehe_KeyPress(zeichen);
      }
    }
  }
  return Kartenfenster::eventFilter(objekt, ereignis);
}

// --- Buttons ---------------------------------------------------------------

void frmKarteikarte::cmdAbbrechen_Click() {
  // The question comes only for a card the user changed. Answering no keeps the window open.
  if (VomBenutzerGeaendert() &&
      !FragenBisJaOderNein(0, QStringLiteral("Tumbolin schließen"),
                           kCrLf + QStringLiteral("Möchtest du die Tumbolinkarte wirklich verwerfen?"), 14, QString()))
    return;
  AbspielenSound(QStringLiteral("falscherWeg"));
  // Clearing the changed mark and closing without a question keep closeEvent from asking about
  // saving a second time.
  SetzenGeaendert(false);
  SchliessenOhneFrage();
}

void frmKarteikarte::SchliessenOhneFrage() {
  // ohneFrage_ makes closeEvent skip the save question for this close.
  ohneFrage_ = true;
  SchliessenFenster(this);
}

bool frmKarteikarte::SchliessenFuer(const QString& befehl) {
  // The close question is titled with the command for the length of this close. The old title is
  // swapped out and restored afterwards.
  const QString titel = std::exchange(schliessenTitel_, befehl);
  // The window deletes itself on close, so the old title is put back only when the window is still
  // alive.
  QPointer<frmKarteikarte> fenster(this);
  const bool geschlossen = SchliessenFenster(this);
  if (fenster) fenster->schliessenTitel_ = titel;
  return geschlossen;
}

void frmKarteikarte::cmdLeeren_Click() {
  if (!FragenBisJaOderNein(0, QStringLiteral("Tumbolin leeren"),
                           kCrLf + QStringLiteral("Möchtest du wirklich alle Eingaben und Einstellungen löschen ?"), 19,
                           QStringLiteral("Alle bisherigen Eingaben und Einstellungen der aktuellen Tumbolinkarte ") +
                               QStringLiteral("werden gelöscht bzw. zurückgesetzt.")))
    return;
  // Runs only after a yes, so the card is kept on any other answer.
  LeerenKarteikarte();
}

void frmKarteikarte::cmdBreit_Click() {
  // The wide rules box is 8895 twips and the narrow one 7080. The height is kept in both.
  tryRun([&] { txtSpielregel->resize(twipsToPixels(8895), txtSpielregel->height()); });
}

void frmKarteikarte::cmdSchmal_Click() {
  tryRun([&] { txtSpielregel->resize(twipsToPixels(7080), txtSpielregel->height()); });
}

// --- Text fields -------------------------------------------------------------

void frmKarteikarte::txtNr_Change() {
  strSpielnummer = txtNr->text();
  // A number shorter than seven characters is shown white on red with the hint label. "M 1", for
  // example, has 3 characters and turns red, while "M 00-00" has 7 and is shown normally.
  if (strSpielnummer.size() < 7) {
    SetzenHintergrundfarbe(txtNr, QColor(255, 0, 0));
    SetzenSchriftfarbe(txtNr, QColor(255, 255, 255));
    lblNrAnpassen->show();
  } else {
    SetzenHintergrundfarbe(txtNr, QColor(191, 255, 191));
    SetzenSchriftfarbe(txtNr, QColor(127, 0, 0));
    lblNrAnpassen->hide();
  }
  SetzenGeaendert(true);
  lblNr->setText(strSpielnummer);
  // The number is copied into the label and the record at each change.
  ErstellenDatensatz();
}

void frmKarteikarte::txtTitel_Change() {
  strTitel = txtTitel->text();
  SetzenGeaendert(true);
  // The highlight colour is set only for a title that is not empty. Emptying the box later does
  // not undo the colour.
  if (!strTitel.isEmpty()) SetzenHintergrundfarbe(txtTitel, QColor(255, 255, 191));
  lblName->setText(strTitel);
}

void frmKarteikarte::txtSpielregel_Change() {
  strSpielregel = txtSpielregel->text();
  // One message box appears for each double quote in the text, so a rule containing two of them
  // shows two boxes.
  for (QChar c : std::as_const(strSpielregel))
    if (c == QLatin1Char('"')) MsgBox(QStringLiteral("Falsches Zeichen : \""), vbOKOnly);
  SetzenGeaendert(true);
  if (!strSpielregel.isEmpty()) SetzenHintergrundfarbe(txtSpielregel, QColor(223, 223, 223));
}

// Getting focus in the number box does nothing.
void frmKarteikarte::txtNr_GotFocus() {}

void frmKarteikarte::txtTitel_GotFocus() { MarkierenText(txtTitel); }

void frmKarteikarte::txtSpielregel_GotFocus() { MarkierenText(txtSpielregel); }

// The record is rebuilt when the rules box loses focus, not at each keystroke.
void frmKarteikarte::txtSpielregel_LostFocus() { ErstellenDatensatz(); }

void frmKarteikarte::txtSpielregel_DblClick() {
  // An edit like typing: Strg+Z brings the card's own rules back.
  txtSpielregel->replaceText(Beispielspielregel());
  SetzenGeaendert(true);
}

// --- Game list panel -----------------------------------------------------------

void frmKarteikarte::cmdListe_Click() {
  ResumeNext weiter;
  weiter([&] { lstSpiele->show(); });
  weiter([&] { cmdListe->hide(); });
  weiter([&] { cmdListeAus->show(); });
  weiter([&] { cmdListeGross->show(); });
  bool vorhanden = false;
  weiter([&] {
    // This is the same path that PfadSpieledatenbank builds. It decides only whether the tip below
    // is changed.
    vorhanden = PruefenDateiVorhanden(
        findCaseInsensitive(joinPath(strKarteikartenpfad, QStringLiteral("Daten/Spieledatenbank.TXT"))));
  });
  // Without the database the loader says so and leaves the list as it was;
  // a database it cannot read it reports, and the list stays empty.
  weiter([&] { LadenSpielelisteInFenster(*this); });
  // Without the database the panel buttons stay shown, but the tip is not changed.
  if (!vorhanden) return;
  weiter([&] { lstSpiele->show(); });
  weiter([&] { cmdListe->setToolTip(QStringLiteral(" Spieleliste ausblenden ")); });
}

void frmKarteikarte::cmdListeAus_Click() {
  // The animation is stopped first, so no later tick moves a list that has been hidden.
  listenanimation_->stop();
  for (QWidget* w : {static_cast<QWidget*>(lstSpiele), static_cast<QWidget*>(cmdListeAus),
                     static_cast<QWidget*>(cmdListeGross), static_cast<QWidget*>(cmdListeKlein)})
    w->hide();
  cmdListe->show();
  // The list goes back to its normal place, so the next opening starts at normal size.
  SetzenListenplatz(lstSpiele, kListeNormal);
}

void frmKarteikarte::cmdListeGross_Click() {
  ResumeNext weiter;
  weiter([&] { cmdListeGross->hide(); });
  weiter([&] { cmdListeKlein->show(); });
  // The buttons are switched first; the list then slides to the large place, one step per tick.
  AnimierenListe(kListeGross);
}

void frmKarteikarte::cmdListeKlein_Click() {
  ResumeNext weiter;
  weiter([&] { cmdListeGross->show(); });
  weiter([&] { cmdListeKlein->hide(); });
  AnimierenListe(kListeNormal);
}

// The animation runs from the window's timer, one step every 10 ms, so
// that every click, on the designer or elsewhere, is handled between two
// steps as usual. A click on the other size button turns it round from
// where the list stands; hiding the list ends it; it ends with the window.
void frmKarteikarte::AnimierenListe(Listenplatz ziel) {
  // A new target restarts from wherever the list stands, with a full step budget.
  listenziel_ = ziel;
  listenschritte_ = kListenschritte;
  listenanimation_->start();
}

void frmKarteikarte::ListenschrittAusfuehren() {
  ResumeNext weiter;
  const Listenplatz jetzt = ListenplatzVon(lstSpiele);
  // While steps remain and the list is not at the target, one step is taken per tick.
  if (listenschritte_ > 0 && jetzt != listenziel_) {
    weiter([&] { SetzenListenplatz(lstSpiele, Listenschritt(jetzt, listenziel_)); });
    // A tick returns while steps remain. When the budget runs out, the tick falls through to stop
    // the timer and snap.
    if (--listenschritte_ > 0) return;
  }
  // The final snap puts the list exactly on its target, whatever rounding or the step cap left.
  listenanimation_->stop();
  weiter([&] { SetzenListenplatz(lstSpiele, listenziel_); });
}

// The animation counts as running exactly while its timer is active.
bool frmKarteikarte::ListeAnimiert() const { return listenanimation_->isActive(); }

void frmKarteikarte::lstSpiele_Click() {
  if (!FragenSpeichernVorWechsel(QStringLiteral("Tumbolin wechseln"))) {
    // The card was not saved: it stays, with its changes, and no entry is
    // chosen, so that the same game can be clicked again.
    const QSignalBlocker sperre(lstSpiele);
    // The choice is reset with the list's signals blocked, so the row handler does not run for -1.
    lstSpiele->setCurrentRow(-1);
    return;
  }
  // Read and shown twice, as every card window's list does.
  QPointer<frmKarteikarte> fenster(this);
  // Window index 0 is the designer, passed by reference as LadenSpielAusListe expects.
  Integer null = 0;
  LadenSpielAusListe(*this, null);
  if (!fenster) return;
  LadenSpielAusListe(*this, null);
}

// --- Pointer zones -------------------------------------------------------------

void frmKarteikarte::imgKarteikarte_MouseMove(double X, double Y) {
  tryRun([&] {
    // The pointer zone is taken from the position in twips. The standard zone shows the designer
    // arrow; any other zone shows that zone's pointer file with 0 as the second argument.
    const Zeigerzone zone = ZoneAufKartenbild(X, Y);
    SetzenDesignerzeiger(this, zone == Zeigerzone::Standard ? kPfeilRechtsOben : Zeigerdatei(zone, 0));
  });
}

// All four form pictures show the same pointer, FormZeigerdatei.
void frmKarteikarte::imgForm1_MouseMove() { tryRun([&] { SetzenDesignerzeiger(this, FormZeigerdatei()); }); }
void frmKarteikarte::imgForm2_MouseMove() { tryRun([&] { SetzenDesignerzeiger(this, FormZeigerdatei()); }); }
void frmKarteikarte::picForm1_MouseMove() { tryRun([&] { SetzenDesignerzeiger(this, FormZeigerdatei()); }); }
void frmKarteikarte::picForm2_MouseMove() { tryRun([&] { SetzenDesignerzeiger(this, FormZeigerdatei()); }); }

// --- Print format check boxes and the output size -----------------------------

void frmKarteikarte::chkHintergrund_Click() {
  ResumeNext weiter;
  // The flag is set from the box first, then the colours, so each pictogram below is redrawn in
  // the current kind's colour.
  weiter([&] { vHintergrund = chkHintergrund->value() == 1; });
  weiter([] { SetzenSpieleartfarbe(); });
  for (const Piktogrammliste& p : Piktogrammlisten())
    weiter([&] { ZeichnenPiktogramm(*this, p, (this->*p.liste)->listIndex()); });
  weiter([&] { SetzenKartenlayout(*this); });
}

void frmKarteikarte::chkAbstand_Click() { Format::chkAbstand_Click(formatfeld()); }
void frmKarteikarte::chkLaminieren_Click() { Format::chkLaminieren_Click(formatfeld()); }
void frmKarteikarte::cmbAusgabegroesse_Click() { Format::cmbAusgabegroesse_Click(formatfeld()); }
void frmKarteikarte::cmbAusgabegroesse_Change() { Format::cmbAusgabegroesse_Change(formatfeld()); }

void frmKarteikarte::cmbAusgabegroesse_Uebernehmen() {
  // Only text the user typed is taken over. The flag is cleared before handing it on, so each edit
  // is committed once.
  if (!ausgabeGetippt_) return;
  ausgabeGetippt_ = false;
  Format::cmbAusgabegroesse_Uebernehmen(formatfeld());
}

// --- Format options ----------------------------------------------------------

void frmKarteikarte::optA7_Click() { Format::optA7_Click(formatfeld()); }
void frmKarteikarte::optA6_Click() { Format::optA6_Click(formatfeld()); }
void frmKarteikarte::optA5_Click() { Format::optA5_Click(formatfeld()); }
void frmKarteikarte::optA4Hoch_Click() { Format::optA4Hoch_Click(formatfeld()); }
void frmKarteikarte::optA4Quer_Click() { Format::optA4Quer_Click(formatfeld()); }
void frmKarteikarte::optA3Quer_Click() { Format::optA3Quer_Click(formatfeld()); }
void frmKarteikarte::optOben_Click() { Format::optOben_Click(formatfeld()); }
void frmKarteikarte::optBeide_Click() { Format::optBeide_Click(formatfeld()); }
void frmKarteikarte::optMitte_Click() { Format::optMitte_Click(formatfeld()); }
void frmKarteikarte::optUnten_Click() { Format::optUnten_Click(formatfeld()); }
void frmKarteikarte::optVier_Click() { Format::optVier_Click(formatfeld()); }
void frmKarteikarte::txtKartenbreite_Change() { Format::txtKartenbreite_Change(formatfeld()); }
void frmKarteikarte::txtKartenhoehe_Change() { Format::txtKartenhoehe_Change(formatfeld()); }

void frmKarteikarte::txtKartenbreite_KeyPress(int& KeyAscii) {
  // KeyAscii 44 is a comma and 46 a point, so a comma becomes a point. 13 is Return, which commits
  // the width.
  if (KeyAscii == 44) KeyAscii = 46;
  if (KeyAscii == 13) Format::txtKartenbreite_Enter(formatfeld());
}

void frmKarteikarte::txtKartenhoehe_KeyPress(int& KeyAscii) {
  // The height box follows the same rule: a comma becomes a point, and Return commits the height.
  if (KeyAscii == 44) KeyAscii = 46;
  if (KeyAscii == 13) Format::txtKartenhoehe_Enter(formatfeld());
}
