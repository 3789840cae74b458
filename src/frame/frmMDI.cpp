/*
 * Builds and drives the program's main MDI frame. The constructor lays out a central column (grey
 * line, MDI area, white line), fills the menus, toolbar and four-panel status bar from tables,
 * connects the Befehle singleton so each action follows its enabled, visible and checked state,
 * starts two one-second timers and then runs MDIForm_Load. Menu and toolbar clicks go through
 * small handlers to free functions elsewhere in the program, most of them inside an
 * ImKartenfenster(0) scope. Resizes of the MDI viewport reach MDIForm_Resize through the event
 * filter, which re-fits docked windows and status panel 4. The size setters convert twips to
 * pixels around the window frame, and free helpers at the end put bitmaps on menu entries.
 */
#include "frame/frmMDI.h"

#include "card/Kartenkontext.h"
#include "frame/Bilder.h"
#include "frame/Global.h"
#include "frame/Hauptfenster.h"
#include "frame/Kindfenster.h"
#include "frame/Mail.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "platform/fonts.h"
#include "platform/job.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A function-local static, so the flag exists before any frmMDI does. While it is true,
// SetzenBreiteTwips and SetzenHoeheTwips clip the new size to the screen's available area. It
// starts true and only setzenBildschirmgrenze changes it.
bool& bildschirmgrenze() {
  static bool an = true;
  return an;
}

// The toolbar's image list, drawn once.
const QList<QIcon>& imageList1() {
  // Werkzeugbild counts its pictures from 1, but the list stores them from index 0. That is why
  // folgenKnopf subtracts 1 from a picture number: picture 1 is imageList1()[0].
  static const QList<QIcon> bilder = [] {
    QList<QIcon> liste;
    for (int n = 1; n <= kAnzahlWerkzeugbilder; ++n) liste.append(QIcon(QPixmap::fromImage(Werkzeugbild(n))));
    return liste;
  }();
  return bilder;
}

// The toolbar lays its buttons side by side without gaps, separators 8
// pixels wide, as the original's did.
class Leistenstil : public QProxyStyle {
 public:
  // With spacing, margin and frame width at 0, adjacent toolbar buttons touch.
  // aufbauenWerkzeugleiste sets this style on each separator widget as well as on the toolbar.
  int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
    switch (metrik) {
      case PM_ToolBarItemSpacing:
      case PM_ToolBarItemMargin:
      case PM_ToolBarFrameWidth:
        return 0;
      case PM_ToolBarSeparatorExtent:
        return 8;
      default:
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
  }
};

// Toolbar and buttons, revision text and status bar panels, in twips.
constexpr int kLeistenhoehe = 390;
// For example, at 15 twips per pixel a button of 375 x 360 twips is 25 x 24 pixels.
constexpr int kKnopfbreite = 375, kKnopfhoehe = 360;
// The toolbar is built with the revision box at kRevisionLinks. MDIForm_Load then moves it 90
// twips left to kRevisionLinksNachLoad and keeps its y.
constexpr int kRevisionLinks = 10380, kRevisionLinksNachLoad = 10290, kRevisionOben = 60;
constexpr int kRevisionBreite = 1515, kRevisionHoehe = 195;
// Widths of panels 1 to 3 only. Panel 4 gets whatever room the status bar has left; MDIForm_Resize
// computes it.
constexpr int kPanelbreite[] = {1240, 900, 1120};

// The widest text of each of panels 1 to 3: date, time of day, run time.
const QString kPanelmuster[] = {QStringLiteral("00.00.0000"), QStringLiteral("00:00"), QStringLiteral("00:00:00")};

// A sunken status bar panel, with an icon for panels 1 to 3. Panels 1 to 3
// take their stored width, panel 4 the width the resize gives it. *platz:
// the room of the panel's text in pixels.
QLabel* neuesPanel(QWidget* leiste, QHBoxLayout* reihe, int panel, int* platz) {
  auto* rahmen = new QFrame(leiste);
  rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* layout = new QHBoxLayout(rahmen);
  layout->setContentsMargins(3, 0, 3, 0);
  layout->setSpacing(4);
  // For panels 1 to 3, symbolbreite counts the icon plus the layout spacing, so that *platz leaves
  // out both. For panel 4 it stays 0.
  int symbolbreite = 0;
  if (panel <= 3) {
    auto* symbol = new QLabel(rahmen);
    symbol->setPixmap(QPixmap::fromImage(Panelsymbol(panel)));
    symbolbreite = symbol->pixmap().width() + layout->spacing();
    layout->addWidget(symbol);
  }
  auto* text = new QLabel(rahmen);
  // Names Panel1 to Panel4, so each text label can be found by name.
  text->setObjectName(QStringLiteral("Panel%1").arg(panel));
  layout->addWidget(text, 1);
  // Panel 4 expands and ignores its text's size hint, so a long file name cannot widen the bar.
  // MDIForm_Resize caps its frame's maximum width.
  if (panel == 4) {
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rahmen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rahmen->setMinimumWidth(0);
    reihe->addWidget(rahmen, 1);
  } else {
    // *platz is the fixed width minus both frame borders, the 3 + 3 pixels of margin and the icon
    // with its spacing. Statusschrift later uses it to choose one font for all panels.
    const int breite = twipsToPixels(kPanelbreite[panel - 1]);
    const QMargins m = layout->contentsMargins();
    *platz = breite - 2 * rahmen->frameWidth() - m.left() - m.right() - symbolbreite;
    rahmen->setFixedWidth(breite);
    reihe->addWidget(rahmen);
  }
  return text;
}

