/*
 * Builds and runs the game search window: a result list at the left, a tab strip (Registerleiste)
 * whose tabs wrap into rows above eight criterion pages, an info line and two buttons.
 * Registerleiste lays its tabs out row by row and moves the row of the chosen tab next to the
 * pages. Each check-box group keeps its state in a Gruppenstand through KlickGruppe, where element
 * 0, "*", means the criterion is ignored and excludes the other boxes. Every criterion change
 * calls FilternSpieleliste, and picking a found entry opens its card in the designer after the
 * user is offered the chance to save a changed card. The constructor builds the window, registers
 * it as a child window and then runs Form_Load; closing it runs Form_Unload once.
 */
#include "games/frmSpielesuche.h"

#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Spieleartfarben.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/Sound.h"
#include "games/Spieleauswahl.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QTabBar>
#include <limits>

using namespace platform;

namespace {

// Line break used to build the multi-line text of the "file not found" message.
const QString kCrLf = QStringLiteral("\r\n");

// Registers a factory for this window under its object name during static initialization; the int
// is kept only so that the call runs.
const int registriert =
    RegistrierenFormular(QStringLiteral("frmSpielesuche"), [] { return static_cast<QWidget*>(new frmSpielesuche); });

// The eight blanks before the captions that have a symbol beside them.
const QString kRaum = QStringLiteral("        ");

// One criterion entry: its caption and its tooltip. A null tipp means the control gets no tooltip.
// Element 0 of every table is "*", the box or option that ignores the criterion.
struct Eintrag {
  const char* titel;
  const char* tipp;
};

// --- Vocabulary of the criteria ----------------------------------------------------

const Eintrag kMatKat[] = {
    {"*", " Material wird bei der Suche nicht berücksichtigt "},
    {"M 01 : Luftballons", " Spiele mit Luftballons "},
    {"M 02 : TT-Bälle / Tennisbälle", " Spiele mit TT-Bällen oder Tennisbällen "},
    {"M 03 : Zeitungen", " Spiele mit Zeitungen"},
    {"M 04 : Bierdeckel", " Spiele mit Bierdeckeln "},
    {"M 05 : Würfel", " Spiele mit Würfeln "},
    {"M 06 : Kerzen / Streichhölzer", " Spiele mit Kerzen und/oder Streichhölzern "},
    {"M 07 : Korken / Kronkorken", " Spiele mit Korken "},
    {"M 08 : Knöpfe", " Spiele mit Knöpfen "},
    {"M 09 : Murmeln / Klicker", " Spiele mit Murmeln "},
    {"M 10 : Steine", " noch nicht belegt "},
    {"M 11 : Stifte / Papier", " Spiele mit Stift und Papier "},
    {"M 12 : Zahlen / Buchstaben", " Spiele mit Zahlen und/oder Buchstaben "},
    {"M 13 : Stühle / Tische", " Spiele mit Stühlen und/oder Tischen "},
    {"M 14 : sonstiges Material", " Spiele mit sonstigem Material "},
    {"M 15 : ohne besonderes Material", " Spiele ohne (besonderem) Material "},
};

// Nine entries, so the group's page shows nine boxes in a single column (see spalten(9, 360)).
const Eintrag kGruKat[] = {
    {"*", " gruppenpädagogische Kategorie wird bei der Suche nicht berücksichtigt "},
    {"Alle tun das Gleiche - gleichzeitig", nullptr},
    {"Alle tun das Gleiche - nacheinander", nullptr},
    {"Einer oder mehrere der Gruppe gegenüber", nullptr},
    {"Gruppen oder Paare im Wettstreit miteinander", nullptr},
    {"Zwei oder mehrere Spieler im Wettkampf vor der Gruppe", nullptr},
    {"Einer fordert Gegenspieler im Kreis", nullptr},
    {"Einer gegen ihm unbekannten Partner", nullptr},
    {"Einer oder zwei Eingeweihte dem Kreis gegenüber", nullptr},
};

const Eintrag kSpieleart[] = {
    {"*", " Spieleart wird bei der Suche nicht berücksichtigt "},
    {"Bewegungsspiele", nullptr},
    {"Geschicklichkeitsspiele", nullptr},
    {"Konzentrationsspiele", nullptr},
    {"Aufteilungs- und Kennenlernspiele", nullptr},
    {"Quizspiele", nullptr},
    {"Dorf- und Geländespiele", nullptr},
    {"sonstige Spiele", nullptr},
};

const Eintrag kForm[] = {
    {"*", " Spielform wird bei der Suche nicht berücksichtigt "},
    {"Gruppenwettkampf", nullptr},
    {"Einzelwettkampf", nullptr},
    {"2 Gruppen gegenüber sitzend", nullptr},
    {"2 Grupen gegenüber stehend", nullptr},
    {"Kreisspiel sitzend", nullptr},
    {"Kreisspiel stehend", nullptr},
    {"einzelne Spieler vor anderen", nullptr},
    {"Spieler am Tisch sitzend", nullptr},
    {"keine besondere Form", nullptr},
};

const Eintrag kOrt[] = {
    {"*", " Ort wird bei der Suche nicht berücksichtigt "},
    {"Haus", " Spiele im Haus "},
    {"Dorf / Stadt", " Dorf- und Stadtspiele "},
    {"Wald", " Wald- und Geländespiele "},
    {"Wiese", " Spiele auf der Wiese "},
    {"Wasser", " Spiele im und am Wasser "},
    {"Schnee", " Spiele im Schnee"},
    {"großer Raum", " für das Spiel wird ein großer Raum oder eine Sporthalle gebraucht "},
};

const Eintrag kWann[] = {
    {"*", " wann und wo wird bei der Suche nicht berücksichtigt "},
    {"am hellen Tag", " Spiele am hellen Tag "},
    {"Nachts", " Nachtspiele "},
    {"im hellen Raum", " Spiele in einem hellen Raum "},
    {"im dunklen Raum", " Spiele in einem verdunkelten Raum "},
    {"mit verbundenen Augen", " Spiele mit verbundenen Augen "},
};

const Eintrag kCharacter[] = {
    {"*", " der Spielcharacter wird bei der Suche nicht berücksichtigt "},
    {"Staffelspiel", nullptr},
    {"Ausscheidungsspiel", nullptr},
    {"ruhig", nullptr},
    {"ansteigend", nullptr},
    {"lebhaft", nullptr},
    {"lustig", nullptr},
    {"laut", nullptr},
    {"spannend", nullptr},
};

// Each caption after "*" appears twice, and only the tooltip differs. In the page layout, odd
// elements go to the right column ("noch möglich") and even elements to the left ("Standard"), so
// each pair shares one row.
const Eintrag kBeteiligung[] = {
    {"*", " die Beteiligung wird bei der Suche nicht berücksichtigt "},
    {"alle", " das Spiel ist mit allen Spielern nicht so gut zu spielen "},
    {"alle", " bei dem Spiel können alle mitspielen "},
    {"viele", " das Spiel ist mit vielen Spielern nicht so gut zu spielen "},
    {"viele", " bei dem Spiel können viele mitspielen "},
    {"wenige", " das Spiel ist mit wenigen Spielern nicht so gut zu spielen "},
    {"wenige", " das Spiel ist mit wenigen Spielern gut zu spielen "},
    {"einzelne", " das Spiel ist mit einzelnen Spielern weniger gut zu spielen "},
    {"einzelne", " das Spiel ist mit einzelnen Spielern gut zu spielen "},
};

const Eintrag kSpielerzahl[] = {
    {"*", " die Spielerzahl wird bei der Suche nicht berücksichtigt "},
    {"ab 4 Spieler", " für das Spiel sind mindestens 4 Spieler erforderlich "},
    {"ab 6 Spieler", " für das Spiel sind mindestens 6 Spieler erforderlich "},
    {"ab 8 Spieler", " für das Spiel sind mindestens 8 Spieler erforderlich "},
    {"ab 10 Spieler", " für das Spiel sind mindestens 10 Spieler erforderlich "},
    {"ab 20 Spieler", " für das Spiel sind mindestens 20 Spieler erforderlich "},
    {"bis 10 Spieler", " das Spiel ist bei mehr als 10 Spielern schlecht zu spielen "},
    {"bis 20 Spieler", " das Spiel ist bei mehr als 20 Spielern schlecht zu spielen "},
};

// Same pairing as kBeteiligung. Its "*" has no tooltip.
const Eintrag kAnzahl[] = {
    {"*", nullptr},
    {"bis 5", " das Spiel ist mit bis zu 5 Spielern nicht besonders gut zu spielen "},
    {"bis 5", " das Spiel ist mit bis zu 5 Spielern gut zu spielen "},
    {"6-10", " das Spiel ist mit 6 bis 10 Spielern nicht besonders gut zu spielen "},
    {"6-10", " das Spiel ist mit 6 bis 10 Spielern gut zu spielen "},
    {"11-20", " das Spiel ist mit 11 bis 20 Spielern nicht besonders gut zu spielen "},
    {"11-20", " das Spiel ist mit 11 bis 20 Spielern gut zu spielen "},
    {"ab 21", " das Spiel ist mit mehr als 20 Spielern nicht besonders gut zu spielen "},
    {"ab 21", " das Spiel ist mit mehr als 20 Spielern gut zu spielen "},
};

const Eintrag kSpezial[] = {
    {"*", " die Spezialauswahl wird bei der Suche nicht berücksichtigt "},
    {"Spezial 1", " Spezialauswahl 1 "},
    {"Spezial 2", " Spezialauswahl 2 "},
};

// A page's tab caption and its frame caption. tabAuswahl_Click finds a page by matching its tab
// caption, so the tab captions must be distinct.
struct Seite {
  const char* tab;
  const char* rahmen;
};
// Index k is used everywhere: kSeitenfarben[k], imgAuswahl[k], the tab k and the page
// fraAuswahl[k].
const Seite kSeiten[8] = {
    {"Material", "Material"},
    {"gruppenpädagogische Kategorie", "gruppenpädagogische Kategorie"},
    {"Spieleart", "Spieleart"},
    {"Form", "Form"},
    {"Ort / Zeit (wann?)", " Ort / Spielzeit (wann?)"},
    {"Character", "Character"},
    {"Spielerzahl / Beteiligung", "Spielerzahl"},
    {"Spezial", "Spezial"},
};

// --- Pictures drawn by the window ------------------------------------------------------

// The colours of the eight pages' tab pictures.
const QColor kSeitenfarben[8] = {
    QColor(230, 120, 40), QColor(60, 120, 200), QColor(200, 60, 60),   QColor(60, 160, 90),
    QColor(130, 90, 40),  QColor(160, 70, 170), QColor(40, 150, 160), QColor(120, 120, 120),
};

// A 13 x 13 tab picture: a coloured disc with a white sign of the page.
QIcon Tabbild(int seite) {
  QPixmap bild(13, 13);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kSeitenfarben[seite].darker(140));
  p.setBrush(kSeitenfarben[seite]);
  // Offsetting by half a pixel puts the one-pixel antialiased outline on pixel centres, so the 12
  // px disc fits the 13 px picture.
  p.drawEllipse(QRectF(0.5, 0.5, 12, 12));
  p.setPen(QPen(Qt::white, 1.4));
  // Pages 0 to 6 have their own sign; page 7 (Spezial) falls to the default.
  switch (seite) {
    case 0: p.drawRect(QRectF(3.5, 4.5, 6, 4)); break;                                       // a box
    case 1: p.drawEllipse(QRectF(3, 3, 3, 3)); p.drawEllipse(QRectF(7, 7, 3, 3)); break;     // people
    case 2: p.drawLine(QPointF(3.5, 9.5), QPointF(9.5, 3.5)); break;                         // a move
    case 3: p.drawEllipse(QRectF(3.5, 3.5, 6, 6)); break;                                    // a circle
    case 4: p.drawLine(QPointF(6.5, 3), QPointF(6.5, 10)); p.drawLine(QPointF(3, 6.5), QPointF(10, 6.5)); break;
    // Qt takes arc angles in sixteenths of a degree: the arc starts at 200° and spans 140°, which
    // draws the lower part of the circle.
    case 5: p.drawArc(QRectF(3.5, 3.5, 6, 6), 200 * 16, 140 * 16); break;                    // a smile
    case 6: p.drawLine(QPointF(4, 4), QPointF(4, 9.5)); p.drawLine(QPointF(9, 4), QPointF(9, 9.5)); break;
    default: p.drawPoint(QPointF(6.5, 6.5)); p.drawEllipse(QRectF(4.5, 4.5, 4, 4)); break;
  }
  return QIcon(bild);
}

