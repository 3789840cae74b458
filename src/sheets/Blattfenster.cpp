// The sheet windows as wholes: their Load, fixed size and Unload, the game
// list, the close and front buttons, and the pointers over the card.

#include "sheets/Blattfenster.h"

#include "card/Auswahlregeln.h"
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenformat.h"
#include "card/Kartenzustand.h"
#include "card/Spieleliste.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Bilder.h"
#include "frame/Global.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"
#include "sheets/Zeigerzonen.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using namespace platform;

namespace {

// Registers window class W under the given name with a factory that returns the window from
// Form<W>() as a QWidget. It returns an int, so that the registrations can run inside the
// initializer of a namespace-scope constant.
template <class W>
int Registrieren(const char* name) {
  return RegistrierenFormular(QString::fromLatin1(name), [] { return static_cast<QWidget*>(&Form<W>()); });
}
// Adding the four results only serves to make all four registrations run while this file's statics
// are initialized. The names match the object names that the constructor gives each window, and
// the name that cmdKarte1_Click looks up.
const int registriert = Registrieren<frmKarteikarte1>("frmKarteikarte1") + Registrieren<frmKarteikarte2>("frmKarteikarte2") +
                        Registrieren<frmKarteikarte3>("frmKarteikarte3") + Registrieren<frmKarteikarte4>("frmKarteikarte4");

// Tooltips for the eight group-category marks; Form_Load gives mark i the entry at i - 1. The
// blanks at both ends are part of the text that is shown.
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
// Tooltips for the fifteen material-category marks; Form_Load gives mark i the entry at i - 1.
// Entries 10 and 11 are both " Spiel mit ... ".
const QStringList kTippsMatKat = {
    QStringLiteral(" Spiel mit Luftballons "),          QStringLiteral(" Spiel mit TT-Bällen / Tennisbällen "),
    QStringLiteral(" Spiel mit Zeitungen "),            QStringLiteral(" Spiel mit Bierdeckel "),
    QStringLiteral(" Spiel mit Würfel "),               QStringLiteral(" Spiel mit Kerzen / Streichhölzern "),
    QStringLiteral(" Spiel mit Korken "),               QStringLiteral(" Spiel mit Knöpfen "),
    QStringLiteral(" Spiel mit Murmeln "),              QStringLiteral(" Spiel mit ... "),
    QStringLiteral(" Spiel mit ... "),                  QStringLiteral(" Spiel mit Zahlen / Buchstaben "),
    QStringLiteral(" Spiel mit Stühlen / Tischen "),    QStringLiteral(" Spiel mit sonstigem Material "),
    QStringLiteral(" Spiel ohne besonderem Material "),
};

// The close button's picture: a red cross and the four cards.
QPixmap Schliessenbild() {
  // A 180 x 19 pixel transparent image: the cross fills the 19 pixel square at the left, and the
  // text box starts at x 22 and is 158 wide, so it ends at the image's right edge.
  QImage bild(180, 19, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // A round-capped 2.4 pixel pen with antialiasing, so the two strokes from (4, 4) to (15, 15) and
  // from (15, 4) to (4, 15) meet in a clean cross.
  p.setPen(QPen(QColor(200, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(15, 15));
  p.drawLine(QPointF(15, 4), QPointF(4, 15));
  p.setFont(Fensterschrift(0, true));
  p.setPen(QColor(0, 0, 0));
  p.drawText(QRectF(22, 0, 158, 19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("4 Karten schließen"));
  return QPixmap::fromImage(bild);
}

}  // namespace

// The rows of the sheet windows' lists that differ from the designer's:
// the pictogram lists end with their last pictogram, and the group sizes
// read as the card prints them.
QStringList Blattzeilen(Auswahlliste liste) {
  // mid(0, n) keeps at most the first n rows, and it returns the whole list when that list is
  // shorter. For example, Form keeps rows 0 to 9 of the designer's rows.
  switch (liste) {
    case Auswahlliste::Form: return Listeneintraege(liste).mid(0, 10);
    case Auswahlliste::Ort: return Listeneintraege(liste).mid(0, 8);
    case Auswahlliste::Wann: return Listeneintraege(liste).mid(0, 6);
    case Auswahlliste::Character: return Listeneintraege(liste).mid(0, 9);
    // Twelve rows: an empty row 0, then for each of the four sizes the bracketed row followed by
    // the plain row. A dash row separates two sizes, so the sizes sit at rows 1-2, 4-5, 7-8 and
    // 10-11.
    case Auswahlliste::Anzahl: {
      const QString trenner = QStringLiteral("------------------------");
      return {QString(),
              QStringLiteral("(bis 5) Spieler"),
              QStringLiteral("bis 5 Spieler"),
              trenner,
              QStringLiteral("(6-10) Spieler"),
              QStringLiteral("6-10 Spieler"),
              trenner,
              QStringLiteral("(11-20) Spieler"),
              QStringLiteral("11-20 Spieler"),
              trenner,
              QStringLiteral("(ab 21) Spieler"),
              QStringLiteral("ab 21 Spieler")};
    }
    // Every other list uses the designer's rows unchanged.
    default: return Listeneintraege(liste);
  }
}

// The window's index picks its design in the base class. The object name "frmKarteikarte<n>" is
// the one under which the window was registered above.
Blattfenster::Blattfenster(int fensterindex) : Kartenfenster(fensterindex, BlattfensterDesign(fensterindex)) {
  setObjectName(QStringLiteral("frmKarteikarte%1").arg(fensterindex));
  setWindowTitle(QStringLiteral(" Karteikarte %1").arg(fensterindex));
  setWindowIcon(Fenstersymbol());
  // Qt deletes the window once it has closed, and the destructor then takes it out of the
  // registry.
  setAttribute(Qt::WA_DeleteOnClose);
  // The same fixed size in twips that Form_Resize applies again each time the window is restored.
  setFixedSize(twipsSize(13740, 7845));
  // Mouse tracking lets mouseMoveEvent see moves with no button pressed, so the pointer can follow
  // the zone under the mouse.
  setMouseTracking(true);

  // Controls are looked up by name and may be null, which is why the code below checks each one
  // before use.
  cmdSchliessen = steuerelement<QPushButton>(QStringLiteral("cmdSchliessen"));
  cmdKarte1 = steuerelement<QPushButton>(QStringLiteral("cmdKarte1"));
  lblDruckverdeck = steuerelement<QLabel>(QStringLiteral("lblDruckverdeck"));
  chkStandard = steuerelement<VbCheckBox>(QStringLiteral("chkStandard"));
  if (cmdSchliessen) {
    const QPixmap bild = Schliessenbild();
    cmdSchliessen->setIcon(bild);
    cmdSchliessen->setIconSize(bild.size());
  }

  // The pointers the window and its controls carry from the start.
  setCursor(Zeiger(Zeigerbild::Fenster));
  // Sets the pointer of one control and skips a null one. An editable combo box also gets the
  // pointer on its line edit, because that field covers the box and carries a cursor of its own.
  auto zeiger = [](QWidget* w, const QCursor& c) {
    if (!w) return;
    w->setCursor(c);
    if (auto* cmb = qobject_cast<QComboBox*>(w); cmb && cmb->lineEdit()) cmb->lineEdit()->setCursor(c);
  };
  zeiger(cmbGruKat, Zeiger(Zeigerbild::Kategorie));
  zeiger(cmbMatKat, Zeiger(Zeigerbild::Material));
  zeiger(cmbMaterial, Zeiger(Zeigerbild::Material));
  zeiger(cmbSpielerzahl, Zeiger(Zeigerbild::Spieler));
  zeiger(cmbSpieleart, Zeiger(Zeigerbild::Spieleart));
  zeiger(chkHintergrund, Zeiger(Zeigerbild::Spieleart));
  zeiger(cmbBeteiligung, Zeiger(Zeigerbild::Beteiligung));
  zeiger(cmbAnzahl, Zeiger(Zeigerbild::Anzahl));
  zeiger(cmbSpezial, Zeiger(Zeigerbild::Spezial));
  zeiger(txtTitel, Zeiger(Zeigerbild::Fenster));
  zeiger(txtSpielregel, Zeiger(Zeigerbild::Fenster));
  // The text area's viewport has its own cursor, separate from the widget's, so it is set as well.
  if (txtSpielregel) txtSpielregel->viewport()->setCursor(Zeiger(Zeigerbild::Fenster));
  zeiger(cmdKarte1, Zeiger(Zeigerbild::Fenster));
  zeiger(txtNr, Qt::IBeamCursor);
  zeiger(cmbAusgabegroesse, Qt::ArrowCursor);
  // The two lists, the two marks and the two pictures of each pictogram group all share one
  // pointer.
  const std::pair<Zeigerbild, QList<QWidget*>> gruppen[] = {
      {Zeigerbild::Form, {cmbForm1, cmbForm2, picForm1, picForm2, imgForm1, imgForm2}},
      {Zeigerbild::Ort, {cmbOrt1, cmbOrt2, picOrt1, picOrt2, imgOrt1, imgOrt2}},
      {Zeigerbild::Wann, {cmbWann1, cmbWann2, picWann1, picWann2, imgWann1, imgWann2}},
      {Zeigerbild::Character, {cmbCharacter1, cmbCharacter2, picCharacter1, picCharacter2, imgCharacter1,
                               imgCharacter2}},
  };
  for (const auto& [bild, steuerelemente] : gruppen)
    for (QWidget* w : steuerelemente) zeiger(w, Zeiger(bild));
  // Each print option its own.
  const std::pair<QWidget*, Zeigerbild> optionen[] = {
      {optA7, Zeigerbild::KarteA7},         {optA6, Zeigerbild::KarteA6},         {optA5, Zeigerbild::KarteA5},
      {optA4Hoch, Zeigerbild::BlattA4Hoch}, {optA4Quer, Zeigerbild::BlattA4Quer}, {optA3Quer, Zeigerbild::BlattA3Quer},
      {optOben, Zeigerbild::Oben},          {optBeide, Zeigerbild::Beide},        {optUnten, Zeigerbild::Unten},
      {optVier, Zeigerbild::Vier},
  };
  for (const auto& [option, bild] : optionen) zeiger(option, Zeiger(bild));
  // Only these six pictures scale their image to the label's size. The two form pictures are left
  // at their own size.
  for (QLabel* bild : {imgOrt1, imgOrt2, imgWann1, imgWann2, imgCharacter1, imgCharacter2})
    if (bild) bild->setScaledContents(true);

  // The signals are connected before Form_Load, which means that handlers can already fire while
  // Form_Load fills the lists. Only window 1 passes a name to EinfuegenKindfenster. The frame's
  // event filter sends its resize events to eventFilter.
  verbinden();
  if (QWidget* rahmen = EinfuegenKindfenster(this, fensterindex == 1 ? QStringLiteral("Karteikarte1") : QString()))
    rahmen->installEventFilter(this);
  // A new window holds a card of its own, empty until one is loaded.
  NeuerKartenkontext(fensterindex);
  // Form_Load runs while an ImKartenfenster for this window exists, as closeEvent, eventFilter and
  // the list handler also arrange.
  const ImKartenfenster im(*this);
  Form_Load();
}

// The window leaves the registry when it is destroyed, whether or not closeEvent has already
// removed it.
Blattfenster::~Blattfenster() { WindowRegistry::instance().remove(this); }

void Blattfenster::verbinden() {
  // Connects the Click signal of one combo box through MitKarte to a member handler, and skips a
  // box that is null.
  auto klick = [this](VbComboBox* cmb, void (Blattfenster::*handler)()) {
    if (cmb) connect(cmb, &VbComboBox::Click, this, MitKarte(handler));
  };
  klick(cmbGruKat, &Blattfenster::cmbGruKat_Click);
  klick(cmbMatKat, &Blattfenster::cmbMatKat_Click);
  klick(cmbSpielerzahl, &Blattfenster::cmbSpielerzahl_Click);
  klick(cmbSpieleart, &Blattfenster::cmbSpieleart_Click);
  klick(cmbForm1, &Blattfenster::cmbForm1_Click);
  klick(cmbForm2, &Blattfenster::cmbForm2_Click);
  klick(cmbOrt1, &Blattfenster::cmbOrt1_Click);
  klick(cmbOrt2, &Blattfenster::cmbOrt2_Click);
  klick(cmbWann1, &Blattfenster::cmbWann1_Click);
  klick(cmbWann2, &Blattfenster::cmbWann2_Click);
  klick(cmbCharacter1, &Blattfenster::cmbCharacter1_Click);
  klick(cmbCharacter2, &Blattfenster::cmbCharacter2_Click);
  klick(cmbBeteiligung, &Blattfenster::cmbBeteiligung_Click);
  klick(cmbAnzahl, &Blattfenster::cmbAnzahl_Click);
  klick(cmbSpezial, &Blattfenster::cmbSpezial_Click);
  klick(cmbAusgabegroesse, &Blattfenster::cmbAusgabegroesse_Click);
  connect(txtNr, &VbTextBox::Change, this, MitKarte(&Blattfenster::txtNr_Change));
  connect(chkHintergrund, &VbCheckBox::Click, this, MitKarte(&Blattfenster::chkHintergrund_Click));
  // Tracking and the filter send mouse moves over the check box to chkHintergrund_MouseMove in
  // eventFilter.
  chkHintergrund->setMouseTracking(true);
  chkHintergrund->installEventFilter(this);

  const std::pair<VbOptionButton*, void (Blattfenster::*)()> optionen[] = {
      {optA7, &Blattfenster::optA7_Click},         {optA6, &Blattfenster::optA6_Click},
      {optA5, &Blattfenster::optA5_Click},         {optA4Hoch, &Blattfenster::optA4Hoch_Click},
      {optA4Quer, &Blattfenster::optA4Quer_Click}, {optA3Quer, &Blattfenster::optA3Quer_Click},
      {optOben, &Blattfenster::optOben_Click},     {optBeide, &Blattfenster::optBeide_Click},
      {optUnten, &Blattfenster::optUnten_Click},   {optVier, &Blattfenster::optVier_Click},
  };
  // All ten option buttons are connected the same way, each to its own handler.
  for (const auto& [option, handler] : optionen) connect(option, &VbOptionButton::Click, this, MitKarte(handler));

  // Window 1 alone answers its gap and lamination boxes; windows 2 to 4
  // their material text, the front button and the form pictograms.
  if (Fensterindex == 1) {
    connect(chkAbstand, &VbCheckBox::Click, this, MitKarte(&Blattfenster::chkAbstand_Click));
    if (chkLaminieren) connect(chkLaminieren, &VbCheckBox::Click, this, MitKarte(&Blattfenster::chkLaminieren_Click));
  } else {
    // The filter sees FocusOut on both the box and its line edit, and eventFilter turns this into
    // one cmbMaterial_LostFocus call.
    cmbMaterial->installEventFilter(this);
    if (cmbMaterial->lineEdit()) cmbMaterial->lineEdit()->installEventFilter(this);
    if (cmdKarte1) connect(cmdKarte1, &QPushButton::clicked, this, MitKarte(&Blattfenster::cmdKarte1_Click));
    // Moves over the form pictures reach imgForm1_MouseMove and imgForm2_MouseMove only in windows
    // 2 to 4, which are the windows that install this filter.
    for (QLabel* bild : {imgForm1, imgForm2}) {
      bild->setMouseTracking(true);
      bild->installEventFilter(this);
    }
  }
  // Every window sends mouse moves over the card picture to imgKarteikarte_MouseMove.
  imgKarteikarte->setMouseTracking(true);
  imgKarteikarte->installEventFilter(this);

  // currentRowChanged gives -1 when the list is cleared or loses its current row, and that case
  // loads nothing.
  connect(lstSpiele, &QListWidget::currentRowChanged, this, [this](int zeile) {
    const ImKartenfenster im(*this);
    if (zeile >= 0) lstSpiele_Click();
  });
  connect(cmdSchliessen, &QPushButton::clicked, this, MitKarte(&Blattfenster::cmdSchliessen_Click));
}

// Each step runs through weiter, so a step that raises an error is passed over and the steps after
// it still run.
void Blattfenster::Form_Load() {
  ResumeNext weiter;
  const int k = Fensterindex;

  // Frame allowances, measured as the main window does.
  weiter([] { intRahmenBreite = toInteger(2.0 * GetSystemMetrics(SM_CXFRAME)); });
  // The height allowance is two frame borders plus the caption height, measured in pixels. The
  // next step converts both allowances to twips in place.
  weiter([] { intRahmenHoehe = toInteger(2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)); });
  weiter([] { UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe); });
  weiter([&] { EntfernenSchliessenbefehl(this); });
  weiter([&] {
    // The template is searched for case-insensitively under Bitmap in the program folder. If the
    // picture cannot be loaded, the step raises FileNotFound, and the card picture is then not
    // set.
    const QPixmap bild(findCaseInsensitive(joinPath(programFolder(), QStringLiteral("Bitmap/Karteikartenlayout0.gif"))));
    if (bild.isNull()) raiseError(err::FileNotFound);
    imgKarteikarte->setPixmap(bild);
  });
  // Loading a card window ends the period during which saving skips its completeness check.
  weiter([] { blnOhnePruefung = false; });
  Befehle& befehle = Befehle::instanz();
  weiter([&] { befehle.setzenKnopf(10, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 2, true); });
  // Each window has its own toolbar button, 18 + k, so windows 1 to 4 use buttons 19 to 22.
  // Form_Unload turns it off again.
  weiter([&] { befehle.setzenKnopf(18 + k, true); });
  // The windows cascade. For example, window 3 is placed at (1440, 150 * 2 = 300) twips.
  weiter([&] { SetzenPositionTwips(this, 720.0 * (k - 1), 150.0 * (k - 1)); });
  weiter([&] { imgKarteikarte->setGeometry(twipsRect(60, 60, 10620, 9510)); });

  // Categories and their marks.
  weiter([&] { SetzenListenhoehe(cmbGruKat, 10); });
  weiter([&] { SetzenListenbreite(cmbGruKat, 4200); });
  weiter([&] { AnfuegenZeilen(cmbGruKat, Blattzeilen(Auswahlliste::GruKat)); });
  // The marks sit 390 twips apart from a left edge of 855: mark 1 at 855 and mark 8 at 855 + 7 *
  // 390 = 3585.
  for (int i = 1; i <= 8; ++i)
    weiter([&] { SetzenLinks(ErzeugenMarkenelement(picGpKat, i), 855 + 390 * (i - 1)); });
  for (int i = 1; i <= 8; ++i) weiter([&] { Markenbild(picGpKat, i)->setToolTip(kTippsGpKat[i - 1]); });

  // Material categories and their marks.
  weiter([&] { FuellenMaterialkategorie(*this); });
  // The marks sit 300 twips apart from 4095: mark 15 at 4095 + 14 * 300 = 8295.
  for (int i = 1; i <= 15; ++i)
    weiter([&] { SetzenLinks(ErzeugenMarkenelement(picMatKat, i), 4095 + 300 * (i - 1)); });
  for (int i = 1; i <= 15; ++i) weiter([&] { Markenbild(picMatKat, i)->setToolTip(kTippsMatKat[i - 1]); });

  // Kinds of game; their marks all on the spot of the template.
  weiter([&] { SetzenListenhoehe(cmbSpieleart, 16); });
  weiter([&] { AnfuegenZeilen(cmbSpieleart, Blattzeilen(Auswahlliste::Spieleart)); });
  // All seven marks are moved to the same point, (8715, 90) twips.
  for (int i = 1; i <= 7; ++i) weiter([&] { Markenbild(picSpieleart, i)->move(twipsPoint(8715, 90)); });
  for (int i = 1; i <= 7; ++i) weiter([&] { Markenbild(picSpieleart, i)->setToolTip(kTippsSpieleart[i - 1]); });

  // The pictogram lists, with the title, the player counts and the number
  // in between.
  for (VbComboBox* cmb : {cmbForm1, cmbForm2}) {
    weiter([&] { SetzenListenhoehe(cmb, 12); });
    weiter([&] { SetzenListenbreite(cmb, 2280); });
    weiter([&] { AnfuegenZeilen(cmb, Blattzeilen(Auswahlliste::Form)); });
  }
  weiter([] { strTitel = QStringLiteral("Spiel ohne Namen"); });
  for (VbComboBox* cmb : {cmbOrt1, cmbOrt2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Blattzeilen(Auswahlliste::Ort)); });
  }
  weiter([&] { FuellenSpielerzahl(*this); });
  for (VbComboBox* cmb : {cmbWann1, cmbWann2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Blattzeilen(Auswahlliste::Wann)); });
  }
  for (VbComboBox* cmb : {cmbCharacter1, cmbCharacter2}) {
    weiter([&] { SetzenListenhoehe(cmb, 10); });
    weiter([&] { AnfuegenZeilen(cmb, Blattzeilen(Auswahlliste::Character)); });
  }
  weiter([] { strSpielnummer = QStringLiteral("M 00-00"); });

  // Participation: the conditional and the full mark of a group on one
  // spot, groups 480 twips apart.
  weiter([&] { SetzenListenhoehe(cmbBeteiligung, 12); });
  weiter([&] { AnfuegenZeilen(cmbBeteiligung, Blattzeilen(Auswahlliste::Beteiligung)); });
  // The conditional marks are passed first and the full marks second, each with its own tooltip
  // pattern, in which %1 stands for the group.
  ErzeugenGruppenmarken(picBeteiligungHell, picBeteiligung, QStringLiteral(" Beteiligung : %1 Spieler "),
                        QStringLiteral(" bedingte Beteiligung : %1 Spieler "), kGruppen, weiter);

  // Group sizes and special marks.
  weiter([&] { SetzenListenhoehe(cmbAnzahl, 10); });
  weiter([&] { AnfuegenZeilen(cmbAnzahl, Blattzeilen(Auswahlliste::Anzahl)); });
  ErzeugenGruppenmarken(picAnzahlHell, picAnzahl, QStringLiteral(" %1 Spieler "), QStringLiteral(" bedingt %1 Spieler "),
                        kAnzahlen, weiter);
  weiter([&] { SetzenListenhoehe(cmbSpezial, 6); });
  weiter([&] { AnfuegenZeilen(cmbSpezial, Blattzeilen(Auswahlliste::Spezial)); });
  // Special mark i is placed 480 * (i - 1) twips below the top of mark 0. Mark 1 shares that top,
  // and mark 2 sits 480 below it.
  for (int i = 1; i <= 2; ++i)
    weiter([&] { SetzenOben(ErzeugenMarkenelement(picSpezial, i), ObenVon(Markenbild(picSpezial, 0)) + 480 * (i - 1)); });
  weiter([&] { Markenbild(picSpezial, 1)->setToolTip(QStringLiteral(" andere Einteilung 1 ")); });
  weiter([&] { Markenbild(picSpezial, 2)->setToolTip(QStringLiteral(" andere Einteilung 2 ")); });

  // The format: the output sizes, four per sheet (which chooses A4
  // landscape and its size), the previews on one spot, the size label.
  weiter([&] { SetzenListenhoehe(cmbAusgabegroesse, 52); });
  // Only window 1 keeps the output-size row at kZeile90Komma6. Windows 2 to 4 remove it before
  // their list is filled.
  weiter([&] {
    QStringList zeilen = Ausgabegroessen();
    if (k != 1) zeilen.removeAt(kZeile90Komma6);
    AnfuegenZeilen(cmbAusgabegroesse, zeilen);
  });
  // The factor is set only while it is still 0, so a factor already chosen stays for the windows
  // that open later.
  weiter([] {
    if (sngAusgabefaktor == 0) sngAusgabefaktor = 1.0f;
  });
  weiter([&] { optVier->setValue(true); });
  weiter([&] {
    imgOundU->move(twipsPoint(180, 270));
    imgUnten->move(twipsPoint(180, 270));
    imgA4quer->move(twipsPoint(90, 270));
  });
  // The card layout is computed from the size label once the format has been chosen.
  weiter([&] { BerechnenKartenmasse(lblGroesse); });

  // A freshly opened sheet holds no card to save. The save commands save
  // the designer's card: while it is open they stay as it set them.
  weiter([] { SetzenGeaendert(false); });
  // While the designer is open, save button 6 and File entry 6 keep the state the designer gave
  // them. Without the designer, both are turned off.
  if (!FormIfLoaded<frmKarteikarte>()) {
    weiter([&] { befehle.setzenKnopf(6, false); });
    weiter([&] { befehle.setzenEintrag(Menue::Datei, 6, false); });
  }
  // The game list is loaded last, after every list has its rows.
  weiter([&] { LadenSpielelisteInFenster(*this); });
}

