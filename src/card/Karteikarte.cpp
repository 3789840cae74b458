/*
 * Holds the card windows' choice lists and the steps that fill, size and reset them, and finds the
 * five card windows by number. LeerenKarteikarte walks Ruecksetztabelle in order and runs each
 * step under ResumeNext, so a step that fails leaves the later ones to run. It ends by marking the
 * card unchanged. KartenfensterNr loads a window and insists on the card controls, while
 * GeladenesKartenfensterNr only reports a window already loaded. AuffrischenAuswahlkombis sets the
 * window's Auffrischen flag around re-running the pictogram lists' handlers and then restores its
 * earlier value.
 */
#include "card/Karteikarte.h"

#include "card/Auswahlregeln.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/frmKarteikarte.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/frmMDI.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>

using namespace platform;

namespace {

// The separator row between the groups of the Beteiligung and Anzahl lists.
const QString kTrenner = QStringLiteral("------------------------");

}  // namespace

const QStringList& Listeneintraege(Auswahlliste liste) {
  // Every list begins with an empty row, so the k-th entry sits at row k; some lists also end with
  // one. The lists are built on the first call and shared after that.
  static const QStringList gruKat = {
      QString(),
      QStringLiteral("1a   Alle tun das Gleiche - gleichzeitig"),
      QStringLiteral("1b   Alle tun das Gleiche - nacheinander"),
      QStringLiteral("  2   Einer oder mehrere der Gruppe gegenüber"),
      QStringLiteral("  3   Gruppen oder Paare im Wettstreit miteinander"),
      QStringLiteral("  4   Zwei oder mehrere Spieler im Wettkampf vor der Gruppe"),
      QStringLiteral("  5   Einer fordert Gegenspieler im Kreis"),
      QStringLiteral("  6   Einer gegen ihm unbekannten Partner"),
      QStringLiteral("  7   Einer oder zwei Eingeweihte dem Kreis gegenüber"),
  };
  // Rows 1 to 15 hold the same texts as Materialordner() 1 to 15. Row 0 here is empty, instead of
  // the folder for cards without material.
  static const QStringList materialkategorie = {
      QString(),
      QStringLiteral("M 01 Luftballons"),
      QStringLiteral("M 02 TT-Bälle+Tennisbälle"),
      QStringLiteral("M 03 Zeitungen"),
      QStringLiteral("M 04 Bierdeckel"),
      QStringLiteral("M 05 Würfel"),
      QStringLiteral("M 06 Kerzen+Streichhölzer"),
      QStringLiteral("M 07 Korken"),
      QStringLiteral("M 08 Knöpfe"),
      QStringLiteral("M 09 Murmeln"),
      QStringLiteral("M 10 Steine"),
      QStringLiteral("M 11 Stifte+Papier"),
      QStringLiteral("M 12 Zahlen+Buchstaben"),
      QStringLiteral("M 13 Stühle+Tische"),
      QStringLiteral("M 14 sonstiges Material"),
      QStringLiteral("M 15 ohne besonderes Material"),
      QString(),
  };
  static const QStringList spieleart = {
      QString(),
      QStringLiteral("1  Bewegungsspiele"),
      QStringLiteral("2  Geschicklichkeitsspiele"),
      QStringLiteral("3  Konzentrationsspiele"),
      QStringLiteral("4  Aufteilungs- und Kennenlernspiele"),
      QStringLiteral("5  Quizspiele"),
      QStringLiteral("6  Dorf- und Geländespiele"),
      QStringLiteral("7  sonstige Spiele"),
  };
  static const QStringList form = {
      QString(),
      QStringLiteral("Gruppenwettkampf"),
      QStringLiteral("Einzelwettkampf"),
      QStringLiteral("2 Gruppen gegenüber sitzend"),
      QStringLiteral("2 Grupen gegenüber stehend"),
      QStringLiteral("Kreisspiel sitzend"),
      QStringLiteral("Kreisspiel stehend"),
      QStringLiteral("einzelne Spieler vor anderen"),
      QStringLiteral("Spieler am Tisch sitzend"),
      QStringLiteral("keine besondere Form"),
      QString(),
  };
  static const QStringList ort = {
      QString(),
      QStringLiteral("Haus"),
      QStringLiteral("Dorf / Stadt"),
      QStringLiteral("Wald"),
      QStringLiteral("Wiese"),
      QStringLiteral("Wasser"),
      QStringLiteral("Schnee"),
      QStringLiteral("großer Raum"),
      QString(),
  };
  static const QStringList wann = {
      QString(),
      QStringLiteral("am hellen Tag"),
      QStringLiteral("Nachts"),
      QStringLiteral("im hellen Raum"),
      QStringLiteral("im dunklen Raum"),
      QStringLiteral("mit verbundenen Augen"),
      QString(),
  };
  static const QStringList character = {
      QString(),
      QStringLiteral("Staffelspiel"),
      QStringLiteral("Ausscheidungsspiel"),
      QStringLiteral("ruhig"),
      QStringLiteral("ansteigend"),
      QStringLiteral("lebhaft"),
      QStringLiteral("lustig"),
      QStringLiteral("laut"),
      QStringLiteral("spannend"),
      QString(),
  };
  static const QStringList spielerzahl = {
      QString(),
      QStringLiteral("ab 4 Spieler"),
      QStringLiteral("ab 6 Spieler"),
      QStringLiteral("ab 8 Spieler"),
      QStringLiteral("ab 8 Spieler  (ab 4 Spieler)"),
      QStringLiteral("ab 10 Spieler"),
      QStringLiteral("ab 20 Spieler"),
      QStringLiteral("bis 10 Spieler"),
      QStringLiteral("bis 20 Spieler"),
  };
  // Four groups of a "--" row and a "+" row sit at rows 1–2, 4–5, 7–8 and 10–11, with kTrenner at
  // rows 3, 6 and 9. Anzahl has the same shape.
  static const QStringList beteiligung = {
      QString(),
      QStringLiteral("--  alle Spieler"),
      QStringLiteral("+  alle Spieler"),
      kTrenner,
      QStringLiteral("--  viele Spieler"),
      QStringLiteral("+  viele Spieler"),
      kTrenner,
      QStringLiteral("--  wenige Spieler"),
      QStringLiteral("+  wenige Spieler"),
      kTrenner,
      QStringLiteral("--  einzelne Spieler"),
      QStringLiteral("+  einzelne Spieler"),
  };
  static const QStringList anzahl = {
      QString(),
      QStringLiteral("--   bis 5 Spieler"),
      QStringLiteral("+   bis 5 Spieler"),
      kTrenner,
      QStringLiteral("--   6-10 Spieler"),
      QStringLiteral("+   6-10 Spieler"),
      kTrenner,
      QStringLiteral("--  11-20 Spieler"),
      QStringLiteral("+  11-20 Spieler"),
      kTrenner,
      QStringLiteral("--  ab 21 Spieler"),
      QStringLiteral("+  ab 21 Spieler"),
  };
  static const QStringList spezial = {QString(), QStringLiteral("Spezial 1"), QStringLiteral("Spezial 2")};
  switch (liste) {
    case Auswahlliste::GruKat: return gruKat;
    case Auswahlliste::Materialkategorie: return materialkategorie;
    case Auswahlliste::Spieleart: return spieleart;
    case Auswahlliste::Form: return form;
    case Auswahlliste::Ort: return ort;
    case Auswahlliste::Wann: return wann;
    case Auswahlliste::Character: return character;
    case Auswahlliste::Spielerzahl: return spielerzahl;
    case Auswahlliste::Beteiligung: return beteiligung;
    case Auswahlliste::Anzahl: return anzahl;
    case Auswahlliste::Spezial: return spezial;
  }
  // Reached only by a value outside the enumeration, which gets the Spezial list.
  return spezial;
}

