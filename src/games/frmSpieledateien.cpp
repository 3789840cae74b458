// The card-file browser: its lists, the pattern options, picking a file,
// the pin that docks it beside the designer, and its layout.
#include "games/frmSpieledateien.h"

#include "card/Datei.h"
#include "card/Kartenfenster.h"
#include "frame/Befehle.h"
#include "frame/Hauptfenster.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/Sound.h"
#include "frame/frmMDI.h"
#include "platform/controls.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

using namespace platform;

namespace {

// Registered during static initialisation, so the browser can be created by its name.
const int registriert = RegistrierenFormular(QStringLiteral("frmSpieledateien"),
                                             [] { return static_cast<QWidget*>(new frmSpieledateien); });

const QString kCrLf = QStringLiteral("\r\n");

// The main toolbar's button that brings the browser to the front.
constexpr int kKnopfSpieleliste = 18;

// The narrowest the browser gets, less its frame.
constexpr int kMindestbreite = 3330;

const QString kTippAndocken = QStringLiteral(" Spieleauswahl links andocken ");
// Used only for the pin set up by the constructor; kTippAndocken is used after undocking.
const QString kTippAndockenStart = QStringLiteral(" Spieleauswahl links andocken  ");
const QString kTippAufheben = QStringLiteral(" andocken der Spieleauswahl aufheben ");
// File names relative to the program folder. They are also the names under which the drawn pins
// are registered.
const QString kPinFest = QStringLiteral("Icons/Pin fest.ico");
const QString kPinLose = QStringLiteral("Icons/Pin lose.ico");

// Per pattern option: its caption, the pattern passed to the file list, its text colour, and its
// left edge and width in twips.
struct Musteroption {
  const char* titel;
  const char* muster;
  QColor farbe;
  int links, breite;
};
// Entry i belongs to optPattern[i] and to the Index passed to optPattern_Click.
const Musteroption kMuster[4] = {
    {"*.tmb", "*.TMB", QColor(0, 128, 0), 90, 795},
    {"*.bak", "*.BAK", QColor(128, 0, 0), 900, 690},
    {"*.txt", "*.TXT", QColor(64, 64, 0), 1710, 690},
    {"*.*", "*.*", QColor(64, 64, 0), 2520, 690},
};

// --- Pictures ------------------------------------------------------------------

// A drawing pin seen from the side: head, collar and needle; standing
// upright when it is stuck in ("fest"), lying tilted when it is loose.
QImage ZeichnenPin(bool lose) {
  QImage bild(20, 20, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // Translating to the centre, rotating and translating back tilts the whole pin 45 degrees about
  // its middle when it is loose.
  p.translate(10, 10);
  p.rotate(lose ? 45 : 0);
  p.translate(-10, -10);
  // Needle.
  p.setPen(QPen(QColor(90, 90, 90), 1.6));
  p.drawLine(QPointF(10, 12), QPointF(10, 19));
  // Collar.
  p.setPen(QPen(QColor(120, 0, 0), 1));
  p.setBrush(QColor(200, 30, 30));
  p.drawRect(QRectF(6.5, 10, 7, 2.5));
  // Head.
  p.setBrush(QColor(235, 50, 50));
  p.drawRoundedRect(QRectF(4, 1.5, 12, 9), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 170, 170));
  p.drawEllipse(QRectF(6, 3, 3, 3));
  return bild;
}

// The close button's picture: a red cross.
QImage ZeichnenAbbruch() {
  QImage bild(20, 20, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(190, 0, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
  p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
  return bild;
}

// Makes both drawn pins available under their file names during static initialisation.
const int bilderAngemeldet = registerProgramPictures([] {
  return QList<ProgramPicture>{{kPinFest, [] { return ZeichnenPin(false); }},
                               {kPinLose, [] { return ZeichnenPin(true); }}};
});

frmMDI& Hauptfenster() {
  frmMDI* mdi = FormIfLoaded<frmMDI>();
  // Raises ObjectVariableNotSet when no main window is loaded; the docked-height step of Form_Load
  // relies on this.
  if (!mdi) raiseError(err::ObjectVariableNotSet);
  return *mdi;
}

// Whether a window other than the first one loaded carries the Tag.
QWidget* GeladenMitTag(const QString& tag) { return WindowRegistry::instance().findByTag(tag); }

QString OhneSchraegstrich(const QString& pfad) {
  // cleanPath drops a trailing slash and "." or ".." parts, e.g. "/home/a/../b/" gives "/home/b".
  // An empty result stands for the root.
  QString p = QDir::cleanPath(pfad);
  return p.isEmpty() ? QStringLiteral("/") : p;
}

}  // namespace

QImage Pinbild(bool lose) { return ZeichnenPin(lose); }

bool PasstZumMuster(const QString& dateiname, const QString& muster) {
  // The wildcard is converted unanchored and then anchored, so the whole name must match,
  // case-insensitively. E.g. "*.TMB" matches "spiel.tmb" but not "spiel.tmb.bak".
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(muster, QRegularExpression::UnanchoredWildcardConversion),
                              QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression ganz(QRegularExpression::anchoredPattern(re.pattern()), re.patternOptions());
  return ganz.match(dateiname).hasMatch();
}

QStringList Laufwerke(const QString& kartenordner) {
  // The root always heads the list. Only valid, ready volumes under /media, /mnt or /run/media are
  // added, plus the volume of the card folder.
  QStringList liste{QStringLiteral("/")};
  auto dazu = [&liste](const QString& wurzel) {
    const QString w = OhneSchraegstrich(wurzel);
    // Duplicates are skipped, so the card folder's volume appears once even when it is also one of
    // the mounted ones.
    if (!w.isEmpty() && !liste.contains(w)) liste << w;
  };
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
    if (!info.isValid() || !info.isReady()) continue;
    const QString w = info.rootPath();
    if (w.startsWith(QLatin1String("/media/")) || w.startsWith(QLatin1String("/mnt/")) ||
        w.startsWith(QLatin1String("/run/media/")))
      dazu(w);
  }
  const QStorageInfo karten(kartenordner);
  if (karten.isValid()) dazu(karten.rootPath());
  // Sorting keeps "/" first, as it is a prefix of every other entry.
  std::sort(liste.begin(), liste.end());
  return liste;
}

// The longest drive that the path lies under wins, so "/media/usb/spiele" gives "/media/usb"
// rather than "/". An empty result means that no listed drive matched.
QString LaufwerkVon(const QStringList& laufwerke, const QString& pfad) {
  const QString p = OhneSchraegstrich(pfad);
  QString bestes;
  for (const QString& l : laufwerke) {
    // The slash in the prefix test keeps "/mnt/a" from claiming "/mnt/ab".
    const bool darunter = p == l || l == QLatin1String("/") || p.startsWith(l + QLatin1Char('/'));
    if (darunter && l.size() > bestes.size()) bestes = l;
  }
  return bestes;
}

// --- Folder list ---------------------------------------------------------------

Verzeichnisliste::Verzeichnisliste(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Both folder pictures are drawn at one size, as high as a line of the
  // font, so that the rows are all of one height, a line of text's and the
  // style's margin round a picture: the style's own pictures come in
  // other sizes, the closed folder's larger than the open one's.
  const int hoehe = fontMetrics().height();
  setIconSize(QSize(hoehe, hoehe));
  // A click on a row is forwarded as the list's own Click.
  connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void Verzeichnisliste::setPath(const QString& pfad) {
  // The path is cleaned before the checks. A missing path or a non-folder raises PathNotFound, and
  // one that cannot be listed or entered raises PathFileAccessError; in both cases nothing
  // changes. The list is refilled on every call, but Change is emitted only when the cleaned path
  // differs.
  const QString neu = OhneSchraegstrich(pfad);
  const QFileInfo info(neu);
  if (pfad.isEmpty() || !info.isDir()) raiseError(err::PathNotFound, pfad);
  if (!info.isReadable() || !info.isExecutable()) raiseError(err::PathFileAccessError, pfad);
  const bool geaendert = neu != pfad_;
  pfad_ = neu;
  refresh();
  if (geaendert) emit Change();
}

void Verzeichnisliste::refresh() {
  clear();
  if (pfad_.isEmpty()) return;
  // The folders from the root down to the open one.
  QStringList kette;
  // Walks up until the root or until cdUp fails, prepending each folder, so kette runs from the
  // root down, e.g. "/", "/home", "/home/a".
  for (QDir d(pfad_);;) {
    kette.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  int tiefe = 0;
  for (const QString& ordner : kette) {
    const QString name = ordner == QLatin1String("/") ? QStringLiteral("/") : QFileInfo(ordner).fileName();
    // Each level is indented two more spaces. After the loop tiefe is the chain's length, so
    // subfolders sit one level deeper than the open folder.
    auto* eintrag = new QListWidgetItem(QString(2 * tiefe++, QLatin1Char(' ')) + name, this);
    eintrag->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The full path is kept in UserRole, because the shown text is indented and shortened; list()
    // returns this path.
    eintrag->setData(Qt::UserRole, ordner);
  }
  // The open folder's row is made current before the subfolders are added below it.
  setCurrentRow(count() - 1);
  // Its subfolders.
  const QFileInfoList unter = QDir(pfad_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& ordner : unter) {
    auto* eintrag = new QListWidgetItem(QString(2 * tiefe, QLatin1Char(' ')) + ordner.fileName(), this);
    eintrag->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    eintrag->setData(Qt::UserRole, ordner.absoluteFilePath());
  }
}

QString Verzeichnisliste::list(int index) const {
  const QListWidgetItem* eintrag = item(index);
  // A row that does not exist, e.g. -1, raises InvalidPropertyValue.
  if (!eintrag) raiseError(err::InvalidPropertyValue);
  return eintrag->data(Qt::UserRole).toString();
}

void Verzeichnisliste::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  // Emitted after the base handling, so the current row already reflects the click.
  emit MouseUp();
}

// --- File list -----------------------------------------------------------------

Dateiliste::Dateiliste(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // vomBenutzer_ is true only while a key or mouse event is handled, so row changes made by
  // refresh or by code emit nothing. gemeldet_ marks that the click has already reported through
  // the row change.
  connect(this, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (!vomBenutzer_ || zeile < 0) return;
    // Cleared at once, so further row changes within the same event are not reported.
    vomBenutzer_ = false;
    gemeldet_ = true;
    emit Click();
  });
  // A click on the entry that was selected already.
  connect(this, &QListWidget::itemClicked, this, [this] {
    // A click that did not change the row still reports, and the flag is reset for the next click.
    if (!gemeldet_) emit Click();
    gemeldet_ = false;
  });
}

void Dateiliste::keyPressEvent(QKeyEvent* event) {
  vomBenutzer_ = true;
  QListWidget::keyPressEvent(event);
  vomBenutzer_ = false;
}

void Dateiliste::mousePressEvent(QMouseEvent* event) {
  // Reset on every press, before the base handler can change the row.
  gemeldet_ = false;
  vomBenutzer_ = true;
  QListWidget::mousePressEvent(event);
  vomBenutzer_ = false;
}

void Dateiliste::mouseMoveEvent(QMouseEvent* event) {
  // Dragging over rows changes the current row, and that change counts as the user's.
  vomBenutzer_ = true;
  QListWidget::mouseMoveEvent(event);
  vomBenutzer_ = false;
}

void Dateiliste::setPath(const QString& pfad) {
  const QString neu = OhneSchraegstrich(pfad);
  // Only the folder's existence is checked. The path is stored and the list refilled even when it
  // equals the old one.
  if (!QFileInfo(neu).isDir()) raiseError(err::PathNotFound, pfad);
  pfad_ = neu;
  refresh();
}

void Dateiliste::setPattern(const QString& muster) {
  // Every pattern change refills the list from the folder.
  muster_ = muster;
  refresh();
}

void Dateiliste::refresh() {
  clear();
  if (pfad_.isEmpty()) return;
  // Only files are listed, sorted by name regardless of case, and each name is tested against the
  // pattern.
  const QFileInfoList dateien = QDir(pfad_).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& datei : dateien)
    if (PasstZumMuster(datei.fileName(), muster_)) addItem(datei.fileName());
}