// Form names of the four card sheets. blattfenster(k) maps k = 1 to 4 onto them; callers pass a
// key digit or a loop counter in that range.
const char* const kBlattfenster[] = {"frmKarteikarte1", "frmKarteikarte2", "frmKarteikarte3", "frmKarteikarte4"};

// Formular gives a reference; its address is returned for ZeigenVorne and SetzenNormal.
QWidget* blattfenster(int k) { return &Formular(QString::fromLatin1(kBlattfenster[k - 1])); }

}  // namespace

// ---------------------------------------------------------------------------
// Stored appearance and Load.

frmMDI::frmMDI() {
  // Registered under the tag "MDI". The window loops below run down to list index 1 and leave
  // index 0 out.
  WindowRegistry::instance().add(this, QStringLiteral("MDI"));
  // The program's boxes and dialogs stand over the main window.
  setDialogOwner(this);
  setObjectName(QStringLiteral("frmMDI"));
  setWindowTitle(QStringLiteral(" Tumbolin-Designer! 2012 für Windows"));
  setWindowIcon(Fenstersymbol());
  QApplication::setWindowIcon(windowIcon());  // also for windows without an icon of their own
  setContextMenuPolicy(Qt::NoContextMenu);

  // The client area between a grey line under the toolbar (picOben) and a
  // white line at its bottom (Picture3).
  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  auto* picOben = new QFrame(mitte);
  picOben->setObjectName(QStringLiteral("picOben"));
  picOben->setFixedHeight(1);
  picOben->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128);"));
  // Grey background behind the child windows. Scroll bars appear only when child windows reach
  // past the visible area.
  mdiArea_ = new QMdiArea(mitte);
  mdiArea_->setBackground(QColor(192, 192, 192));
  mdiArea_->setFrameShape(QFrame::NoFrame);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* picture3 = new QFrame(mitte);
  picture3->setObjectName(QStringLiteral("Picture3"));
  picture3->setFixedHeight(1);
  picture3->setStyleSheet(QStringLiteral("background: white;"));
  spalte->addWidget(picOben);
  spalte->addWidget(mdiArea_, 1);
  spalte->addWidget(picture3);
  setCentralWidget(mitte);

  // These three must run before the Befehle connection and the timers. folgenKnopf and
  // folgenEintrag look up knoepfe_ and eintraege_, aktualisierenDatumUhrzeit writes paneltexte_[0]
  // and [1] without a range check, and MDIForm_Load uses txtRevision_.
  aufbauenMenues();
  aufbauenWerkzeugleiste();
  aufbauenStatusleiste();

  // The pointer over the empty client area: the window's own until the
  // first mouse move loads it from its file.
  mdiArea_->viewport()->setMouseTracking(true);
  // The filter passes mouse moves, double clicks and resizes of the empty client area on to the
  // MDIForm_ handlers.
  mdiArea_->viewport()->installEventFilter(this);
  const QPoint spitze = Mauszeigerspitze();
  // Sets the built-in pointer picture with its hotspot. zeiger_ stays empty, so the first readable
  // file in MDIForm_MouseMove replaces this cursor.
  mdiArea_->viewport()->setCursor(QCursor(QPixmap::fromImage(Mauszeigerbild()), spitze.x(), spitze.y()));

  Befehle& befehle = Befehle::instanz();
  connect(&befehle, &Befehle::knopfGeaendert, this, &frmMDI::folgenKnopf);
  connect(&befehle, &Befehle::eintragGeaendert, this, &frmMDI::folgenEintrag);
  // The connections are made first, so any change signals that zuruecksetzen emits already reach
  // folgenKnopf and folgenEintrag and set the actions' initial state.
  befehle.zuruecksetzen();

  // timer1_ refreshes the run time in panel 3 and uhr_ refreshes date and clock in panels 1 and 2.
  // The direct call below fills panels 1 and 2 before the first tick.
  timer1_ = new QTimer(this);
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &frmMDI::Timer1_Timer);
  timer1_->start();
  uhr_ = new QTimer(this);
  uhr_->setInterval(1000);
  connect(uhr_, &QTimer::timeout, this, &frmMDI::aktualisierenDatumUhrzeit);
  uhr_->start();
  aktualisierenDatumUhrzeit();

  // Normal state centred on the screen at the start size; the window starts
  // maximized.
  {
    // Example: with no screen the 1600 x 1000 fallback is used. A 800 x 600 client size with a
    // frame of 8 x 30 pixels moves the window to (800 - 404, 500 - 315) = (396, 185), so the outer
    // rectangle is centred. boundedTo keeps the outer size within the free area.
    const FrameMetrics m = frameMetrics();
    QSize groesse = twipsSize(kHauptfensterBreite, kHauptfensterHoehe);
    QRect frei = screen() ? screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    const QSize rahmen(2 * m.cxFrame, 2 * m.cyFrame + m.cyCaption);
    groesse = groesse.boundedTo(frei.size() - rahmen);
    resize(groesse);
    move(frei.center() - QPoint((groesse.width() + rahmen.width()) / 2, (groesse.height() + rahmen.height()) / 2));
  }
  // Maximized only after the normal geometry is set, so restoring the window returns it to the
  // centred rectangle.
  setWindowState(Qt::WindowMaximized);

  MDIForm_Load();
}

frmMDI::~frmMDI() {
  disconnect(&Befehle::instanz(), nullptr, this, nullptr);
  WindowRegistry::instance().remove(this);
}

