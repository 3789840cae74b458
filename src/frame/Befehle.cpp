/*
 * Holds the main window's command tables and their switchable state. The toolbar buttons, the
 * entries of each menu, the menu bar titles and the menu picture places are static lists, built
 * once on first use. Befehle, a single shared instance, copies the enabled flag and picture of
 * each button and the enabled flag and tick of each entry from those lists, and emits
 * knopfGeaendert or eintragGeaendert whenever one of them changes. The option functions at the end
 * keep the ticks of the options menu and the matching global flags in step.
 */
#include "frame/Befehle.h"

#include "platform/vberror.h"
#include "shared/Variablen.h"

const QString kHerstellerWebadresse = QStringLiteral("www.tumbolin-designer.example");
const QString kAutorMailadresse = QStringLiteral("autor@tumbolin-designer.example");

// Built on the first call only; the lambda runs once and every later call returns the same list.
const QList<Werkzeugknopf>& Werkzeugknoepfe() {
  static const QList<Werkzeugknopf> knoepfe = [] {
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    // Separators are plain entries with no name, picture or tip, so they take up a button number
    // like any other entry.
    const Werkzeugknopf trenner{0, {}, 0, {}, true, false};
    QList<Werkzeugknopf> k = {
        {1, "neu", 1, {}, true, false},
        {2, "neu4", 36, t(" 4 fertige Karteikarten zum drucken laden "), true, false},
        {3, "oeffnen", 3, t(" vorhandene Karteikarte laden "), true, false},
        {4, "schliessen", 4, t(" Karteikartenfenster schließen "), false, false},
        trenner,
        {6, "speichernblau", kBildSpeichernBlau, t(" Karteikarte speichern "), false, false},
        {7, "speichernunter", 7, t(" Karteikarte unter einem anderen Namen speichern "), false, false},
        trenner,
        {9, "drucken", 8, t(" aktuelle Karteikarte drucken "), false, false},
        {10, "drucken4", 37, t(" 4 aktuelle Karteikarten drucken "), false, false},
        {11, "layoutdruck", 10, t(" leere Karteikarte(n) drucken "), false, false},
        trenner,
        {13, "spieleauswahl", 11, t(" Spiel aus »Datenbank« suchen "), true, false},
        {14, "spieleliste", 12, t(" Spielauswahl "), true, false},
        trenner,
        {16, "karteikartezeigen", 13, t(" zur Tumbolinkarte wechseln "), false, false},
        {17, "spieleauswahlzeigen", 14, t(" zur Spielesuche wechseln "), false, true},
        {18, "spielelistezeigen", 15, t(" zur Spieleauswahl wecheln "), false, true},
        {19, "karte1", 16, t(" zur Tumbolinkarte 1 wechseln "), false, false},
        {20, "karte2", 17, t(" zur Tumbolinkarte 2 wechseln "), false, false},
        {21, "karte3", 18, t(" zur Tumbolinkarte 3 wechseln "), false, false},
        {22, "karte4", 19, t(" zur Tumbolinkarte 4 wechseln "), false, false},
        {23, "karte1vorne", 33, t(" Reihenfolge der Tumbolinkarten 1-4  "), false, false},
        {24, "karte4vorne", 34, t(" Reihenfolge der Tumbolinkarten 4-1 "), false, false},
        {25, "kartenanordnung", 30, t(" 4 Tumbolinkarten anordnen "), false, false},
        {26, "anleitung1", 20, t(" zur Anleitung wechseln "), false, true},
        trenner,
        {28, "ende", 21, t(" Programm beenden "), true, false},
        trenner,
        {30, "internet", 32, t(" Internetseite [") + kHerstellerWebadresse + t("] aufrufen "), true, false},
        {31, "email", 31, t(" eMail an den Programmierer [") + kAutorMailadresse + t("] schreiben "), true, false},
        trenner,
        {33, "programm", 28, t(" Anleitung zur Karteikartengestaltung "), true, false},
        {34, "layout", 29, {}, true, false},
        {35, "autor", 27, t(" Programmautor und Fandoraboxnentwickler "), true, false},
    };
    // Every entry, separators too, gets its position plus one as its index, so button k is always
    // element k-1; knopfstand and knopfSichtbar rely on this.
    for (int i = 0; i < k.size(); ++i) k[i].index = i + 1;
    return k;
  }();
  return knoepfe;
}