QString Dateiliste::fileName() const {
  const QListWidgetItem* eintrag = currentItem();
  // Empty when no row is current.
  return eintrag ? eintrag->text() : QString();
}

// --- The window ------------------------------------------------------------------

frmSpieledateien::frmSpieledateien() {
  setObjectName(QStringLiteral("frmSpieledateien"));
  setWindowTitle(QStringLiteral(" Spielesammlung"));
  setFont(Fensterschrift());

  drvList = new VbComboBox(this);
  drvList->setObjectName(QStringLiteral("drvList"));
  // Start positions in twips. Form_Resize later recomputes the sizes, keeping the tops of the
  // drive list, the folder list and the label.
  placeTwips(drvList, 30, 60, 2085, 315);
  SetzenHintergrundfarbe(drvList, QColor(255, 255, 192));

  lblSuchen = new QLabel(QStringLiteral("Ich suche ..."), this);
  lblSuchen->setObjectName(QStringLiteral("lblSuchen"));
  placeTwips(lblSuchen, 30, 1200, 3435, 420);
  lblSuchen->setFont(Fensterschrift(0, true));
  QPalette rot = lblSuchen->palette();
  rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
  lblSuchen->setPalette(rot);

  dirVerzeichnisliste = new Verzeichnisliste(this);
  dirVerzeichnisliste->setObjectName(QStringLiteral("dirVerzeichnisliste"));
  placeTwips(dirVerzeichnisliste, 30, 435, 2085, 1890);
  SetzenHintergrundfarbe(dirVerzeichnisliste, QColor(192, 255, 192));

  filDateiliste = new Dateiliste(this);
  filDateiliste->setObjectName(QStringLiteral("filDateiliste"));
  placeTwips(filDateiliste, 15, 2370, 2115, 3210);
  SetzenHintergrundfarbe(filDateiliste, QColor(255, 255, 192));

  // Shown only while the file list is empty, by FaerbenDateiliste.
  txtGefunden = new QLineEdit(QStringLiteral("keine Datei gefunden"), this);
  txtGefunden->setObjectName(QStringLiteral("txtGefunden"));
  txtGefunden->setReadOnly(true);
  txtGefunden->setFrame(false);
  txtGefunden->setAlignment(Qt::AlignCenter);
  txtGefunden->setTextMargins(0, 0, 0, 0);
  placeTwips(txtGefunden, 480, 3780, 1755, 195);
  SetzenHintergrundfarbe(txtGefunden, QColor(255, 192, 192));
  txtGefunden->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; background: rgb(255,192,192); }"));
  txtGefunden->hide();

  picPattern = new QFrame(this);
  picPattern->setObjectName(QStringLiteral("picPattern"));
  placeTwips(picPattern, 30, 6660, 3495, 375);
  // The grey border drawn inside the pattern strip.
  shpPattern = new QFrame(picPattern);
  shpPattern->setObjectName(QStringLiteral("shpPattern"));
  shpPattern->setStyleSheet(QStringLiteral("QFrame#shpPattern { border: 1px solid rgb(128,128,128); }"));
  placeTwips(shpPattern, 0, 0, 3285, 330);
  // One option per kMuster entry; the index i is captured for optPattern_Click.
  for (int i = 0; i < 4; ++i) {
    auto* option = new VbOptionButton(QString::fromLatin1(kMuster[i].titel), picPattern);
    option->setObjectName(QStringLiteral("optPattern%1").arg(i));
    placeTwips(option, kMuster[i].links, 75, kMuster[i].breite, 195);
    QPalette farbe = option->palette();
    farbe.setColor(QPalette::WindowText, kMuster[i].farbe);
    farbe.setColor(QPalette::ButtonText, kMuster[i].farbe);
    option->setPalette(farbe);
    connect(option, &VbOptionButton::Click, this, [this, i] { optPattern_Click(i); });
    optPattern << option;
  }

  cmdPin = new QPushButton(this);
  cmdPin->setObjectName(QStringLiteral("cmdPin"));
  placeTwips(cmdPin, 30, 7620, 1560, 375);
  // Starts with the drawn upright pin and stays disabled until a designer is found or a file is
  // picked.
  cmdPin->setIcon(QIcon(QPixmap::fromImage(ZeichnenPin(false))));
  cmdPin->setIconSize(QSize(20, 20));
  cmdPin->setToolTip(kTippAndockenStart);
  cmdPin->setEnabled(false);

  cmdAbbruch = new QPushButton(this);
  cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
  placeTwips(cmdAbbruch, 1680, 7620, 1740, 375);
  cmdAbbruch->setIcon(QIcon(QPixmap::fromImage(ZeichnenAbbruch())));
  cmdAbbruch->setIconSize(QSize(20, 20));
  cmdAbbruch->setToolTip(QStringLiteral(" Spielesammlung ausblenden "));

  // Placed behind its sibling controls wherever they overlap it.
  lblSuchen->lower();
  resize(twipsSize(3495, 8085));

  // A pick in the drive list runs drvList_Change.
  connect(drvList, &VbComboBox::Click, this, &frmSpieledateien::drvList_Change);
  connect(dirVerzeichnisliste, &Verzeichnisliste::Click, this, &frmSpieledateien::dirVerzeichnisliste_Click);
  connect(dirVerzeichnisliste, &Verzeichnisliste::MouseUp, this, &frmSpieledateien::dirVerzeichnisliste_MouseUp);
  connect(dirVerzeichnisliste, &Verzeichnisliste::Change, this, &frmSpieledateien::dirVerzeichnisliste_Change);
  connect(filDateiliste, &Dateiliste::Click, this, &frmSpieledateien::filDateiliste_Click);
  connect(cmdPin, &QPushButton::clicked, this, &frmSpieledateien::cmdPin_Click);
  connect(cmdAbbruch, &QPushButton::clicked, this, &frmSpieledateien::cmdAbbruch_Click);

  // Without a main window (in tests) the browser is a window of its own,
  // released when it closes; inside the main window its frame does that.
  if (!EinfuegenKindfenster(this, QStringLiteral("Spieledateien"))) setAttribute(Qt::WA_DeleteOnClose);
  // Runs last, once every control exists and is connected.
  Form_Load();
}