void frmMDI::MDIForm_Load() {
  // The steps run in order, each through schritt. Order matters: the card folder is derived from
  // the program folder, and MessenRahmen fills intRahmenBreite and intRahmenHoehe before the
  // sizing step reads them.
  ResumeNext schritt;
  schritt([] { strSpielepfad = programFolder(); });
  schritt([] { strKarteikartenpfad = ErmittelnKartenordner(strSpielepfad); });
  schritt([] { MessenRahmen(); });
  schritt([this] {
    // The target is an outer size: the start size plus the measured frame, in twips.
    SetzenBreiteTwips(toInteger(kHauptfensterBreite + double(intRahmenBreite)));
    SetzenHoeheTwips(toInteger(kHauptfensterHoehe + double(intRahmenHoehe)));
  });
  schritt([] { SetzenMenuebilder(); });
  schritt([this] {
    QPalette farben = txtRevision_->palette();
    // Grey revision text from the toolbar build turns green once the window has loaded.
    farben.setColor(QPalette::Text, QColor(0, 156, 48));
    txtRevision_->setPalette(farben);
  });
  schritt([this] { txtRevision_->setText(Revisionstext()); });
  schritt([this] { txtRevision_->move(twipsToPixels(kRevisionLinksNachLoad), txtRevision_->y()); });
  schritt([] { SetzenStartoptionen(); });
  schritt([this] {
    // vStartzeit is seconds since midnight for the global side. startzeit_ is the point
    // Timer1_Timer measures run time from.
    vStartzeit = SekundenSeitMitternacht(QTime::currentTime());
    startzeit_ = QDateTime::currentDateTimeUtc();
  });
  schritt([] { sngAusgabegroesse = 1.0f; });
}

// ---------------------------------------------------------------------------
// Menus, toolbar, status bar.

void frmMDI::aufbauenMenues() {
  QMenuBar* leiste = menuBar();
  // fuellen appends every table entry, separators included, to eintraege_[art] in table order.
  // eintrag() relies on this when it finds an entry by index - ErsterIndex.
  auto fuellen = [this](QMenu* menue, Menue art, auto&& klick) {
    QList<QAction*>& liste = eintraege_[static_cast<int>(art)];
    for (const Menueeintrag& e : Menueeintraege(art)) {
      QAction* a = nullptr;
      if (e.trenner()) {
        a = menue->addSeparator();
      } else if (art == Menue::Datei && e.index == 9) {
        QMenu* druck = menue->addMenu(e.beschriftung);
        druck->setObjectName(QStringLiteral("mnuDrucken"));
        a = druck->menuAction();
        menues_.append(druck);
      } else {
        a = menue->addAction(e.beschriftung);
        // Only Optionen entries are checkable, and folgenEintrag sets the check mark only on
        // checkable actions.
        a->setCheckable(art == Menue::Optionen);
        const int index = e.index;
        // The handler receives the table index e.index, not the entry's position in the menu.
        connect(a, &QAction::triggered, this, [klick, index] { klick(static_cast<Integer>(index)); });
      }
      a->setObjectName(Menuename(art) + QString::number(e.index));
      liste.append(a);
    }
  };
  const QStringList& titel = Menueleiste();

  QMenu* datei = leiste->addMenu(titel[0]);
  fuellen(datei, Menue::Datei, [this](Integer i) { mnuDatei_Click(i); });
  // menues_ is empty before the Datei fill, so takeLast returns exactly the print submenu appended
  // there. menues_ is replaced as a whole at the end of this method.
  QMenu* druck = menues_.takeLast();
  fuellen(druck, Menue::Drucken, [this](Integer i) { mnuDrucken_Click(i); });

  QMenu* optionen = leiste->addMenu(titel[1]);
  fuellen(optionen, Menue::Optionen, [this](Integer i) { mnuopt_Click(i); });

  QMenu* anzeige = leiste->addMenu(titel[2]);
  fuellen(anzeige, Menue::Anzeige, [this](Integer i) { mnuAnzeige_Click(i); });

  mnuFensterMenue_ = leiste->addMenu(titel[3]);
  fuellen(mnuFensterMenue_, Menue::Fenster, [this](Integer i) { mnuFenster_Click(i); });
  // The window list is rebuilt every time the Fenster menu is about to open.
  connect(mnuFensterMenue_, &QMenu::aboutToShow, this, &frmMDI::auffrischenFensterliste);

  QMenu* hilfe = leiste->addMenu(titel[4]);
  fuellen(hilfe, Menue::Anleitung, [this](Integer i) { mnuAnleitung_Click(i); });
  hilfe->addSeparator()->setObjectName(QStringLiteral("mnuLinie1"));
  QAction* autor = hilfe->addAction(QStringLiteral("Programmautor"));
  autor->setObjectName(QStringLiteral("mnuAutor"));
  connect(autor, &QAction::triggered, this, &frmMDI::mnuAutor_Click);
  hilfe->addSeparator()->setObjectName(QStringLiteral("mnuLinie2"));
  QAction* internet = hilfe->addAction(kHerstellerWebadresse + QStringLiteral(" (Homepage)"));
  internet->setObjectName(QStringLiteral("mnuInternet"));
  connect(internet, &QAction::triggered, this, &frmMDI::mnuInternet_Click);
  QAction* mail = hilfe->addAction(kAutorMailadresse + QStringLiteral(" (eMail)"));
  mail->setObjectName(QStringLiteral("mnueMail"));
  connect(mail, &QAction::triggered, this, &frmMDI::mnueMail_Click);

  QMenu* ende = leiste->addMenu(titel[5]);
  QAction* endeEnde = ende->addAction(QStringLiteral("&Ende"));
  endeEnde->setObjectName(QStringLiteral("mnuEndeEnde"));
  connect(endeEnde, &QAction::triggered, this, &frmMDI::mnuEndeEnde_Click);

  // Positions 0 to 5 match the menu bar's actions. menue(position) and SetzenMenuebild's intMenue
  // both use this order; the print submenu is not among them.
  menues_ = {datei, optionen, anzeige, mnuFensterMenue_, hilfe, ende};
}