// The file menu numbers its entries from 1 and all other menus from 0, as ErsterIndex states;
// entries are looked up by these numbers, not by position.
const QList<Menueeintrag>& Menueeintraege(Menue menue) {
  auto t = [](const char* s) { return QString::fromUtf8(s); };
  static const QList<Menueeintrag> datei = {
      {1, t("&Neu"), true},
      {2, t("Neu 4 Karten"), true},
      {3, t("&Öffnen"), true},
      {4, t("&Schließen"), false},
      {5, t("-"), true},
      {6, t("&Speichern"), false},
      {7, t("Speichern &unter"), false},
      {8, t("-"), true},
      {9, t("&Drucken"), true},
      {10, t("-"), true},
      {11, t("Tumbolinprogramm beenden"), true},
  };
  static const QList<Menueeintrag> drucken = {
      {0, t("Druckerauswahl und -einrichtung"), false},
      {1, t("&aktuelle Tumbolinkarte"), false},
      {2, t("4 verschiedene Tumbolinkarten"), false},
      {3, t("&leere Tumbolinkarte"), false},
  };
  static const QList<Menueeintrag> optionen = {
      {0, t("Meldungen &immer anzeigen"), true},
      {1, t("Speichern mit &BackUp"), true},
      {2, t("S&ound"), true},
      {3, t("S&prache"), true},
      {4, t("Spezialmeldungen zeigen"), true},
  };
  static const QList<Menueeintrag> anzeige = {
      {0, t("&Spiel suchen"), true},
      {1, t("Spielaus&wahl"), true},
  };
  static const QList<Menueeintrag> fenster = {
      {0, t("&Untereinander"), true},
      {1, t("&Nebeneinander"), true},
      {2, t("&Überlappend"), true},
      {3, t("&Symboleanordnen"), true},
      {4, t("-"), true},
      {5, t("Fenster alle auf Symbolgröße"), true},
      {6, t("Symbole alle auf Fenstergröße"), true},
      {7, t("Fenster alle auf maximale Größe"), true},
      {8, t("Fenster alle schließen"), true},
      {9, t("-"), true},
      {10, t("Fenster 1 vorne - Fenster 4 hinten"), false},
      {11, t("Fenster 4 vorne - Fenster 1 hinten"), false},
      {12, t("4 Fenster anordnen"), false},
  };
  static const QList<Menueeintrag> anleitung = {
      {0, t("Anleitung Tumbolinkartenprogramm"), true},
      {1, t("Anleitung Tumbolinkartenlayout"), true},
  };
  switch (menue) {
    case Menue::Datei: return datei;
    case Menue::Drucken: return drucken;
    case Menue::Optionen: return optionen;
    case Menue::Anzeige: return anzeige;
    case Menue::Fenster: return fenster;
    case Menue::Anleitung: break;
  }
  // Reached for Menue::Anleitung and for any value outside the switch, so the call always returns
  // a list.
  return anleitung;
}

int ErsterIndex(Menue menue) { return menue == Menue::Datei ? 1 : 0; }

QString Menuename(Menue menue) {
  switch (menue) {
    case Menue::Datei: return QStringLiteral("mnuDatei");
    case Menue::Drucken: return QStringLiteral("mnuDrucken");
    case Menue::Optionen: return QStringLiteral("mnuopt");
    case Menue::Anzeige: return QStringLiteral("mnuAnzeige");
    case Menue::Fenster: return QStringLiteral("mnuFenster");
    case Menue::Anleitung: break;
  }
  return QStringLiteral("mnuAnleitung");
}