// --- Window ----------------------------------------------------------------

void Blattfenster::Form_Resize() {
  // Maximized or minimized the window stays so; restored it takes its size
  // again.
  tryRun([&] {
    // When the window has no frame of its own, Fensterrahmen returns the window itself, and the
    // maximized and minimized check does not apply.
    QWidget* rahmen = Fensterrahmen(this);
    if (rahmen != this && (rahmen->isMaximized() || rahmen->isMinimized())) return;
    setFixedSize(twipsSize(13740, 7845));
    // A restored frame is brought back to its size hint, which follows the fixed size set just
    // before.
    if (rahmen != this && rahmen->size() != rahmen->sizeHint()) rahmen->resize(rahmen->sizeHint());
  });
}

void Blattfenster::Form_Unload() {
  // Closing a sheet window clears the current file name and the export record, turns off this
  // window's button 18 + k, and turns off buttons 23 to 25.
  strDateiname.clear();
  strTxtDateiname.clear();
  Befehle& befehle = Befehle::instanz();
  befehle.setzenKnopf(18 + Fensterindex, false);
  befehle.setzenKnoepfe({23, 24, 25}, false);
}

// The pointer for the standard zone of this window's index.
void Blattfenster::Form_MouseMove() { SetzenZeigerAusDatei(this, Zeigerdatei(Zeigerzone::Standard, Fensterindex)); }