void frmMDI::aufbauenWerkzeugleiste() {
  toolbar_ = addToolBar(QStringLiteral("tbrHaupttoolbar"));
  toolbar_->setObjectName(QStringLiteral("tbrHaupttoolbar"));
  auto* stil = new Leistenstil;
  // setStyle does not take ownership of the style, so making the toolbar its parent deletes it
  // together with the toolbar.
  stil->setParent(toolbar_);
  toolbar_->setStyle(stil);
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(18, 18));
  // Hiding the toggle action removes the entry that would let the user hide the toolbar.
  toolbar_->toggleViewAction()->setVisible(false);
  toolbar_->setFixedHeight(twipsToPixels(kLeistenhoehe));
  // One entry in knoepfe_ per table row, separators included, so knopf(k) with k counted from 1 is
  // table row k. folgenKnopf checks Werkzeugknoepfe()[k - 1] against the same table.
  for (const Werkzeugknopf& k : Werkzeugknoepfe()) {
    QAction* a = nullptr;
    if (k.trenner()) {
      a = toolbar_->addSeparator();
      if (QWidget* trenner = toolbar_->widgetForAction(a)) trenner->setStyle(stil);
    } else {
      a = new QAction(this);
      a->setObjectName(k.schluessel);
      a->setText(k.tooltip.trimmed());  // no text gives no tool tip
      if (!k.tooltip.isEmpty()) a->setToolTip(k.tooltip);
      const QString schluessel = k.schluessel;
      // Each button passes its key string, the same keys tbrHaupttoolbar_ButtonClick compares
      // against.
      connect(a, &QAction::triggered, this, [this, schluessel] { tbrHaupttoolbar_ButtonClick(schluessel); });
      toolbar_->addAction(a);
      if (QWidget* knopf = toolbar_->widgetForAction(a)) knopf->setFixedSize(twipsSize(kKnopfbreite, kKnopfhoehe));
    }
    knoepfe_.append(a);
  }
  // The revision text lies on the toolbar at a place of its own, in a font
  // that fits its box.
  txtRevision_ = new QLineEdit(toolbar_);
  txtRevision_->setObjectName(QStringLiteral("txtRevision"));
  txtRevision_->setReadOnly(true);
  txtRevision_->setFrame(false);
  txtRevision_->setFocusPolicy(Qt::NoFocus);
  txtRevision_->setContextMenuPolicy(Qt::NoContextMenu);
  txtRevision_->setTextMargins(0, 0, 0, 0);
  // The box is placed by twips geometry on the toolbar, outside the toolbar's layout, so it stays
  // at a fixed spot whatever buttons are visible.
  placeTwips(txtRevision_, kRevisionLinks, kRevisionOben, kRevisionBreite, kRevisionHoehe);
  // The line edit keeps 2 pixels of its own on either side; the line of
  // its text, as high as the font, stands centred in its whole height.
  txtRevision_->setFont(fontToFit(windowFont(), Revisionstext(), txtRevision_->width() - 4, txtRevision_->height(),
                                  windowFont().pixelSize()));
  // Grey text on the button colour until MDIForm_Load recolours the text green.
  QPalette farben = txtRevision_->palette();
  farben.setColor(QPalette::Base, farben.color(QPalette::Button));
  farben.setColor(QPalette::Text, QColor(128, 128, 128));
  txtRevision_->setPalette(farben);
}

void frmMDI::aufbauenStatusleiste() {
  QStatusBar* leiste = statusBar();
  leiste->setObjectName(QStringLiteral("status"));
  leiste->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  // The panels take the bar's whole width; the window is sized at its edges.
  leiste->setSizeGripEnabled(false);
  auto* panels = new QWidget(leiste);
  auto* reihe = new QHBoxLayout(panels);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(0);
  // texte pairs each of panels 1 to 3 with its widest sample text and its pixel room. From these
  // Statusschrift picks a single font for the whole bar.
  QList<TextRoom> texte;
  for (int panel = 1; panel <= 4; ++panel) {
    int platz = 0;
    paneltexte_.append(neuesPanel(panels, reihe, panel, &platz));
    if (panel <= 3) texte.append({kPanelmuster[panel - 1], platz});
  }
  reihe->addStretch(0);
  leiste->addWidget(panels, 1);
  // The bar's style sheet keeps its children from taking the bar's font:
  // each is given it.
  const QFont schrift = Statusschrift(texte);
  leiste->setFont(schrift);
  // findChildren searches recursively, so the labels inside the panel frames also get the font.
  for (QWidget* w : leiste->findChildren<QWidget*>()) w->setFont(schrift);
}

QAction* frmMDI::knopf(int index) const {
  // Counted from 1; 0 or anything past the list gives nullptr.
  if (index < 1 || index > knoepfe_.size()) return nullptr;
  return knoepfe_[index - 1];
}

QAction* frmMDI::eintrag(Menue menue, int index) const {
  // value() gives an empty list for a menu that was never filled, so eintrag then returns nullptr.
  const QList<QAction*> liste = eintraege_.value(static_cast<int>(menue));
  // Example: if ErsterIndex is 1, index 3 is list position 2. If it is 0, index 3 is position 3.
  const int i = index - ErsterIndex(menue);
  return i >= 0 && i < liste.size() ? liste[i] : nullptr;
}

QMenu* frmMDI::menue(int position) const {
  return position >= 0 && position < menues_.size() ? menues_[position] : nullptr;
}