const QStringList& Menueleiste() {
  static const QStringList leiste = {QStringLiteral("&Datei"),   QStringLiteral("&Optionen"),
                                     QStringLiteral("&Anzeige"), QStringLiteral("&Fenster"),
                                     QStringLiteral("&?"),       QStringLiteral("&Ende")};
  return leiste;
}

const QList<Menuebildplatz>& Menuebilder() {
  static const QList<Menuebildplatz> bilder = {
      {1, 0, 0},   {2, 0, 1},   {3, 0, 2},   {4, 0, 3},   {5, 0, 5},   {6, 0, 6},   {7, 0, 8},
      {24, 0, 10}, {9, 2, 0},   {10, 2, 1},  {11, 3, 0},  {12, 3, 1},  {13, 3, 2},  {14, 3, 3},
      {15, 3, 5},  {16, 3, 6},  {17, 3, 7},  {18, 3, 8},  {19, 3, 10}, {20, 3, 11}, {21, 3, 12},
      {22, 4, 0},  {23, 4, 1},  {24, 4, 3},  {25, 4, 5},  {26, 4, 6},  {27, 5, 0},
  };
  return bilder;
}

// ---------------------------------------------------------------------------

static constexpr Menue kAlleMenues[] = {Menue::Datei,   Menue::Drucken, Menue::Optionen,
                                        Menue::Anzeige, Menue::Fenster, Menue::Anleitung};

// Emitted from the constructor, the change signals reach no receiver, since nothing can connect
// before the instance exists.
Befehle::Befehle() { zuruecksetzen(); }

Befehle& Befehle::instanz() {
  static Befehle befehle;
  return befehle;
}

// Rebuilds all state from the static tables, which undoes every change made by the setters, then
// announces every button and entry so that views redraw them all.
void Befehle::zuruecksetzen() {
  knoepfe_.clear();
  for (const Werkzeugknopf& k : Werkzeugknoepfe()) knoepfe_.append({k.aktiv, k.bild});
  menues_.clear();
  // menues_ is later indexed by the enum's integer value, so this order has to match the order of
  // the Menue values.
  for (Menue m : kAlleMenues) {
    QList<Eintragsstand> eintraege;
    for (const Menueeintrag& e : Menueeintraege(m)) eintraege.append({e.aktiv, false});
    menues_.append(eintraege);
  }
  for (int k = 1; k <= kAnzahlKnoepfe; ++k) emit knopfGeaendert(k);
  for (Menue m : kAlleMenues)
    for (const Menueeintrag& e : Menueeintraege(m)) emit eintragGeaendert(m, e.index);
}

// Buttons are numbered from 1; number 0 or one past the list raises SubscriptOutOfRange instead of
// returning a state.
const Befehle::Knopfstand& Befehle::knopfstand(int knopf) const {
  if (knopf < 1 || knopf > knoepfe_.size()) platform::raiseError(platform::err::SubscriptOutOfRange);
  return knoepfe_[knopf - 1];
}

const Befehle::Eintragsstand& Befehle::eintragsstand(Menue menue, int eintrag) const {
  const QList<Eintragsstand>& liste = menues_[static_cast<int>(menue)];
  // Turns the menu's own numbering into a list position: Datei entry 1 and Optionen entry 0 both
  // become element 0.
  const int i = eintrag - ErsterIndex(menue);
  if (i < 0 || i >= liste.size()) platform::raiseError(platform::err::SubscriptOutOfRange);
  return liste[i];
}

bool Befehle::knopfAktiv(int knopf) const { return knopfstand(knopf).aktiv; }

void Befehle::setzenKnopf(int knopf, bool aktiv) {
  // The const getter is reused for its bounds check; the state it returns lives in knoepfe_, which
  // this non-const method may change.
  Knopfstand& s = const_cast<Knopfstand&>(knopfstand(knopf));
  // A signal is emitted only for a real change, so setting the current value again causes no
  // redraw.
  if (s.aktiv == aktiv) return;
  s.aktiv = aktiv;
  emit knopfGeaendert(knopf);
}