// Also done by closeEvent.
frmSpieledateien::~frmSpieledateien() { WindowRegistry::instance().remove(this); }

// value() gives an empty string when no row is chosen.
QString frmSpieledateien::drive() const { return laufwerke.value(drvList->listIndex()); }

void frmSpieledateien::setDrive(const QString& laufwerk) {
  // Any path is first mapped to its drive; a path under no listed drive raises DeviceUnavailable.
  const int zeile = laufwerke.indexOf(LaufwerkVon(laufwerke, laufwerk));
  if (zeile < 0) raiseError(err::DeviceUnavailable);
  drvList->setListIndex(zeile);
}

void frmSpieledateien::Form_Load() {
  // Each step runs on its own; its error is reported and the next one runs.
  auto schritt = [](const std::function<void()>& f) {
    if (tryRun(f)) MeldenFehler(QStringLiteral("Spieledateien : Form_Load"));
  };

  schritt([this] {
    // The root is shown as "/  [System]". The card folder's drive is chosen, or the root when no
    // drive matches.
    laufwerke = Laufwerke(strKarteikartenpfad);
    for (const QString& l : laufwerke) drvList->addItem(l == QLatin1String("/") ? QStringLiteral("/  [System]") : l);
    const QString laufwerk = LaufwerkVon(laufwerke, strKarteikartenpfad);
    setDrive(laufwerk.isEmpty() ? QStringLiteral("/") : laufwerk);
  });
  // The folder list starts without a path, so Change fires here and dirVerzeichnisliste_Change
  // fills the file list.
  schritt([this] { dirVerzeichnisliste->setPath(strKarteikartenpfad); });
  schritt([] {
    // Width takes both side frames, and height takes both frames plus the caption. Both are
    // converted from pixels to twips and stored globally for the layout.
    double breite = 2.0 * GetSystemMetrics(SM_CXFRAME);
    double hoehe = 2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    UmrechnenPixelInTwips(breite, hoehe);
    intRahmenBreite = static_cast<Integer>(breite);
    intRahmenHoehe = static_cast<Integer>(hoehe);
    // intRahmenY is one frame's height in twips; x only fills the pair.
    double x = 0, y = GetSystemMetrics(SM_CYFRAME);
    UmrechnenPixelInTwips(x, y);
    intRahmenY = static_cast<Integer>(y);
  });
  schritt([this] {
    QWidget* rahmen = Fensterrahmen(this);
    show();
    rahmen->show();
  });
  schritt([this] { SetzenPositionTwips(this, 0, 0); });
  schritt([this] { SetzenBreite(intRahmenBreite + 2400); });
  schritt([this] {
    const double hoehe = HoeheAngedockt(Hauptfenster().HoeheTwips());
    // A negative docked height raises, and the height stays as it was.
    if (hoehe < 0) raiseError(err::InvalidPropertyValue);
    SetzenHoeheTwips(this, hoehe);
  });
  schritt([this] {
    // The pin is enabled only when a designer is already open.
    if (QWidget* designer = GeladenMitTag(QStringLiteral("Karteikarte"))) {
      BeobachtenDesigner(designer);
      cmdPin->setEnabled(true);
    }
  });
  // Marks the toolbar button as down; Form_Unload releases it.
  schritt([] { Befehle::instanz().setzenKnopf(kKnopfSpieleliste, true); });
  schritt([this] { optPattern[0]->setValue(true); });
  // Runs after all steps, including failed ones.
  Form_Resize();
}