void frmMDI::folgenKnopf(int k) {
  QAction* a = knopf(k);
  // Unknown numbers and separator rows are ignored; only real buttons take the enabled, visible
  // and picture state.
  if (!a || Werkzeugknoepfe()[k - 1].trenner()) return;
  const Befehle& b = Befehle::instanz();
  a->setEnabled(b.knopfAktiv(k));
  a->setVisible(b.knopfSichtbar(k));
  a->setIcon(imageList1()[b.knopfbild(k) - 1]);
}

void frmMDI::folgenEintrag(Menue menue, int index) {
  QAction* a = eintrag(menue, index);
  // Separators and entries that do not exist are ignored. The check state is applied only where
  // the entry is checkable.
  if (!a || a->isSeparator()) return;
  const Befehle& b = Befehle::instanz();
  a->setEnabled(b.eintragAktiv(menue, index));
  if (a->isCheckable()) a->setChecked(b.haken(menue, index));
}

QString frmMDI::paneltext(int panel) const {
  // Out of range gives an empty string, not an error, unlike setzenPaneltext.
  return panel >= 1 && panel <= paneltexte_.size() ? paneltexte_[panel - 1]->text() : QString();
}

void frmMDI::setzenPaneltext(int panel, const QString& text) {
  if (panel < 1 || panel > paneltexte_.size()) raiseError(err::SubscriptOutOfRange);
  paneltexte_[panel - 1]->setText(text);
}

void frmMDI::aktualisierenDatumUhrzeit() {
  // The clock shows minutes only although it ticks every second, so the text changes once a
  // minute.
  const QDateTime jetzt = QDateTime::currentDateTime();
  paneltexte_[0]->setText(jetzt.date().toString(QStringLiteral("dd.MM.yyyy")));
  paneltexte_[1]->setText(jetzt.time().toString(QStringLiteral("hh:mm")));
}

// ---------------------------------------------------------------------------
// Size.

void frmMDI::setzenBildschirmgrenze(bool an) { bildschirmgrenze() = an; }

// Outer size, frame and caption included, in twips, the counterpart of the setters below.
double frmMDI::BreiteTwips() const { return pixelsToTwips(frameGeometry().width()); }
double frmMDI::HoeheTwips() const { return pixelsToTwips(frameGeometry().height()); }

void frmMDI::SetzenBreiteTwips(double breite) {
  // Size changes are refused with error 384 while the window is maximized, minimized or full
  // screen.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) raiseError(384);
  // rahmen is the frame's share of the width, so the requested outer width minus rahmen gives the
  // client width passed to resize. Example: 12000 twips at 15 twips per pixel is 800 pixels; with
  // a 16-pixel frame the client gets 784.
  const int rahmen = frameGeometry().width() - width();
  int innen = twipsToPixels(breite) - rahmen;
  if (innen < 0) raiseError(err::InvalidPropertyValue);
  // With the flag set, the outer width never exceeds the screen's available width.
  if (bildschirmgrenze() && screen()) innen = std::min(innen, screen()->availableGeometry().width() - rahmen);
  resize(innen, height());
}

void frmMDI::SetzenHoeheTwips(double hoehe) {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) raiseError(384);
  // Here rahmen includes the caption as well as the top and bottom borders.
  const int rahmen = frameGeometry().height() - height();
  int innen = twipsToPixels(hoehe) - rahmen;
  if (innen < 0) raiseError(err::InvalidPropertyValue);
  if (bildschirmgrenze() && screen()) innen = std::min(innen, screen()->availableGeometry().height() - rahmen);
  resize(width(), innen);
}

// ---------------------------------------------------------------------------
// Event handlers of the window itself.