void Befehle::setzenKnoepfe(std::initializer_list<int> knoepfe, bool aktiv) {
  for (int k : knoepfe) setzenKnopf(k, aktiv);
}

bool Befehle::knopfSichtbar(int knopf) const {
  // Called only for its bounds check, so an unknown button raises an error before the static table
  // is read.
  knopfstand(knopf);
  return !Werkzeugknoepfe()[knopf - 1].versteckt;
}

int Befehle::knopfbild(int knopf) const { return knopfstand(knopf).bild; }

void Befehle::setzenKnopfbild(int knopf, int bild) {
  Knopfstand& s = const_cast<Knopfstand&>(knopfstand(knopf));
  // The button number is checked first, then the picture number; an invalid picture leaves the
  // state untouched.
  if (bild < 1 || bild > kAnzahlWerkzeugbilder) platform::raiseError(platform::err::SubscriptOutOfRange);
  if (s.bild == bild) return;
  s.bild = bild;
  emit knopfGeaendert(knopf);
}

bool Befehle::eintragAktiv(Menue menue, int eintrag) const { return eintragsstand(menue, eintrag).aktiv; }

void Befehle::setzenEintrag(Menue menue, int eintrag, bool aktiv) {
  Eintragsstand& s = const_cast<Eintragsstand&>(eintragsstand(menue, eintrag));
  if (s.aktiv == aktiv) return;
  s.aktiv = aktiv;
  emit eintragGeaendert(menue, eintrag);
}

void Befehle::setzenEintraege(Menue menue, std::initializer_list<int> eintraege, bool aktiv) {
  for (int e : eintraege) setzenEintrag(menue, e, aktiv);
}

bool Befehle::haken(Menue menue, int eintrag) const { return eintragsstand(menue, eintrag).haken; }

// Ticks are kept beside the enabled flag and start cleared in zuruecksetzen; like the setters
// above, this emits only on a change.
void Befehle::setzenHaken(Menue menue, int eintrag, bool an) {
  Eintragsstand& s = const_cast<Eintragsstand&>(eintragsstand(menue, eintrag));
  if (s.haken == an) return;
  s.haken = an;
  emit eintragGeaendert(menue, eintrag);
}

// ---------------------------------------------------------------------------

bool& Optionsflag(int eintrag) {
  // Maps the options menu entries 0 to 4 onto their global flags, handing back a reference so that
  // callers can set the flag directly.
  switch (eintrag) {
    case 0: return blnMeldungenImmer;
    case 1: return blnBackUp;
    case 2: return blnSound;
    case 3: return blnSprache;
    case 4: return blnSpezialmeldungen;
  }
  // Any other entry number raises SubscriptOutOfRange.
  platform::raiseError(platform::err::SubscriptOutOfRange);
}

void SetzenStartoptionen() {
  Befehle& b = Befehle::instanz();
  // Entries 1 to 3 start ticked and entries 0 and 4 start cleared; each tick and its flag are set
  // together so that they agree from the start.
  for (int i = 0; i <= 4; ++i) {
    const bool an = i >= 1 && i <= 3;
    b.setzenHaken(Menue::Optionen, i, an);
    Optionsflag(i) = an;
  }
}

void UmschaltenOption(int eintrag) {
  // Unknown entries are ignored without an error, unlike in Optionsflag.
  if (eintrag < 0 || eintrag > 4) return;
  Befehle& b = Befehle::instanz();
  // The new value comes from the menu tick, not from the global flag; the two agree because every
  // path here changes both.
  const bool an = !b.haken(Menue::Optionen, eintrag);
  b.setzenHaken(Menue::Optionen, eintrag, an);
  Optionsflag(eintrag) = an;
  // Switching entry 3 on also ticks entry 2 and sets blnSound; switching entry 3 off leaves entry
  // 2 as it is.
  if (eintrag == 3 && an) {
    b.setzenHaken(Menue::Optionen, 2, true);
    blnSound = true;
  }
}