void frmSpieledateien::SetzenBreite(double breite) {
  QWidget* rahmen = Fensterrahmen(this);
  // Only the width changes, converted from twips to pixels; the frame keeps its height.
  rahmen->resize(twipsToPixels(breite), rahmen->height());
}

void frmSpieledateien::Form_Resize() {
  if (imLayout_) return;  // a width set here lays the window out in this pass
  imLayout_ = true;
  ResumeNext weiter;
  // E.g. a frame width of 120 gives 3450 twips.
  const double mindestbreite = intRahmenBreite + kMindestbreite;

  // Docked, the browser sits at the top left at its minimum width, with the designer to its right.
  if (blnAngedockt) {
    weiter([this] { SetzenPositionTwips(this, 0, 0); });
    weiter([&] { SetzenBreite(mindestbreite); });
    weiter([this] {
      // A designer beside the browser, found by its Tag; none is opened here.
      if (QWidget* designer = GeladenMitTag(QStringLiteral("Karteikarte")))
        SetzenPositionTwips(designer, LinksTwips(this) + BreiteTwips(this), ObenTwips(this));
    });
  }
  weiter([&] {
    if (BreiteTwips(this) < mindestbreite) SetzenBreite(mindestbreite);
  });

  // The layout width never falls below the minimum, even if the resize above failed.
  const double W = std::max(BreiteTwips(this), mindestbreite);
  const double H = HoeheTwips(this);
  auto breite = [](QWidget* w) { return pixelsToTwips(w->width()); };
  auto hoehe = [](QWidget* w) { return pixelsToTwips(w->height()); };
  auto oben = [](QWidget* w) { return pixelsToTwips(w->y()); };
  auto setzen = [](QWidget* w, double links, double o, double b, double h) {
    if (b < 0 || h < 0) raiseError(err::InvalidPropertyValue);
    placeTwips(w, links, o, b, h);
  };

  weiter([&] {
    // The drive list spans the window, less the frame and a margin of 30 twips on each side.
    setzen(drvList, 30, oben(drvList), W - intRahmenBreite - 60, hoehe(drvList));
  });
  weiter([&] {
    // The folder list takes (H - 2100) / 2.5, e.g. H 8085 gives 2394 twips.
    setzen(dirVerzeichnisliste, 30, oben(dirVerzeichnisliste), breite(drvList), (H - 2100) / 2.5);
  });
  weiter([&] { setzen(lblSuchen, 30, oben(lblSuchen), W - 180, hoehe(lblSuchen)); });
  weiter([&] {
    // The file list fills the rest below the folder list, with at least 480 twips, starting 45
    // twips below it.
    const double h = std::max(H - intRahmenHoehe - hoehe(dirVerzeichnisliste) - 1380, 480.0);
    setzen(filDateiliste, 15, oben(dirVerzeichnisliste) + hoehe(dirVerzeichnisliste) + 45, breite(drvList) + 30, h);
  });
  weiter([&] {
    // Centred across the drive list's width, near the middle of the file list's height.
    setzen(txtGefunden, breite(drvList) / 2 - breite(txtGefunden) / 2,
           oben(filDateiliste) + hoehe(filDateiliste) / 2 - 120, breite(txtGefunden), hoehe(txtGefunden));
  });
  weiter([&] {
    // The pattern strip and the buttons are placed from the bottom, 1275 and 870 twips above H,
    // less one frame.
    setzen(picPattern, 30, H - 1275 - intRahmenY, breite(filDateiliste), hoehe(picPattern));
    setzen(shpPattern, 0, 0, breite(picPattern) - 30, hoehe(picPattern) - 45);
  });
  weiter([&] {
    // The two buttons share the file list's width less 90 twips, e.g. 3300 gives 1605 twips each.
    const double knopfbreite = (breite(filDateiliste) - 90) / 2;
    setzen(cmdPin, 30, H - 870 - intRahmenY, knopfbreite, hoehe(cmdPin));
    setzen(cmdAbbruch, breite(filDateiliste) / 2 + 45, oben(cmdPin), knopfbreite, hoehe(cmdAbbruch));
  });
  // Cleared so that the next resize lays the window out again.
  imLayout_ = false;
}