bool frmMDI::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only the viewport's events are acted on. Every event still goes on to the base class, so
  // nothing is swallowed.
  if (objekt == mdiArea_->viewport()) {
    if (ereignis->type() == QEvent::MouseMove) MDIForm_MouseMove();
    if (ereignis->type() == QEvent::MouseButtonDblClick) MDIForm_DblClick();
    // The client area follows every change of the window's size, after the
    // status bar has taken its new width.
    if (ereignis->type() == QEvent::Resize) MDIForm_Resize();
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void frmMDI::closeEvent(QCloseEvent* ereignis) {
  // Closing the frame closes its child windows first, each with its
  // Unload; a changed card in the designer is offered for saving before,
  // and a save that writes nothing keeps everything open. The window
  // system's close request waits in its queue while a job runs and is
  // refused by Qt while a modal box is open; a close that still comes
  // during a job is refused as well, so the job never loses its windows.
  if (Job::running()) {
    ereignis->ignore();
    return;
  }
  // From here on the designer's card counts as the current card, so FreigebenDesigner checks the
  // designer.
  const ImKartenfenster designer(0);
  if (!FreigebenDesigner(QStringLiteral("Tumbolin beenden"))) {
    ereignis->ignore();
    return;
  }
  // A child window whose close handler refuses stays in the list, and then the frame stays open.
  mdiArea_->closeAllSubWindows();
  if (!mdiArea_->subWindowList().isEmpty()) {
    ereignis->ignore();
    return;
  }
  ereignis->accept();
  // Leaves the registry only once the close is accepted; ignored closes keep the window
  // registered.
  WindowRegistry::instance().remove(this);
}

void frmMDI::MDIForm_DblClick() {
  ResumeNext schritt;
  // Height and width go back to the start size plus frame, as in MDIForm_Load.
  schritt([this] { SetzenHoeheTwips(toInteger(kHauptfensterHoehe + double(intRahmenHoehe))); });
  schritt([this] { SetzenBreiteTwips(toInteger(kHauptfensterBreite + double(intRahmenBreite))); });
  const QList<QWidget*> liste = WindowRegistry::instance().windows();
  // Walks from the last registered window down. A Karteikarte window sets the wider designer width
  // and the walk goes on; a Karteikarte1 window sets the normal width and ends it. So if a
  // Karteikarte was registered after a Karteikarte1, the normal width wins.
  for (int i = liste.size() - 1; i >= 1; --i) {
    QWidget* w = liste[i];
    const QString tag = WindowRegistry::tag(w);
    if (tag == QLatin1String("Karteikarte1")) {
      schritt([this] { SetzenBreiteTwips(toInteger(kHauptfensterBreite + double(intRahmenBreite))); });
      // w is captured by value, because the step may run after the loop variable changes.
      schritt([w] { SetzenPositionTwips(w, 0, 0); });
      break;
    }
    if (tag == QLatin1String("Karteikarte")) {
      schritt([this] { SetzenBreiteTwips(toInteger(kHauptfensterBreiteDesigner + double(intRahmenBreite))); });
      schritt([w] { SetzenPositionTwips(w, 0, 0); });
    }
  }
}

void frmMDI::MDIForm_MouseMove() {
  // The file is read again on every mouse move. Comparing with zeiger_ leaves the cursor alone
  // while the picture is unchanged.
  const QImage bild(joinPath(programFolder(), Mauszeigerdatei()));
  if (bild.isNull() || bild == zeiger_) return;  // a missing file keeps the pointer
  zeiger_ = bild;
  const QPoint spitze = Mauszeigerspitze();
  mdiArea_->viewport()->setCursor(QCursor(QPixmap::fromImage(bild), spitze.x(), spitze.y()));
}

void frmMDI::MDIForm_Resize() {
  // The status bar names the designer's card file.
  const ImKartenfenster designer(0);
  ResumeNext schritt;
  // The card-file browser and the help viewer take the height they take
  // when they open.
  const QList<QWidget*> liste = WindowRegistry::instance().windows();
  // Each docked window gets its own step, so an invalid height for one does not stop the
  // status-bar steps below.
  for (int i = liste.size() - 1; i >= 1; --i) {
    QWidget* w = liste[i];
    const QString tag = WindowRegistry::tag(w);
    if (tag == QLatin1String("Spieledateien") || tag == QLatin1String("Anleitung")) {
      schritt([this, w] {
        const double hoehe = HoeheAngedockt(HoeheTwips());
        if (hoehe < 0) raiseError(err::InvalidPropertyValue);
        ::SetzenHoeheTwips(w, hoehe);
      });
    }
  }
  schritt([this] {
    // Panel 4 gets the status bar's width minus kStatuspanelsBreite. The value is stored in
    // panel4Breite_ so TextDateipanel can fit the file name into it.
    const double breite = pixelsToTwips(statusBar()->width()) - kStatuspanelsBreite;
    if (breite < 0) raiseError(err::InvalidPropertyValue);
    panel4Breite_ = breite;
    // Caps panel 4's frame so it cannot grow past the computed width.
    paneltexte_[3]->parentWidget()->setMaximumWidth(twipsToPixels(breite));
  });
  schritt([this] { setzenPaneltext(4, TextDateipanel(strDateiname, panel4Breite_)); });
}

void frmMDI::Timer1_Timer() {
  // The run time is counted from startzeit_, set in MDIForm_Load, and shown in panel 3 in the
  // 00:00:00 pattern.
  dblLaufzeit = BerechnenLaufzeit(startzeit_, QDateTime::currentDateTimeUtc());
  setzenPaneltext(3, FormatierenZeit(dblLaufzeit));
}

// ---------------------------------------------------------------------------
// Commands. The main window's commands work on the designer's card, also
// when they run while another card window's code is on the way.

void frmMDI::tbrHaupttoolbar_ButtonClick(const QString& key) {
  // For the whole handler, commands act on the designer's card. Keys that match no branch do
  // nothing.
  const ImKartenfenster designer(0);
  if (key == QLatin1String("neu")) {
    // blnNeuAnlage is set only around the toolbar's "neu". Datei menu entry 1 calls
    // BeginnenNeueKarteikarte without it.
    blnNeuAnlage = true;
    BeginnenNeueKarteikarte();
    blnNeuAnlage = false;
  } else if (key == QLatin1String("neu4")) {
    OeffnenVierKarteikarten();
  } else if (key == QLatin1String("oeffnen")) {
    // fenster is passed by reference and may be changed by LadenKarteikarte.
    Integer fenster = 0;
    LadenKarteikarte(fenster);
  } else if (key == QLatin1String("schliessen")) {
    frmKarteikarte_cmdAbbrechen_Click();
  } else if (key == QLatin1String("speichernblau")) {
    SpeichernMitDatensatz(false);
  } else if (key == QLatin1String("speichernunter")) {
    SpeichernMitDatensatz(true);
  } else if (key == QLatin1String("drucken")) {
    // The same print call serves "drucken" (art 1) and "layoutdruck" (art 0); only the mode
    // differs.
    Integer art = 1;
    DruckenKarteikarte(art, Formular(QStringLiteral("frmKarteikarte")));
  } else if (key == QLatin1String("drucken4")) {
    DruckenVierKarteikarten();
  } else if (key == QLatin1String("layoutdruck")) {
    Integer art = 0;
    DruckenKarteikarte(art, Formular(QStringLiteral("frmKarteikarte")));
  } else if (key == QLatin1String("spieleauswahl")) {
    ZeigenSpielesuche();
  } else if (key == QLatin1String("spieleliste")) {
    ZeigenSpieledateien();
  } else if (key == QLatin1String("karteikartezeigen")) {
    ZeigenVorne(&Formular(QStringLiteral("frmKarteikarte")));
  } else if (key == QLatin1String("spieleauswahlzeigen")) {
    ZeigenVorne(&Formular(QStringLiteral("frmSpielesuche")));
  } else if (key == QLatin1String("spielelistezeigen")) {
    QWidget* w = &Formular(QStringLiteral("frmSpieledateien"));
    SetzenNormal(w);
    ZeigenVorne(w);
  } else if (key.startsWith(QLatin1String("karte")) && key.size() == 6 && key[5] >= QLatin1Char('1') &&
             key[5] <= QLatin1Char('4')) {
    QWidget* w = blattfenster(key[5].digitValue());
    SetzenNormal(w);
    ZeigenVorne(w);
  } else if (key == QLatin1String("karte1vorne") || key == QLatin1String("karte4vorne")) {
    // "karte1vorne" brings sheets 4, 3, 2, 1 forward, so sheet 1 ends on top; "karte4vorne" goes 1
    // to 4, so sheet 4 does.
    const bool einsVorne = key == QLatin1String("karte1vorne");
    for (int i = 0; i < 4; ++i) {
      QWidget* w = blattfenster(einsVorne ? 4 - i : 1 + i);
      SetzenNormal(w);
      ZeigenVorne(w);
    }
  } else if (key == QLatin1String("kartenanordnung")) {
    AnordnenVierKarteikarten();
  } else if (key == QLatin1String("anleitung1")) {
    ZeigenVorne(&Formular(QStringLiteral("frmBrowser")));
  } else if (key == QLatin1String("ende")) {
    BeendenProgramm();
  } else if (key == QLatin1String("internet")) {
    mnuInternet_Click();
  } else if (key == QLatin1String("email")) {
    SchreibenMailAnAutor(this);
  } else if (key == QLatin1String("programm")) {
    OeffnenHilfeProgramm();
  } else if (key == QLatin1String("layout")) {
    OeffnenHilfeLayout();
  } else if (key == QLatin1String("autor")) {
    ZeigenProgrammautor();
  }
}

void frmMDI::mnuDatei_Click(Integer index) {
  const ImKartenfenster designer(0);
  // Indices that match no case, 9 (the print submenu) among them, do nothing.
  switch (index) {
    case 1: BeginnenNeueKarteikarte(); break;
    case 2: OeffnenVierKarteikarten(); break;
    case 3: {
      Integer fenster = 0;
      LadenKarteikarte(fenster);
      break;
    }
    case 4:
      // The inner designer shadows the scope object above. A null result from GeladenesFenster
      // means no window is closed.
      if (QWidget* designer = GeladenesFenster(QStringLiteral("frmKarteikarte"))) SchliessenFenster(designer);
      break;
    case 6: SpeichernMitDatensatz(false); break;
    case 7: SpeichernKarteikarte(); break;
    case 11: BeendenProgramm(); break;
    default: break;
  }
}

void frmMDI::mnuDrucken_Click(Integer index) {
  const ImKartenfenster designer(0);
  switch (index) {
    case 0:
      // Cancel, like any error here, ends the command quietly.
      tryRun([this] {
        if (!showPrinterSetup(this)) raiseError(err::CancelError);
      });
      break;
    case 1: {
      Integer art = 1;
      DruckenKarteikarte(art, Formular(QStringLiteral("frmKarteikarte")));
      break;
    }
    case 2: DruckenVierKarteikarten(); break;
    case 3: {
      Integer art = 0;
      DruckenKarteikarte(art, Formular(QStringLiteral("frmKarteikarte")));
      break;
    }
    default: break;
  }
}

// The index goes straight to UmschaltenOption.
void frmMDI::mnuopt_Click(Integer index) { UmschaltenOption(index); }

void frmMDI::mnuAnzeige_Click(Integer index) {
  switch (index) {
    case 0: ZeigenVorne(&Formular(QStringLiteral("frmSpielesuche"))); break;
    case 1: ZeigenVorne(&Formular(QStringLiteral("frmSpieledateien"))); break;
    default: break;
  }
}

void frmMDI::mnuFenster_Click(Integer index) {
  const ImKartenfenster designer(0);
  // Every open window but the main window, from the last loaded down.
  auto jedesFenster = [](const std::function<void(QWidget*)>& tun) {
    const QList<QWidget*> liste = WindowRegistry::instance().windows();
    for (int i = liste.size() - 1; i >= 1; --i) tun(liste[i]);
  };
  switch (index) {
    case 0: kachelnKindfenster(true); break;
    case 1: kachelnKindfenster(false); break;
    case 2: mdiArea_->cascadeSubWindows(); break;
    case 3: anordnenSymbole(); break;
    case 5: jedesFenster(SetzenMinimiert); break;
    case 6: jedesFenster(SetzenNormal); break;
    case 7: jedesFenster(SetzenMaximiert); break;
    case 8:
      // Each close runs in its own tryRun. The card-file browser and the frame are left open.
      jedesFenster([](QWidget* w) {
        tryRun([w] {
          const QString tag = WindowRegistry::tag(w);
          if (tag != QLatin1String("Spieledateien") && tag != QLatin1String("MDI"))
            SchliessenFensterFuer(w, QStringLiteral("Fenster alle schließen"));
        });
      });
      break;
    case 10:
      // Sheets 4 down to 1 come forward, so sheet 1 ends on top; case 11 leaves sheet 4 on top.
      for (int k = 4; k >= 1; --k) ZeigenVorne(blattfenster(k));
      break;
    case 11:
      for (int k = 1; k <= 4; ++k) ZeigenVorne(blattfenster(k));
      break;
    case 12: AnordnenVierKarteikarten(); break;
    default: break;
  }
}

void frmMDI::mnuAnleitung_Click(Integer index) {
  switch (index) {
    case 0: OeffnenHilfeProgramm(); break;
    case 1: OeffnenHilfeLayout(); break;
    default: break;
  }
}

void frmMDI::mnuAutor_Click() { ZeigenProgrammautor(); }
void frmMDI::mnuInternet_Click() {
  // The web page window opens only when PruefenBrowser returns true.
  if (PruefenBrowser()) ZeigenVorne(&Formular(QStringLiteral("frmHomepage")));
}
void frmMDI::mnueMail_Click() { SchreibenMailAnAutor(this); }
void frmMDI::mnuEndeEnde_Click() {
  const ImKartenfenster designer(0);
  BeendenProgramm();
}

// ---------------------------------------------------------------------------
// Window arrangement.

void frmMDI::kachelnKindfenster(bool untereinander) {
  QList<QMdiSubWindow*> fenster;
  // Stacking order runs from back to front, so the front window is last in the list and index n -
  // 1 - i gives it the first slot.
  for (QMdiSubWindow* s : mdiArea_->subWindowList(QMdiArea::StackingOrder))
    if (s->isVisible() && !s->isMinimized()) fenster.append(s);
  if (fenster.isEmpty()) return;
  // Leave a row free for the icons of minimized windows.
  bool symbole = false;
  for (QMdiSubWindow* s : mdiArea_->subWindowList())
    if (s->isVisible() && s->isMinimized()) symbole = true;
  const QRect flaeche = mdiArea_->viewport()->rect();
  // When any window is minimized, one text line plus 12 pixels at the bottom stays free for the
  // icons.
  const int reserve = symbole ? mdiArea_->fontMetrics().height() + 12 : 0;
  const int n = static_cast<int>(fenster.size());
  const int breite = flaeche.width(), hoehe = flaeche.height() - reserve;
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* s = fenster[n - 1 - i];  // the front window first
    // A maximized window is restored first, so that the geometry applies to its normal state.
    if (s->isMaximized()) s->showNormal();
    if (untereinander)
      s->setGeometry(0, i * hoehe / n, breite, (i + 1) * hoehe / n - i * hoehe / n);
    else
      s->setGeometry(i * breite / n, 0, (i + 1) * breite / n - i * breite / n, hoehe);
  }
}