// A small symbol beside a criterion: a coloured square with a short text.
QPixmap Symbol(const QColor& farbe, const QString& text) {
  QPixmap bild(15, 15);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(farbe.darker(150));
  p.setBrush(farbe);
  p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 3, 3);
  QFont f = p.font();
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  // Dark text on light squares (lightness above 150), white text on dark ones, so the text stays
  // readable.
  p.setPen(farbe.lightness() > 150 ? Qt::black : Qt::white);
  p.drawText(QRectF(0, 0, 15, 15), Qt::AlignCenter, text);
  return bild;
}

// The buttons' pictures: a circling arrow for the reset, a red cross for
// closing.
QIcon Knopfbild(bool leeren) {
  QPixmap bild(20, 20);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  if (leeren) {
    p.setPen(QPen(QColor(30, 140, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The arc runs 280° from 60°. This leaves an 80° gap near the top right, where the arrowhead
    // filled below sits.
    p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 280 * 16);
    QPainterPath spitze;
    spitze.moveTo(13.5, 1.5);
    spitze.lineTo(17.5, 5.5);
    spitze.lineTo(12, 7);
    spitze.closeSubpath();
    p.fillPath(spitze, QColor(30, 140, 60));
  } else {
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
  }
  return QIcon(bild);
}

// The tables are written as UTF-8 (umlauts), so their captions are converted here.
QString Text(const char* s) { return QString::fromUtf8(s); }

// A caption that does not fit its control in the window's font gets a
// smaller one: the free fonts that stand in for the original's run wider.
// `eigen` is what the control takes beside its text (a box, margins).
void Einpassen(QWidget* w, const QString& text, int eigen) {
  // The room for the text is the control's width less what it needs beside the text. A caption
  // that already fits keeps the font unchanged.
  const int platz = w->width() - eigen;
  if (w->fontMetrics().horizontalAdvance(text) <= platz) return;
  w->setFont(fontToFit(w->font(), text, platz, 0, QFontInfo(w->font()).pixelSize()));
}

// The boxes and options of one page keep one size: where a caption does
// not fit, all of them take the size at which each fits.
void Einpassen(const QList<QAbstractButton*>& seite) {
  // The maximum int stands for "no button on the page is too narrow"; any button that is too
  // narrow lowers it.
  int groesse = std::numeric_limits<int>::max();
  for (QAbstractButton* b : seite) {
    const QFontMetrics m = b->fontMetrics();
    // What sizeHint adds beyond the text width (indicator, margins) is taken off the button's
    // width. Example: width 200, hint 150, text 130 → extra 20 → room 180.
    const int platz = b->width() - (b->sizeHint().width() - m.horizontalAdvance(b->text()));
    if (m.horizontalAdvance(b->text()) > platz)
      groesse = std::min(groesse, pixelSizeToFit(b->font(), b->text(), platz, 0, QFontInfo(b->font()).pixelSize()));
  }
  // Every caption fits: no font is changed.
  if (groesse == std::numeric_limits<int>::max()) return;
  // Every button of the page gets the smallest size, including buttons that fit, so the page keeps
  // a single size.
  for (QAbstractButton* b : seite) {
    QFont f = b->font();
    f.setPixelSize(groesse);
    b->setFont(f);
  }
}

// The width of a control at x in its page: as given, but inside the page.
int BreiteInSeite(const QWidget* seite, int x, int breite) {
  // Keeps the right edge 60 twips inside the page. Example: page 6555 twips wide, x 3120, box 3420
  // twips wide → room 6555 − 3120 − 60 = 3375 twips, so the box loses 45 twips.
  return std::min(breite, seite->width() - twipsToPixels(x) - twipsToPixels(60));
}

}  // namespace

// --- The tab strip ---------------------------------------------------------------------------

namespace {
// Side of a tab picture in pixels, matching the 13 x 13 pictures Tabbild draws.
constexpr int kTabbildseite = 13;
constexpr int kTabrand = 6;      // left and right of a tab's picture and caption
constexpr int kTababstand = 4;   // between the picture and the caption
}  // namespace

// Strong focus lets a click or Tab give the strip the focus, so that the arrow keys reach
// keyPressEvent.
Registerleiste::Registerleiste(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// The layout is redone for each added tab, because a new tab can start a new row.
void Registerleiste::addTab(const QIcon& bild, const QString& text) {
  bilder_ << bild;
  texte_ << text;
  anordnen();
  update();
}

// Indexes out of range and the current index are ignored, so currentChanged is emitted only for a
// real change. The layout is redone because the chosen tab's row moves next to the pages.
void Registerleiste::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == aktuell_) return;
  aktuell_ = index;
  anordnen();
  update();
  emit currentChanged(index);
}