void frmSpieledateien::Form_DblClick() {
  // Toggles the width between 2265 and 2940 twips; any other width goes to 2265.
  tryRun([this] { SetzenBreite(BreiteTwips(this) == 2265 ? 2940 : 2265); });
  Form_Resize();
}

// Releases the toolbar button set in Form_Load.
void frmSpieledateien::Form_Unload() { Befehle::instanz().setzenKnopf(kKnopfSpieleliste, false); }

// --- Pin ------------------------------------------------------------------------------

void frmSpieledateien::SetzenPinbild(const QString& datei) {
  // Loaded from the program folder, matched case-insensitively. A missing or unreadable picture
  // raises FileNotFound and leaves both the icon and pinbilddatei_ unchanged.
  const QString pfad = findCaseInsensitive(joinPath(programFolder(), datei));
  const QPixmap bild(pfad);
  if (bild.isNull()) raiseError(err::FileNotFound, pfad);
  cmdPin->setIcon(QIcon(bild));
  pinbilddatei_ = datei;
}

void frmSpieledateien::BeobachtenDesigner(QWidget* designer) {
  // Null and the designer already watched are ignored, so the filter is installed once per
  // designer.
  if (!designer || designer == designer_) return;
  designer_ = designer;
  designer->installEventFilter(this);
}