void AnfuegenZeilen(VbComboBox* cmb, const QStringList& zeilen) {
  // A missing box raises ObjectRequired. Rows are appended after those the box already holds, and
  // empty strings become empty rows.
  if (!cmb) raiseError(err::ObjectRequired);
  for (const QString& z : zeilen) cmb->addItem(z);
}

void FuellenSpielerzahl(Kartenfenster& frm) {
  SetzenListenhoehe(frm.cmbSpielerzahl, 10);
  // Clear empties the rows and the text of the box.
  {
    // The blocker keeps the box's change signals from firing while it is emptied, so no handler
    // reacts to the cleared choice.
    const QSignalBlocker sperre(frm.cmbSpielerzahl);
    frm.cmbSpielerzahl->clear();
    if (frm.cmbSpielerzahl->isEditable()) frm.cmbSpielerzahl->setEditText(QString());
  }
  AnfuegenZeilen(frm.cmbSpielerzahl, Listeneintraege(Auswahlliste::Spielerzahl));
}

void FuellenMaterialkategorie(Kartenfenster& frm) {
  // Unlike FuellenSpielerzahl, this does not empty the box first, so its rows are added to any it
  // already has.
  SetzenListenhoehe(frm.cmbMatKat, 16);
  AnfuegenZeilen(frm.cmbMatKat, Listeneintraege(Auswahlliste::Materialkategorie));
}