// A row is as high as the taller of the font and the picture, plus 8 px.
int Registerleiste::zeilenhoehe() const { return std::max(fontMetrics().height(), kTabbildseite) + 8; }

int Registerleiste::tabBreite(int index) const {
  // Example: a caption 60 px wide → 6 + 13 + 4 + 60 + 6 = 89 px.
  return 2 * kTabrand + kTabbildseite + kTababstand + fontMetrics().horizontalAdvance(texte_[index]);
}

// Uses the row count from the last anordnen, so it follows the current width and font.
int Registerleiste::rowsHeight() const { return zeilen_ * zeilenhoehe(); }

// Height asked for: all rows at the strip's current width.
QSize Registerleiste::sizeHint() const { return QSize(width(), rowsHeight()); }

void Registerleiste::anordnen() {
  // Row by row, as many tabs as fit; then each row's spare room shared out
  // among its tabs.
  flaechen_.clear();
  zeileVon_.clear();
  zeilen_ = 0;
  // At least 1 px, so the layout works before the strip has a width.
  const int breite = std::max(width(), 1), hoehe = zeilenhoehe();
  int i = 0;
  while (i < count()) {
    int ende = i, summe = 0;
    while (ende < count() && (ende == i || summe + tabBreite(ende) <= breite)) summe += tabBreite(ende++);
    const int n = ende - i, rest = std::max(breite - summe, 0);
    int x = 0;
    for (int j = i; j < ende; ++j) {
      // Spare room is spread evenly, and the first tabs take the remainder. Example: rest 10 over
      // 3 tabs → 4, 3, 3.
      const int dazu = rest / n + (j - i < rest % n ? 1 : 0);
      const int w = tabBreite(j) + dazu;
      flaechen_ << QRect(x, zeilen_ * hoehe, w, hoehe);
      zeileVon_ << zeilen_;
      x += w;
    }
    ++zeilen_;
    i = ende;
  }
  // The row of the chosen tab lies next to the pages, the others above it
  // in their order.
  if (aktuell_ < 0 || zeilen_ < 2) return;
  const int vorn = zeileVon_[aktuell_];
  for (int j = 0; j < count(); ++j) {
    const int z = zeileVon_[j];
    // Example: three rows with the chosen tab in row 0 → row 0 moves to the bottom (2), row 1 to
    // 0, row 2 to 1.
    flaechen_[j].moveTop((z == vorn ? zeilen_ - 1 : z < vorn ? z : z - 1) * hoehe);
  }
}