void frmSpieledateien::LoesenPin() {
  blnAngedockt = false;
  // A failed picture load is caught, and the tooltip and disabling follow regardless. The pin
  // stays disabled until a designer is found again.
  tryRun([this] { SetzenPinbild(kPinFest); });
  cmdPin->setToolTip(kTippAndocken);
  cmdPin->setEnabled(false);
}

bool frmSpieledateien::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Closing the designer is its Unload: the browser is undocked.
  if (objekt == designer_ && ereignis->type() == QEvent::Close) {
    designer_->removeEventFilter(this);
    designer_ = nullptr;
    LoesenPin();
  }
  // The event is always passed on.
  return QWidget::eventFilter(objekt, ereignis);
}

void frmSpieledateien::cmdPin_Click() {
  ResumeNext weiter;
  // The global state is toggled first, and the pictures and positions follow it. Docked shows the
  // loose picture, undocked the upright one.
  blnAngedockt = !blnAngedockt;
  if (blnAngedockt) {
    weiter([this] { SetzenPinbild(kPinLose); });
    weiter([this] { SetzenPositionTwips(this, 0, 0); });
    weiter([this] {
      // The designer is opened when it is not open.
      QWidget* designer = &Formular(QStringLiteral("frmKarteikarte"));
      BeobachtenDesigner(designer);
      if (!Fensterrahmen(designer)->isVisible()) ZeigenVorne(designer);
      // The designer is placed right beside the browser, at the browser's top.
      SetzenPositionTwips(designer, LinksTwips(this) + BreiteTwips(this), ObenTwips(this));
    });
    cmdPin->setToolTip(kTippAufheben);
  } else {
    weiter([this] { SetzenPinbild(kPinFest); });
    cmdPin->setToolTip(kTippAndocken);
  }
}