void SetzenListenbreite(QComboBox* cmb, std::optional<double> vBreite, std::optional<int> vSkala) {
  if (!cmb) raiseError(err::ObjectRequired);
  // The windows measure in twips.
  if (!vBreite || !vSkala) vSkala = vbTwips;
  const double proPixel = *vSkala == vbPixels ? 1.0 : double(TwipsPerPixelX());
  if (!vBreite) {
    const QFontMetrics fm(cmb->font());
    int breitester = 0;
    for (int i = 0; i < cmb->count(); ++i) breitester = std::max(breitester, fm.horizontalAdvance(cmb->itemText(i)));
    // The width is derived from the items: the widest text plus 10 pixels, plus 15 more when there
    // are more than 8 rows. Example: widest 120 pixels, 12 rows, 15 twips a pixel gives 1800 + 150
    // + 225 = 2175 twips, which is 145 pixels below.
    double breite = breitester * proPixel + 10 * proPixel;
    if (cmb->count() > 8) breite += 15 * proPixel;
    vBreite = breite;
  }
  // The width is rounded half to even, then kept as the box's "Listenbreite" property, which
  // Listenbreite reads back. It is also set as the least width of the box's drop-down list.
  const int pixel = static_cast<int>(roundHalfEven(*vBreite / proPixel));
  cmb->setProperty("Listenbreite", pixel);
  cmb->view()->setMinimumWidth(pixel);
}

// Returns 0 for a null box and for one whose width was never set, since an unset property converts
// to 0.
int Listenbreite(const QComboBox* cmb) { return cmb ? cmb->property("Listenbreite").toInt() : 0; }

const QList<Ruecksetzschritt>& Ruecksetztabelle() {
  // The colours are only read while the static table is built on the first call.
  const QColor gelb(255, 255, 191), blau(191, 191, 255), orange(255, 223, 191), gruen(191, 255, 191),
      rosa(255, 191, 191), lila(255, 191, 255), grau(223, 223, 223);
  // The steps are listed in the order LeerenKarteikarte runs them. A row of 0 picks a list's empty
  // first row, and -1 leaves the row alone. The colour and text are set on the control, and the
  // function at the end, where there is one, resets the module variable behind it. The entry
  // marked true stands for the ten option buttons, which are handled apart.
  static const QList<Ruecksetzschritt> tabelle = {
      {"cmbGruKat", &Kartenfenster::cmbGruKat, 0, gelb, QStringLiteral("gruppenpädagogische Kategorie"), {}},
      {"cmbMatKat", &Kartenfenster::cmbMatKat, 0, gelb, QStringLiteral("Material"), {}},
      {"cmbSpieleart", &Kartenfenster::cmbSpieleart, 0, gelb, QStringLiteral("Spieleart"), {}},
      {"cmbForm1", &Kartenfenster::cmbForm1, 0, blau, QStringLiteral("Form (1. Wahl)"), {}},
      {"cmbForm2", &Kartenfenster::cmbForm2, 0, blau, QStringLiteral("Form (2. Wahl)"), {}},
      {"txtTitel", &Kartenfenster::txtTitel, -1, gelb, QString(), [] { strTitel = QStringLiteral("Spiel ohne Namen"); }},
      {"cmbOrt1", &Kartenfenster::cmbOrt1, 0, orange, QStringLiteral("Ort (1. Wahl)"), {}},
      {"cmbOrt2", &Kartenfenster::cmbOrt2, 0, orange, QStringLiteral("Ort (2. Wahl)"), {}},
      {"cmbWann1", &Kartenfenster::cmbWann1, 0, gruen, QStringLiteral("Wann (1. Wahl)"), {}},
      {"cmbWann2", &Kartenfenster::cmbWann2, 0, gruen, QStringLiteral("Wann (2. Wahl)"), {}},
      {"cmbSpielerzahl", &Kartenfenster::cmbSpielerzahl, 0, gelb, QStringLiteral("Spieler"), {}},
      {"cmbCharacter1", &Kartenfenster::cmbCharacter1, 0, rosa, QStringLiteral("Spielcharacter (1. Wahl)"), {}},
      {"cmbMaterial", &Kartenfenster::cmbMaterial, -1, lila, QStringLiteral("Material"), [] { strMaterial = QStringLiteral("xxx"); }},
      {"cmbCharacter2", &Kartenfenster::cmbCharacter2, 0, rosa, QStringLiteral("Spielcharacter (2. Wahl)"), {}},
      {"txtNr", &Kartenfenster::txtNr, -1, grau, QStringLiteral("Nr."), [] { strSpielnummer = QStringLiteral("M 00-00"); }},
      {"txtSpielregel", &Kartenfenster::txtSpielregel, -1, grau, QString(), [] { strSpielregel.clear(); }},
      {"Optionen", {}, -1, QColor(), QString(), {}, true},
      {"cmbBeteiligung", &Kartenfenster::cmbBeteiligung, 0, rosa, QStringLiteral("Beteiligung"), {}},
      {"cmbAnzahl", &Kartenfenster::cmbAnzahl, 0, blau, QStringLiteral("Anzahl"), {}},
      {"cmbSpezial", &Kartenfenster::cmbSpezial, 0, gruen, QStringLiteral("Spezial"), {}},
  };
  return tabelle;
}