void Registerleiste::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.rect = flaechen_[i];
    tab.text = texte_[i];
    tab.icon = bilder_[i];
    tab.iconSize = QSize(kTabbildseite, kTabbildseite);
    tab.shape = QTabBar::RoundedNorth;
    // First and last are judged within each row, so the style draws every row's ends like the ends
    // of a tab bar.
    const bool erstes = i == 0 || zeileVon_[i - 1] != zeileVon_[i];
    const bool letztes = i == count() - 1 || zeileVon_[i + 1] != zeileVon_[i];
    tab.position = erstes && letztes ? QStyleOptionTab::OnlyOneTab
                   : erstes          ? QStyleOptionTab::Beginning
                   : letztes         ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
    // initFrom may set these states for the whole strip. They are cleared so that only the chosen
    // tab looks selected and focused.
    tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (i == aktuell_) {
      tab.state |= QStyle::State_Selected;
      if (hasFocus()) tab.state |= QStyle::State_HasFocus;
    }
    style()->drawControl(QStyle::CE_TabBarTab, &tab, &p, this);
  }
}

void Registerleiste::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The tab under the pointer as the strip stood when it was pressed: the
  // choice moves the rows, and with them another tab under the same point.
  const QPoint punkt = event->position().toPoint();
  // The areas are the ones from before the choice, and setCurrentIndex then rearranges the rows.
  for (int i = 0; i < count(); ++i)
    if (flaechen_[i].contains(punkt)) return setCurrentIndex(i);
}

void Registerleiste::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Clamped at the ends. There setCurrentIndex sees the same index and emits nothing.
    case Qt::Key_Left: setCurrentIndex(std::max(aktuell_ - 1, 0)); break;
    case Qt::Key_Right: setCurrentIndex(std::min(aktuell_ + 1, count() - 1)); break;
    default: QWidget::keyPressEvent(event);
  }
}

void Registerleiste::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Tab widths depend on the strip's width, so the rows are laid out again.
  anordnen();
}

void Registerleiste::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The font-shrinking loop in aufbauen reads rowsHeight right after setFont. It depends on this
  // re-layout to see the new row count.
  if (event->type() == QEvent::FontChange) anordnen();
}

// --- Building the window -------------------------------------------------------------------

frmSpielesuche::frmSpielesuche() {
  setObjectName(QStringLiteral("frmSpielesuche"));
  setWindowTitle(QStringLiteral(" Spielesuche"));
  // A closed window is deleted, so closeEvent comes before the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(windowFont());
  // The width is fixed; the height may grow from its least value on.
  setFixedWidth(twipsToPixels(10740));
  setMinimumHeight(twipsToPixels(5505));
  // Order matters: the controls exist before the window is registered as a child window, and
  // Form_Load runs on the finished window.
  aufbauen();
  EinfuegenKindfenster(this);
  Form_Load();
}

frmSpielesuche::~frmSpielesuche() {
  // entladen_ makes the window leave the registry once, whether it is closed first or only
  // destroyed. Form_Unload runs only through closeEvent.
  if (!entladen_) {
    entladen_ = true;
    WindowRegistry::instance().remove(this);
  }
}