void Blattfenster::lstSpiele_Click() {
  // Loaded twice, as every card window's list does; nothing is asked.
  Integer fenster = static_cast<Integer>(Fensterindex);
  LadenSpielAusListe(*this, fenster);
  LadenSpielAusListe(*this, fenster);
}

void Blattfenster::cmdSchliessen_Click() { Karten::SchliessenVierKarteikarten(); }

// Brings window 1 to the front, looking it up by the name it was registered under.
void Blattfenster::cmdKarte1_Click() { ZeigenVorne(&Formular(QStringLiteral("frmKarteikarte1"))); }

// X and Y are in twips. eventFilter converts them from the pixel position on the card picture.
void Blattfenster::imgKarteikarte_MouseMove(double X, double Y) {
  SetzenZeigerAusDatei(this, Zeigerdatei(ZoneAufKartenbild(X, Y), Fensterindex));
}

void Blattfenster::imgForm1_MouseMove() { SetzenZeigerAusDatei(this, FormZeigerdatei()); }
void Blattfenster::imgForm2_MouseMove() { SetzenZeigerAusDatei(this, FormZeigerdatei()); }

void Blattfenster::closeEvent(QCloseEvent* event) {
  // entladen_ makes Form_Unload and the registry removal run at most once, even if more close
  // events arrive. The event is always accepted.
  if (!entladen_) {
    entladen_ = true;
    const ImKartenfenster im(*this);
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}

// Both resize and show end with Form_Resize, after the base class has handled the event.
void Blattfenster::resizeEvent(QResizeEvent* event) {
  Kartenfenster::resizeEvent(event);
  Form_Resize();
}

void Blattfenster::showEvent(QShowEvent* event) {
  Kartenfenster::showEvent(event);
  Form_Resize();
}

void Blattfenster::mouseMoveEvent(QMouseEvent* event) {
  Kartenfenster::mouseMoveEvent(event);
  // Only the window's own surface: moves over a control are the control's.
  if (!childAt(event->position().toPoint())) Form_MouseMove();
}

bool Blattfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  const ImKartenfenster im(*this);
  QWidget* rahmen = Fensterrahmen(this);
  // After the frame's own filter has run, Form_Resize is queued for the event loop, so that it
  // runs after the frame has finished handling this resize rather than in the middle of it.
  if (objekt == rahmen && objekt != this && ereignis->type() == QEvent::Resize) {
    const bool ergebnis = Kartenfenster::eventFilter(objekt, ereignis);
    QTimer::singleShot(0, this, [this] { Form_Resize(); });
    return ergebnis;
  }
  // Moves over the card picture and over the form pictures are converted and handled here, and
  // returning true keeps them from the base filter. Moves over the check box are handled and then
  // also passed on.
  if (ereignis->type() == QEvent::MouseMove) {
    const QPointF punkt = static_cast<QMouseEvent*>(ereignis)->position();
    if (objekt == imgKarteikarte) {
      imgKarteikarte_MouseMove(pixelsToTwips(punkt.x()), pixelsToTwips(punkt.y()));
      return true;
    }
    if (objekt == imgForm1 && Fensterindex != 1) {
      imgForm1_MouseMove();
      return true;
    }
    if (objekt == imgForm2 && Fensterindex != 1) {
      imgForm2_MouseMove();
      return true;
    }
    if (objekt == chkHintergrund) chkHintergrund_MouseMove();
  }
  // Only windows 2 to 4 watch the material box.
  if (ereignis->type() == QEvent::FocusOut && Fensterindex != 1 &&
      (objekt == cmbMaterial || objekt == cmbMaterial->lineEdit())) {
    // The focus moving from the box to its own text field is no leaving.
    const QWidget* neu = QApplication::focusWidget();
    // The leaving handler runs only when the new focus is on neither the box nor its line edit.
    if (neu != cmbMaterial && neu != cmbMaterial->lineEdit()) cmbMaterial_LostFocus();
  }
  return Kartenfenster::eventFilter(objekt, ereignis);
}