void frmMDI::anordnenSymbole() {
  const QRect flaeche = mdiArea_->viewport()->rect();
  // y = -1 means no icon placed yet. The first icon's height sets the bottom row.
  int x = 0, y = -1;
  for (QMdiSubWindow* s : mdiArea_->subWindowList()) {
    if (!s->isVisible() || !s->isMinimized()) continue;
    const QSize g = s->size();
    if (y < 0) y = flaeche.height() - g.height();
    // Wraps to a new row above when the next icon would pass the right edge. The x > 0 test still
    // places an icon wider than the area at the start of a row. Example: with a width of 300 and
    // icons 160 wide, the second icon moves up a row.
    if (x > 0 && x + g.width() > flaeche.width()) {
      x = 0;
      y -= g.height();
    }
    s->move(x, y);
    x += g.width();
  }
}

void frmMDI::auffrischenFensterliste() {
  // Entries from the last opening are removed, and deleteLater deletes them once control is back
  // in the event loop, not while the menu is being prepared.
  for (QAction* a : fensterliste_) {
    mnuFensterMenue_->removeAction(a);
    a->deleteLater();
  }
  fensterliste_.clear();
  const QList<QMdiSubWindow*> fenster = mdiArea_->subWindowList();
  if (fenster.isEmpty()) return;
  fensterliste_.append(mnuFensterMenue_->addSeparator());
  int n = 0;
  for (QMdiSubWindow* s : fenster) {
    // The title comes from the hosted widget when there is one, else from the subwindow.
    const QString titel = s->widget() ? s->widget()->windowTitle().trimmed() : s->windowTitle().trimmed();
    QAction* a = mnuFensterMenue_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(titel));
    a->setCheckable(true);
    a->setChecked(s == mdiArea_->activeSubWindow());
    // Clicking restores a minimized window before activating it. s is captured and the list is
    // rebuilt on each opening.
    connect(a, &QAction::triggered, this, [this, s] {
      if (s->isMinimized()) s->showNormal();
      mdiArea_->setActiveSubWindow(s);
    });
    fensterliste_.append(a);
  }
}