void frmSpielesuche::aufbauen() {
  // Result list.
  fraSpieleliste = new QGroupBox(QStringLiteral("Spieleliste (gefundene Spiele)"), this);
  placeTwips(fraSpieleliste, 60, 120, 3735, 5325);
  lblNr = new QLabel(QStringLiteral("Nummer"), fraSpieleliste);
  placeTwips(lblNr, 120, 270, 900, 195);
  lblTitel = new QLabel(QStringLiteral("Name des Spiels"), fraSpieleliste);
  placeTwips(lblTitel, 1080, 270, 2400, 195);
  lstSpiele = new QListWidget(fraSpieleliste);
  lstSpiele->setObjectName(QStringLiteral("lstSpiele"));
  placeTwips(lstSpiele, 90, 495, 3555, 4740);
  lstSpiele->setToolTip(QStringLiteral(" Spieleliste - mit Doppelklick entsprechende Tumbolin laden "));
  // A picked entry opens its game: by the mouse or the arrow keys; the
  // list taking the focus picks nothing.
  connect(lstSpiele, &QListWidget::itemSelectionChanged, this, [this] {
    // itemSelectionChanged also fires when the selection is cleared. The empty check keeps that
    // from opening anything.
    if (!lstSpiele->selectedItems().isEmpty()) lstSpiele_Click();
  });
  // A double click on an entry not yet picked first opens it through the selection change, then
  // opens it again as a double click.
  connect(lstSpiele, &QListWidget::itemDoubleClicked, this, [this] { lstSpiele_DblClick(); });

  // The tab strip: its tabs in rows above the pages and, below them, its
  // panel. Where the rows would reach the pages, the tabs' font is made
  // smaller.
  tabRahmen_ = new QFrame(this);
  tabRahmen_->setFrameShape(QFrame::StyledPanel);
  tabRahmen_->setFrameShadow(QFrame::Raised);
  tabAuswahl = new Registerleiste(this);
  tabAuswahl->setObjectName(QStringLiteral("tabAuswahl"));
  // The window's font, kept so the info line can go back to it before each fit.
  const QFont schrift = font();
  tabAuswahl->setFont(schrift);
  for (int k = 0; k < 8; ++k) {
    imgAuswahl << Tabbild(k);
    tabAuswahl->addTab(imgAuswahl[k], Text(kSeiten[k].tab));
  }
  const QRect strip = twipsRect(3900, 180, 6795, 5265);
  // Room for the tab rows: from the strip's top down to the pages' top at 840 twips, less 2 px.
  const int raum = twipsToPixels(840) - strip.y() - 2;
  tabAuswahl->setGeometry(strip.x(), strip.y(), strip.width(), raum);
  // Shrinks one pixel at a time until the rows fit or the font reaches 6 px. At 6 px the rows may
  // still reach the pages.
  for (QFont f = schrift; tabAuswahl->rowsHeight() > raum && QFontInfo(f).pixelSize() > 6;) {
    f.setPixelSize(QFontInfo(f).pixelSize() - 1);
    tabAuswahl->setFont(f);
  }
  const int tabHoehe = tabAuswahl->rowsHeight();
  tabAuswahl->setGeometry(strip.x(), strip.y(), strip.width(), tabHoehe);
  // The panel begins one pixel above the tabs' bottom, so the chosen tab joins it. Its height
  // shrinks by the same amount, so its bottom stays at the strip's bottom.
  tabRahmen_->setGeometry(strip.x(), strip.y() + tabHoehe - 1, strip.width(), strip.height() - tabHoehe + 1);
  // Connected only after this, so choosing the first tab while building does not run
  // tabAuswahl_Click.
  tabAuswahl->setCurrentIndex(0);
  connect(tabAuswahl, &Registerleiste::currentChanged, this, [this] { tabAuswahl_Click(); });

  // The pages.
  for (int k = 0; k < 8; ++k) {
    // The pages are children of the window and not of the panel. Only page 0 is visible at first.
    auto* seite = new QGroupBox(Text(kSeiten[k].rahmen), this);
    seite->setObjectName(QStringLiteral("fraAuswahl%1").arg(k));
    placeTwips(seite, 4020, 840, 6555, 3660);
    seite->setVisible(k == 0);
    fraAuswahl << seite;
  }

  // A check-box group: its boxes at the places given in twips inside its
  // page, with symbols where the group has them.
  const auto boxen = [this](QList<VbCheckBox*>& feld, const Eintrag* eintraege, int anzahl, QGroupBox* seite,
                            const std::function<QPoint(int)>& ort, bool mitSymbol,
                            const std::function<QPixmap(int)>& symbol, void (frmSpielesuche::*klick)(int)) {
    // Each box is placed from its index through ort, given its caption and tooltip, and wired to
    // the group's handler with its index.
    for (int k = 0; k < anzahl; ++k) {
      const QString titel = Text(eintraege[k].titel);
      // Eight blanks leave room for the symbol label placed 285 twips further right. The "*" box
      // never has a symbol.
      auto* box = new VbCheckBox(mitSymbol && k > 0 ? kRaum + titel : titel, seite);
      box->setObjectName(QStringLiteral("%1_%2").arg(seite->objectName()).arg(k));
      if (eintraege[k].tipp) box->setToolTip(Text(eintraege[k].tipp));
      const QPoint p = ort(k);
      // 3000 twips wide in the left column and 3420 from x 3000 on, then trimmed to stay inside
      // the page.
      placeTwips(box, p.x(), p.y(), p.x() < 3000 ? 3000 : 3420, 255);
      box->resize(BreiteInSeite(seite, p.x(), box->width()), box->height());
      if (mitSymbol && k > 0) {
        auto* bild = new QLabel(seite);
        bild->setPixmap(symbol(k));
        placeTwips(bild, p.x() + 285, p.y() + 15, 225, 225);
        // The symbol lies over the box's caption. Passing mouse events through lets a click on it
        // reach the box.
        bild->setAttribute(Qt::WA_TransparentForMouseEvents);
      }
      // The handler is a member pointer, called with this box's index.
      connect(box, &VbCheckBox::Click, this, [this, klick, k] { (this->*klick)(k); });
      feld << box;
    }
  };
  const auto optionen = [this](QList<VbOptionButton*>& feld, const Eintrag* eintraege, QGroupBox* seite,
                               const std::function<QPoint(int)>& ort, bool mitSymbol,
                               const std::function<QPixmap(int)>& symbol, void (frmSpielesuche::*klick)(int)) {
    // Always eight options; both option tables, kSpieleart and kSpielerzahl, have eight entries.
    for (int k = 0; k < 8; ++k) {
      const QString titel = Text(eintraege[k].titel);
      auto* option = new VbOptionButton(mitSymbol && k > 0 ? kRaum + titel : titel, seite);
      if (eintraege[k].tipp) option->setToolTip(Text(eintraege[k].tipp));
      const QPoint p = ort(k);
      placeTwips(option, p.x(), p.y(), 4800, 255);
      if (mitSymbol && k > 0) {
        auto* bild = new QLabel(seite);
        bild->setPixmap(symbol(k));
        placeTwips(bild, p.x() + 285, p.y() + 15, 225, 225);
        bild->setAttribute(Qt::WA_TransparentForMouseEvents);
      }
      connect(option, &VbOptionButton::Click, this, [this, klick, k] { (this->*klick)(k); });
      feld << option;
    }
  };
  // Example with spalten(8, 405): k 0–7 sit at x 120, y 300 + k·405; k 9 sits at x 3120, y 300 +
  // 1·405 = 705.
  const auto spalten = [](int proSpalte, int abstand, int x2 = 3120) {
    return [=](int k) {
      return QPoint(k < proSpalte ? 120 : x2, 300 + (k % proSpalte) * abstand);
    };
  };
  const auto farbsymbol = [](const QColor& farbe) {
    return [=](int k) { return Symbol(farbe, QString::number(k)); };
  };
  // Passed only where mitSymbol is false, so it is never asked for a picture.
  const auto keinSymbol = [](int) { return QPixmap(); };

  // Sixteen material boxes, eight per column, each numbered symbol showing its index.
  boxen(chkMatKat, kMatKat, 16, fraAuswahl[0], spalten(8, 405), true,
        [](int k) { return Symbol(QColor(255, 200, 120), QString::number(k)); }, &frmSpielesuche::chkMatKat_Click);
  boxen(chkGruKat, kGruKat, 9, fraAuswahl[1], spalten(9, 360), false, keinSymbol, &frmSpielesuche::chkGruKat_Click);
  // One column of nine, widened to 6300 twips for the long captions.
  for (VbCheckBox* box : chkGruKat) box->resize(twipsToPixels(6300), box->height());
  // Each symbol takes the colour of its Spieleart. optSpieleart_Click uses the same colour for the
  // list's background.
  optionen(optSpieleart, kSpieleart, fraAuswahl[2], spalten(8, 405), true,
           [](int k) { return Symbol(Spieleartfarben(k)->suchliste, QString()); }, &frmSpielesuche::optSpieleart_Click);
  // The forms' left column has the longer texts: it takes more room.
  boxen(chkForm, kForm, 10, fraAuswahl[3], spalten(5, 600, 3420), true, farbsymbol(QColor(150, 200, 150)),
        &frmSpielesuche::chkForm_Click);
  // Left-column boxes end 60 twips before the right column's x of 3420.
  for (int k = 0; k < 5; ++k) chkForm[k]->resize(twipsToPixels(3420 - 120 - 60), chkForm[k]->height());

  // Place and time side by side.
  auto* lblOrt = new QLabel(QStringLiteral("Ort"), fraAuswahl[4]);
  placeTwips(lblOrt, 150, 270, 1500, 195);
  auto* lblWannUndWo = new QLabel(QStringLiteral("wann und wo"), fraAuswahl[4]);
  placeTwips(lblWannUndWo, 3300, 270, 1500, 195);
  auto* lblSpielzeit = new QLabel(QStringLiteral(" Spielzeit (wann?)"), fraAuswahl[4]);
  placeTwips(lblSpielzeit, 4800, 270, 1650, 195);
  // Place and time stand side by side in columns 375 twips apart.
  boxen(chkOrt, kOrt, 8, fraAuswahl[4], [](int k) { return QPoint(150, 510 + k * 375); }, true,
        farbsymbol(QColor(150, 190, 230)), &frmSpielesuche::chkOrt_Click);
  boxen(chkWann, kWann, 6, fraAuswahl[4], [](int k) { return QPoint(3300, 510 + k * 375); }, true,
        farbsymbol(QColor(250, 230, 130)), &frmSpielesuche::chkWann_Click);

  boxen(chkCharacter, kCharacter, 9, fraAuswahl[5], spalten(5, 600), true, farbsymbol(QColor(230, 170, 200)),
        &frmSpielesuche::chkCharacter_Click);

  // Player count, participation and group size on one page. The group
  // size stands further from the participation than its two columns from
  // each other, so that each heading reads with its own group.
  constexpr int kGruppengroesse = 4400;
  const std::pair<const char*, QPoint> beschriftungen[] = {
      {"Spielerzahl", {150, 270}},
      {"Beteiligung der Spieler", {2100, 270}},
      {"Gruppengröße", {kGruppengroesse, 270}},
      {" Beteiligung ", {2100, 3300}},
      {" Gruppengröße", {kGruppengroesse, 3300}},
      {"Standard", {2100, 840}},
      {"noch möglich", {3150, 840}},
      {"gute Größe", {kGruppengroesse, 840}},
      {"noch möglich", {kGruppengroesse + 1050, 840}},
  };
  // Each label shrinks to its text, so the 2000-twip width does not cover its neighbours.
  for (const auto& [text, ort] : beschriftungen) {
    auto* l = new QLabel(Text(text), fraAuswahl[6]);
    placeTwips(l, ort.x(), ort.y(), 2000, 195);
    l->adjustSize();
  }
  // Element 0 on top; the even elements in the left ("Standard", "gute
  // Größe"), the odd ones in the right column ("noch möglich"), one row per
  // pair.
  const auto paare = [](int links) {
    return [=](int k) {
      if (k == 0) return QPoint(links, 525);
      // Example with links 2100: k 1 → (3150, 1155), k 2 → (2100, 1155); k 3 and 4 share the next
      // row at y 1530.
      const int reihe = (k + 1) / 2;
      return QPoint(k % 2 == 0 ? links : links + 1050, 780 + reihe * 375);
    };
  };
  optionen(optSpielerzahl, kSpielerzahl, fraAuswahl[6], [](int k) { return QPoint(150, 525 + k * 345); }, false,
           keinSymbol, &frmSpielesuche::optSpielerzahl_Click);
  boxen(chkBeteiligung, kBeteiligung, 9, fraAuswahl[6], paare(2100), false, keinSymbol,
        &frmSpielesuche::chkBeteiligung_Click);
  boxen(chkAnzahl, kAnzahl, 9, fraAuswahl[6], paare(kGruppengroesse), false, keinSymbol,
        &frmSpielesuche::chkAnzahl_Click);
  // 1020 twips, just under the 1050 between the columns, so the pairs don't overlap.
  for (auto* feld : {&chkBeteiligung, &chkAnzahl})
    for (VbCheckBox* box : *feld) box->resize(twipsToPixels(1020), box->height());
  for (VbOptionButton* option : optSpielerzahl) option->resize(twipsToPixels(1900), option->height());

  boxen(chkSpezial, kSpezial, 3, fraAuswahl[7], spalten(3, 450), true, farbsymbol(QColor(200, 200, 200)),
        &frmSpielesuche::chkSpezial_Click);

  // Info line and buttons.
  txtInfo = new VbTextBox(this);
  txtInfo->setObjectName(QStringLiteral("txtInfo"));
  txtInfo->setReadOnly(true);
  txtInfo->setFocusPolicy(Qt::NoFocus);
  txtInfo->setFrame(false);
  txtInfo->setAlignment(Qt::AlignCenter);
  txtInfo->setFont(schrift);
  txtInfo->setText(QStringLiteral("Auf die Liste der Spiele treffen alle ausgewählten Kriterien zu!"));
  txtInfo->setToolTip(QStringLiteral(" Info "));
  placeTwips(txtInfo, 3915, 4590, 6555, 195);
  cmdLeeren = new QPushButton(Knopfbild(true), QString(), this);
  cmdLeeren->setObjectName(QStringLiteral("cmdLeeren"));
  cmdLeeren->setIconSize(QSize(20, 20));
  cmdLeeren->setToolTip(QStringLiteral(" alle Suchoptionen zurücksetzen - es werden alle Spiele angezeigt "));
  placeTwips(cmdLeeren, 6225, 4950, 2130, 375);
  connect(cmdLeeren, &QPushButton::clicked, this, [this] { cmdLeeren_Click(); });
  cmdAbbruch = new QPushButton(Knopfbild(false), QString(), this);
  cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
  cmdAbbruch->setIconSize(QSize(20, 20));
  cmdAbbruch->setToolTip(QStringLiteral(" Spieleauswahl ausblenden "));
  placeTwips(cmdAbbruch, 8445, 4950, 2130, 375);
  connect(cmdAbbruch, &QPushButton::clicked, this, [this] { cmdAbbruch_Click(); });

  // Every caption whole in its control.
  for (QGroupBox* seite : fraAuswahl) Einpassen(seite->findChildren<QAbstractButton*>());
  Einpassen(txtInfo, txtInfo->text(), 4);
  // Each new text starts again from the window's font, so a shorter text gets back the full size.
  connect(txtInfo, &QLineEdit::textChanged, this, [this, schrift](const QString& text) {
    txtInfo->setFont(schrift);
    Einpassen(txtInfo, text, 4);
  });

  // Each state has one entry per box, all 0, because KlickGruppe indexes boxes and state by the
  // same index.
  for (Gruppenstand* stand : {&matKat_, &gruKat_, &form_, &ort_, &wann_, &character_, &beteiligung_, &anzahl_, &spezial_})
    stand->arrAuswahl.clear();
  matKat_.arrAuswahl.fill(0, chkMatKat.size());
  gruKat_.arrAuswahl.fill(0, chkGruKat.size());
  form_.arrAuswahl.fill(0, chkForm.size());
  ort_.arrAuswahl.fill(0, chkOrt.size());
  wann_.arrAuswahl.fill(0, chkWann.size());
  character_.arrAuswahl.fill(0, chkCharacter.size());
  beteiligung_.arrAuswahl.fill(0, chkBeteiligung.size());
  anzahl_.arrAuswahl.fill(0, chkAnzahl.size());
  spezial_.arrAuswahl.fill(0, chkSpezial.size());
}