void LeerenKarteikarte() {
  ResumeNext weiter;
  frmKarteikarte* frm = nullptr;
  // frm stays null when loading the window fails inside weiter, and then nothing is reset.
  weiter([&] { frm = &Form<frmKarteikarte>(); });
  if (!frm) return;
  for (const Ruecksetzschritt& s : Ruecksetztabelle()) {
    if (s.optionen) {
      // Each option button is cleared in a step of its own, so a missing one does not stop the
      // rest.
      for (VbOptionButton* o : {frm->optA7, frm->optA6, frm->optA5, frm->optA4Hoch, frm->optA4Quer, frm->optA3Quer,
                                frm->optOben, frm->optBeide, frm->optUnten, frm->optVier})
        weiter([&] {
          if (!o) raiseError(err::ObjectRequired);
          o->setValue(false);
        });
      continue;
    }
    std::visit(
        [&](auto zeiger) {
          // s.feld holds a member pointer to one of the window's controls. The lambda is
          // instantiated for each control type, and a row is chosen only for combo boxes.
          auto* w = frm->*zeiger;
          using T = std::remove_pointer_t<decltype(w)>;
          if constexpr (std::is_same_v<T, VbComboBox>) {
            if (s.zeile >= 0) weiter([&] {
                if (!w) raiseError(err::ObjectRequired);
                w->setListIndex(s.zeile);
              });
          }
          // Colour and text follow for every kind of control, each as its own step.
          weiter([&] { SetzenHintergrundfarbe(w, s.farbe); });
          weiter([&] {
            if (!w) raiseError(err::ObjectRequired);
            w->setText(s.text);
          });
        },
        s.feld);
    // A step's follow-up runs after its control has been reset.
    if (s.danach) weiter(s.danach);
  }
  // This runs last, so the changes the reset made do not leave the card marked as changed.
  weiter([] { SetzenGeaendert(false); });
}

void EntfernenSchliessenbefehl(QWidget* fenster) {
  // Works on the window's frame; a window without one is left alone.
  QWidget* rahmen = Fensterrahmen(fenster);
  if (!rahmen) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen)) {
    if (QMenu* menu = sub->systemMenu()) {
      // A system menu entry counts as the close command if it has the standard close shortcut or
      // an English or German close text.
      for (QAction* a : menu->actions())
        if (a->shortcut() == QKeySequence(QKeySequence::Close) || a->text().contains(QLatin1String("Close")) ||
            a->text().contains(QLatin1String("Schließen")))
          menu->removeAction(a);
    }
  }
  // A sub-window draws the buttons of its title bar from its own hints,
  // and a close box wherever it has a system menu: without both hints the
  // close box is gone, minimizing and maximizing stay.
  rahmen->setWindowFlags((rahmen->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint) &
                         ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  // Records on the frame that its close box was taken away.
  rahmen->setProperty("OhneSchliessen", true);
}