void frmSpieledateien::cmdAbbruch_Click() {
  // Closing runs closeEvent, which does the unload.
  AbspielenSound(QStringLiteral("falscherWeg"));
  SchliessenFenster(this);
}

// --- Navigating --------------------------------------------------------------------

void frmSpieledateien::drvList_Change() {
  // The drive of the folder on show picked again changes nothing.
  if (imLaufwerkswechsel_) return;
  const QString ordner = dirVerzeichnisliste->path();
  // Nothing happens when the chosen drive is the one the shown folder lies on.
  if (!ordner.isEmpty() && drive() == LaufwerkVon(laufwerke, ordner)) return;
  // Opens the drive's root. On success the folder list's Change updates the file list.
  if (tryRun([this] { dirVerzeichnisliste->setPath(drive()); }) == 0) return;
  // On failure a notice asks for a medium, and the drive list is then set back to the shown
  // folder's drive under the guard flag.
  MsgBox(QStringLiteral("Diskette - Festplatte - USB-Stick?"), vbOKOnly);
  // Back to the drive of the folder on show.
  imLaufwerkswechsel_ = true;
  tryRun([this] { setDrive(dirVerzeichnisliste->path()); });
  imLaufwerkswechsel_ = false;
}

void frmSpieledateien::dirVerzeichnisliste_Click() {
  tryRun([this] {
    // The clicked row becomes the process's current folder; the mouse-up opens it in the list.
    if (!QDir::setCurrent(dirVerzeichnisliste->list(dirVerzeichnisliste->listIndex())))
      raiseError(err::PathNotFound);
  });
}

void frmSpieledateien::dirVerzeichnisliste_MouseUp() {
  const int fehler = tryRun([this] {
    const int zeile = dirVerzeichnisliste->listIndex();
    if (zeile >= 0) dirVerzeichnisliste->setPath(dirVerzeichnisliste->list(zeile));
  });
  if (fehler) {
    // The folder has gone: the nearest folder above it that is still there.
    const QListWidgetItem* eintrag = dirVerzeichnisliste->currentItem();
    QDir ordner(eintrag ? eintrag->data(Qt::UserRole).toString() : dirVerzeichnisliste->path());
    while (!ordner.exists() && !ordner.isRoot()) ordner.setPath(QFileInfo(ordner.absolutePath()).path());
    // When even that folder cannot be opened, the current path is just listed again.
    if (tryRun([&] { dirVerzeichnisliste->setPath(ordner.absolutePath()); })) dirVerzeichnisliste->refresh();
  }
  // The file list always follows the folder list's path afterwards and is recoloured.
  tryRun([this] { filDateiliste->setPath(dirVerzeichnisliste->path()); });
  FaerbenDateiliste();
}