// --- Window ---------------------------------------------------------------------------------

void frmSpielesuche::Form_Load() {
  // Height and position reset on load. Command button 17 is switched on for as long as the window
  // is open.
  resize(width(), twipsToPixels(5490));
  SetzenPositionTwips(this, 0, 0);
  Befehle::instanz().setzenKnopf(17, true);
  // The pages go back to their place below the tab strip.
  for (QGroupBox* seite : fraAuswahl) seite->move(twipsPoint(4020, 840));
  qsizetype anzahl = 0;
  // When ListenAlleSpiele reports failure, the title keeps its build-time caption.
  if (!ListenAlleSpiele(*this, QColor(247, 247, 247), &anzahl)) return;
  fraSpieleliste->setTitle(QStringLiteral("Spieleliste : %1 Spiele gefunden").arg(anzahl));
}

void frmSpielesuche::Form_Resize() {
  // The width is held by the window itself; the list grows with the
  // height.
  const double hoehe = pixelsToTwips(height()) + intRahmenHoehe;
  const double rahmen = hoehe - 675 - intRahmenY;
  // The list sits 585 twips shorter than its frame, so a smaller frame would leave it no height,
  // and nothing is resized. Example: frame 5325 → list 4740, the sizes at build time.
  if (rahmen <= 585) return;
  fraSpieleliste->resize(fraSpieleliste->width(), twipsToPixels(rahmen));
  lstSpiele->resize(lstSpiele->width(), twipsToPixels(rahmen - 585));
}