void Karten::AnordnenVierKarteikarten() {
  frmMDI* mdi = FormIfLoaded<frmMDI>();
  // Without the main window, both the width and the status bar's top are 0. All positions here are
  // in twips.
  const double hauptBreite = mdi ? mdi->BreiteTwips() : 0;
  const double statusOben = mdi && mdi->statusBar() ? pixelsToTwips(mdi->statusBar()->y()) : 0;
  QWidget* k1 = &Form<frmKarteikarte1>();
  QWidget* k2 = &Form<frmKarteikarte2>();
  QWidget* k3 = &Form<frmKarteikarte3>();
  QWidget* k4 = &Form<frmKarteikarte4>();
  SetzenPositionTwips(k1, 0, 0);
  SetzenPositionTwips(k2, hauptBreite - intRahmenBreite - BreiteTwips(k2), 0);
  // The lower row's top is the status bar's top, less one frame's height and the fourth window's
  // height, moved down by 90 twips.
  const double unten = statusOben - intRahmenHoehe - HoeheTwips(k4) + 90;
  SetzenPositionTwips(k3, 0, unten);
  // k4 takes its x from k2's width, so k2 and k4 share one left edge.
  SetzenPositionTwips(k4, hauptBreite - intRahmenBreite - BreiteTwips(k2), unten);
  // Each call brings its window to the front, so k1 ends on top, then k2, then k3; k4 is not
  // raised.
  ZeigenVorne(k3);
  ZeigenVorne(k2);
  ZeigenVorne(k1);
}

// Numbers 0 to 4 name frmKarteikarte and frmKarteikarte1 to frmKarteikarte4; any other number
// raises SubscriptOutOfRange. Unlike FormIfLoaded, Form is used here, so the window is loaded
// where needed.
Kartenfenster& KartenfensterNr(int intFenster) {
  QWidget* fenster = nullptr;
  switch (intFenster) {
    case 0: fenster = &Form<frmKarteikarte>(); break;
    case 1: fenster = &Form<frmKarteikarte1>(); break;
    case 2: fenster = &Form<frmKarteikarte2>(); break;
    case 3: fenster = &Form<frmKarteikarte3>(); break;
    case 4: fenster = &Form<frmKarteikarte4>(); break;
    default: raiseError(err::SubscriptOutOfRange);
  }
  // A window without the card controls cannot show a card.
  auto* karte = dynamic_cast<Kartenfenster*>(fenster);
  if (!karte) raiseError(err::ObjectRequired);
  return *karte;
}

// Loads nothing. Returns null for a window that is not loaded and for any number outside 0 to 4.
Kartenfenster* GeladenesKartenfensterNr(int intFenster) {
  switch (intFenster) {
    case 0: return FormIfLoaded<frmKarteikarte>();
    case 1: return FormIfLoaded<frmKarteikarte1>();
    case 2: return FormIfLoaded<frmKarteikarte2>();
    case 3: return FormIfLoaded<frmKarteikarte3>();
    case 4: return FormIfLoaded<frmKarteikarte4>();
    default: return nullptr;
  }
}

void AusblendenSymbolbilder(int intFenster) {
  Kartenfenster& frm = KartenfensterNr(intFenster);
  // All mark pictures are hidden: 8 group categories, 15 material categories, four pairs each for
  // Beteiligung and Anzahl, and 2 Spezial. The list handlers are re-run after the first two kinds
  // are hidden and before the rest.
  for (int k = 1; k <= 8; ++k) Markenbild(frm.picGpKat, k)->hide();
  for (int k = 1; k <= 15; ++k) Markenbild(frm.picMatKat, k)->hide();
  AuffrischenAuswahlkombis(frm);
  for (int k = 1; k <= 4; ++k) {
    Markenbild(frm.picBeteiligung, k)->hide();
    Markenbild(frm.picBeteiligungHell, k)->hide();
  }
  for (int k = 1; k <= 4; ++k) {
    Markenbild(frm.picAnzahl, k)->hide();
    Markenbild(frm.picAnzahlHell, k)->hide();
  }
  for (int k = 1; k <= 2; ++k) Markenbild(frm.picSpezial, k)->hide();
}

void AuffrischenAuswahlkombis(Kartenfenster& frm) {
  // Each list's handler runs once on the row the card holds, as a pick of
  // it would: it draws the pictogram in the current colours and stores the
  // row. Meanwhile the handlers preset nothing, so that a new colour set
  // changes no choice of the card.
  const bool vorher = frm.Auffrischen;
  // The earlier value is restored afterwards rather than false, so a call made within another
  // refresh leaves that refresh's flag set.
  frm.Auffrischen = true;
  ResumeNext weiter;
  for (const Piktogrammliste& p : Piktogrammlisten())
    weiter([&] { WaehlenZeile(frm.*p.liste, *p.feld); });
  frm.Auffrischen = vorher;
}