void frmSpieledateien::dirVerzeichnisliste_Change() {
  // Fired by setPath when the folder really changed.
  tryRun([this] { filDateiliste->setPath(dirVerzeichnisliste->path()); });
}

void frmSpieledateien::optPattern_Click(int Index) {
  // An index outside 0 to 3 keeps the pattern but still recolours.
  if (Index >= 0 && Index <= 3) filDateiliste->setPattern(QString::fromLatin1(kMuster[Index].muster));
  FaerbenDateiliste();
}

void frmSpieledateien::FaerbenDateiliste() {
  const bool leer = filDateiliste->listCount() == 0;
  // An empty list turns pink and shows the notice.
  SetzenHintergrundfarbe(filDateiliste, leer ? QColor(255, 191, 191) : QColor(255, 255, 191));
  txtGefunden->setVisible(leer);
}

// --- Picking a file ----------------------------------------------------------------

void frmSpieledateien::filDateiliste_Click() {
  // A card file is read and shown a second time, as the designer's
  // handlers settle only then; any other file is told once.
  if (SpieleAusSpieledateien()) SpieleAusSpieledateien();
  // Watches a designer loaded by the pick. The pin is enabled after any pick, even a failed one.
  if (QWidget* designer = GeladenMitTag(QStringLiteral("Karteikarte"))) BeobachtenDesigner(designer);
  cmdPin->setEnabled(true);
}

bool frmSpieledateien::SpieleAusSpieledateien() {
  // A changed card: save it first? A save that wrote nothing opens
  // nothing.
  if (!FragenSpeichernVorWechsel(QStringLiteral("Tumbolin wechseln"))) return false;

  QString ordner = filDateiliste->path();
  // Joined with exactly one slash, since the root "/" already ends with one.
  if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
  const QString pfad = ordner + filDateiliste->fileName();
  // Stored upper-cased, so the extension test ignores case: "spiel.Tmb" passes.
  strGewaehlteDatei = pfad.toUpper();

  if (!strGewaehlteDatei.endsWith(QLatin1String(".TMB"))) {
    ZeigenMeldung(0, 3,
                  QStringLiteral("Diese Datei ist keine Tumbolinkartendatei !") + kCrLf +
                      QStringLiteral("(Tumbolinkarten haben die Endung '*.tmb'.)"),
                  9, QStringLiteral("Ach so, das hatte ich nicht bedacht."));
    return false;
  }

  // The card file as it lies in its folder (Linux tells case apart).
  QWidget* designer = &Formular(QStringLiteral("frmKarteikarte"));
  if (!Fensterrahmen(designer)->isVisible()) ZeigenVorne(designer);
  Integer fenster = 0;
  // Returning true makes filDateiliste_Click open the file once more.
  if (tryRun([&] { LadenMitDateinamen(fenster, pfad, [&] { OeffnenKarteikarte(fenster); }); }) == 0) return true;

  // Gone since the list was filled, unreadable or no card: the designer
  // keeps its card and its file.
  ZeigenMeldung(0, 4,
                QStringLiteral("Die Datei") + kCrLf + QStringLiteral("[ ") + ErmittelnDateinameAusPfad(pfad) +
                    QStringLiteral(" ]") + kCrLf + QStringLiteral("kann ich nicht als Tumbolinkarte öffnen."),
                9, QStringLiteral("Schade !"));
  // Refilling drops a vanished file from the list.
  tryRun([this] { filDateiliste->refresh(); });
  FaerbenDateiliste();
  return false;
}

// --- Events -------------------------------------------------------------------------

void frmSpieledateien::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Every resize lays the window out; Form_Resize guards against the re-entry caused by its own
  // width change.
  Form_Resize();
}

void frmSpieledateien::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  Form_DblClick();
}

void frmSpieledateien::closeEvent(QCloseEvent* event) {
  // entladen_ makes the unload run once, even if closeEvent comes again; the close itself is
  // always accepted.
  if (!entladen_) {
    entladen_ = true;
    if (designer_) designer_->removeEventFilter(this);
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}

// Loads the browser by its name if needed and brings it to the front.
void ZeigenSpieledateien() { ZeigenVorne(&Formular(QStringLiteral("frmSpieledateien"))); }