// ---------------------------------------------------------------------------
// Menu bitmaps.

void SetzenMenuebilder() {
  frmMDI* mdi = FormIfLoaded<frmMDI>();
  // The frame must already be loaded, otherwise ObjectVariableNotSet is raised.
  if (!mdi) raiseError(err::ObjectVariableNotSet);
  for (const Menuebildplatz& platz : Menuebilder())
    SetzenMenuebild(mdi, static_cast<Integer>(platz.menue), static_cast<Integer>(platz.position),
                    Menuebild(platz.bild));
}

void SetzenMenuebild(QMainWindow* frm, Integer intMenue, Integer intPosition, const QImage& pic) {
  if (!frm) return;
  const QList<QAction*> leiste = frm->menuBar()->actions();
  // intMenue is a position in the menu bar (0 Datei to 5 Ende) and intPosition a position among
  // the menu's actions, separators included. Out-of-range numbers or a bar entry without a menu
  // are ignored silently.
  if (intMenue < 0 || intMenue >= leiste.size() || !leiste[intMenue]->menu()) return;
  const QList<QAction*> eintraege = leiste[intMenue]->menu()->actions();
  if (intPosition < 0 || intPosition >= eintraege.size()) return;
  eintraege[intPosition]->setIcon(QIcon(QPixmap::fromImage(pic)));
}