void frmSpielesuche::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// Switches off command button 17, which Form_Load switched on.
void frmSpielesuche::Form_Unload() { Befehle::instanz().setzenKnopf(17, false); }

void frmSpielesuche::closeEvent(QCloseEvent* event) {
  // Form_Unload and leaving the registry run once, however often the window is closed. The close
  // is always accepted.
  if (!entladen_) {
    entladen_ = true;
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}

void frmSpielesuche::cmdAbbruch_Click() {
  AbspielenSound(QStringLiteral("falscherWeg"));
  SchliessenFenster(this);
}

void frmSpielesuche::tabAuswahl_Click() {
  // The page is found by comparing captions. A caption that matches no page does nothing.
  const QString titel = tabAuswahl->tabText(tabAuswahl->currentIndex());
  for (int k = 0; k < 8; ++k)
    if (titel == Text(kSeiten[k].tab)) {
      AktivesTabb(k);
      return;
    }
}

void frmSpielesuche::cmdLeeren_Click() {
  // The flag is set before AufhebenKriterien runs.
  blnKriterienGeleert = true;
  AufhebenKriterien(*this);
}

// --- Criteria ---------------------------------------------------------------------------------

void frmSpielesuche::KlickGruppe(QList<VbCheckBox*>& box, Gruppenstand& stand, int Index) {
  // A call that comes while the flag is set, during the write-back loop below, only filters.
  if (stand.blnAktualisieren) {
    FilternSpieleliste(*this);
    return;
  }
  QList<int>& A = stand.arrAuswahl;
  // Example: checking "*" clears every other entry; unchecking it leaves them all 0. Checking box
  // 3 clears "*" and sets A[3] to 1.
  if (Index == 0) {
    if (box[0]->value() == 1) {
      A.fill(0);
      A[0] = 1;
    } else {
      A[0] = 0;
    }
  } else {
    A[0] = 0;
    A[Index] = box[Index]->value() == 1 ? 1 : 0;
  }
  stand.blnAktualisieren = true;
  // Writes the state back to every box, with the flag set so these writes are not taken as user
  // clicks.
  for (int k = 0; k < box.size(); ++k) box[k]->setValue(A[k] == 1 ? 1 : 0);
  stand.blnAktualisieren = false;
  // Filters once for the click itself.
  FilternSpieleliste(*this);
}

// Each group pairs its boxes with its own Gruppenstand.
void frmSpielesuche::chkMatKat_Click(int Index) { KlickGruppe(chkMatKat, matKat_, Index); }
void frmSpielesuche::chkGruKat_Click(int Index) { KlickGruppe(chkGruKat, gruKat_, Index); }
void frmSpielesuche::chkForm_Click(int Index) { KlickGruppe(chkForm, form_, Index); }
void frmSpielesuche::chkOrt_Click(int Index) { KlickGruppe(chkOrt, ort_, Index); }
void frmSpielesuche::chkWann_Click(int Index) { KlickGruppe(chkWann, wann_, Index); }
void frmSpielesuche::chkCharacter_Click(int Index) { KlickGruppe(chkCharacter, character_, Index); }
void frmSpielesuche::chkBeteiligung_Click(int Index) { KlickGruppe(chkBeteiligung, beteiligung_, Index); }
void frmSpielesuche::chkAnzahl_Click(int Index) { KlickGruppe(chkAnzahl, anzahl_, Index); }
void frmSpielesuche::chkSpezial_Click(int Index) { KlickGruppe(chkSpezial, spezial_, Index); }

void frmSpielesuche::optSpieleart_Click(int Index) {
  // Filtering comes first, so the title checked below shows the new result.
  FilternSpieleliste(*this);
  if (const Spieleartfarbe* farbe = Spieleartfarben(Index)) SetzenHintergrundfarbe(lstSpiele, farbe->suchliste);
  // When nothing is found, a red background replaces the Spieleart colour.
  if (fraSpieleliste->title() == QLatin1String("Spieleliste : kein Spiel gefunden"))
    SetzenHintergrundfarbe(lstSpiele, QColor(255, 127, 127));
}

void frmSpielesuche::optSpielerzahl_Click(int) { FilternSpieleliste(*this); }

// --- Opening a found game ------------------------------------------------------------------

void frmSpielesuche::lstSpiele_Click() { OeffnenGefundenesSpiel(false); }
void frmSpielesuche::lstSpiele_DblClick() { OeffnenGefundenesSpiel(true); }

void frmSpielesuche::OeffnenGefundenesSpiel(bool doppelklick) {
  // A changed card is not thrown away unasked: saved first, or let go; a
  // save that writes nothing opens nothing.
  if (!FragenSpeichernVorWechsel(QStringLiteral("Tumbolin wechseln"))) return;

  // The name shown in the error message; it stays ".tmb" when the error comes before the entry is
  // read.
  QString eintrag = QStringLiteral(".tmb");
  // tryRun gives the error number raised in the block, or 0 when the block runs through.
  const int fehler = tryRun([&] {
    const QListWidgetItem* gewaehlt = lstSpiele->currentItem();
    // With no current entry the text is empty.
    const Listendatei datei = DateiAusListeneintrag(gewaehlt ? gewaehlt->text() : QString(), strKarteikartenpfad);
    eintrag = datei.eintrag;
    // A missing file is raised as an error, so it ends in the message below.
    if (!PruefenDateiVorhanden(datei.pfad)) raiseError(err::FileNotFound);
    // Whether the designer was loaded before this call; a new one is always brought to the front.
    const bool neu = !FormIfLoaded<frmKarteikarte>();
    Integer fenster = 0;
    LadenMitDateinamen(fenster, datei.pfad, [&] {
      // A single pick with blnSpezialmeldungen set first shows the file name.
      if (!doppelklick && blnSpezialmeldungen) MsgBox(QStringLiteral("Dateiname : ") + strDateiname, vbOKOnly);
      OeffnenKarteikarte(fenster);
    });
    QWidget* designer = &Form<frmKarteikarte>();
    // A single pick shows the designer in its normal state; a double click leaves its state
    // unchanged.
    if (!doppelklick) SetzenNormal(designer);
    // An existing, visible designer is not brought to the front again.
    if (neu || !designer->isVisible()) ZeigenVorne(designer);
  });
  // Every error leads to the same message, whatever its number.
  if (!fehler) return;
  ZeigenMeldung(0, 4,
                QStringLiteral("Die Datei") + kCrLf + QStringLiteral("[ ") + eintrag + QStringLiteral(" ]") + kCrLf +
                    QStringLiteral("gibt es wahrscheinlich nicht!") + kCrLf + kCrLf +
                    QStringLiteral("(Die Datei ist möglicherweise nur in der Datenbank aufgeführt.)"),
                1, QStringLiteral("Dann muss ich doch mal nachsehen !"));
}
