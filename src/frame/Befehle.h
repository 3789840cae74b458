#pragma once
// The commands of the main window as data, and the register of their
// states that every window switches by index.
//
// Indices, as the whole program counts them:
//  - toolbar tbrHaupttoolbar: buttons 1 to 35, separators counted (5, 8,
//    12, 15, 27, 29 and 32 are separators);
//  - menu items: mnuDatei from 1; mnuDrucken, mnuopt, mnuAnzeige,
//    mnuFenster and mnuAnleitung from 0; separators counted.
//
// Other windows switch the main window's commands through the register,
// without knowing its widgets, e.g. when the designer loads:
//
//   Befehle& b = Befehle::instanz();
//   b.setzenKnoepfe({4, 7, 9, 11, 16}, true);        // toolbar buttons on
//   b.setzenEintraege(Menue::Datei, {4, 7}, true);   // items of mnuDatei on
//   b.setzenEintrag(Menue::Drucken, 0, true);        // printer setup on
//   b.setzenKnopfbild(6, kBildSpeichernRot);         // the save button's changed look
//
// The register keeps the states also while no main window exists; the main
// window takes them over when it loads (its Load resets them to the start
// states of the tables below) and follows every later change. An index
// outside its toolbar or menu raises run-time error 9, as the original's
// control arrays did; switching a separator is allowed and changes nothing
// that can be seen.

#include <QList>
#include <QObject>
#include <QString>
#include <initializer_list>

// The maker's web address and the author's mail address, as the menus and
// tool tips show them.
extern const QString kHerstellerWebadresse;
extern const QString kAutorMailadresse;

// One button of the toolbar.
struct Werkzeugknopf {
  int index;           // 1 to 35
  QString schluessel;  // its Key; "" for a separator
  int bild;            // its image in the toolbar's image list (1 to 37); 0 for a separator
  QString tooltip;     // quoted with its blanks; "" for none
  bool aktiv;          // enabled at start
  bool versteckt;      // hidden whatever its state (takes no room)
  bool trenner() const { return schluessel.isEmpty(); }
};

// The 35 buttons in toolbar order.
const QList<Werkzeugknopf>& Werkzeugknoepfe();
inline constexpr int kAnzahlKnoepfe = 35;
inline constexpr int kAnzahlWerkzeugbilder = 37;
// Images of the save button (6): at rest, and while the card is changed.
inline constexpr int kBildSpeichernBlau = 5;
inline constexpr int kBildSpeichernRot = 6;

// The menu item arrays that other windows switch by index.
enum class Menue { Datei, Drucken, Optionen, Anzeige, Fenster, Anleitung };

struct Menueeintrag {
  int index;             // as the menu counts it
  QString beschriftung;  // "&" marks the access key; "-" for a separator
  bool aktiv;            // enabled at start
  bool trenner() const { return beschriftung == QLatin1String("-"); }
};

// The items of a menu in order, and its first index (1 for mnuDatei, else 0).
const QList<Menueeintrag>& Menueeintraege(Menue menue);
int ErsterIndex(Menue menue);
// The name of the item array: "mnuDatei", "mnuDrucken", "mnuopt", ...
QString Menuename(Menue menue);

// The captions of the menu bar, by position (0 "&Datei" to 5 "&Ende").
const QStringList& Menueleiste();

// The bitmaps in front of menu items: image k of the menu image list
// (from 1) before the item at `position` (separators counted, from 0) of
// the menu at `menue` in the menu bar (from 0).
struct Menuebildplatz {
  int bild;
  int menue;
  int position;
};
// The 27 rows in the order they are put.
const QList<Menuebildplatz>& Menuebilder();
inline constexpr int kAnzahlMenuebilder = 28;

// The states of the main window's commands.
class Befehle : public QObject {
  Q_OBJECT
 public:
  static Befehle& instanz();

  // Back to the start states of the tables.
  void zuruecksetzen();

  // Toolbar buttons, 1 to 35.
  bool knopfAktiv(int knopf) const;
  void setzenKnopf(int knopf, bool aktiv);
  void setzenKnoepfe(std::initializer_list<int> knoepfe, bool aktiv);
  // Hidden buttons (17, 18 and 26) stay hidden whatever their state.
  bool knopfSichtbar(int knopf) const;
  // The image a button shows (1 to 37).
  int knopfbild(int knopf) const;
  void setzenKnopfbild(int knopf, int bild);

  // Menu items, indexed as their menu counts them.
  bool eintragAktiv(Menue menue, int eintrag) const;
  void setzenEintrag(Menue menue, int eintrag, bool aktiv);
  void setzenEintraege(Menue menue, std::initializer_list<int> eintraege, bool aktiv);
  bool haken(Menue menue, int eintrag) const;
  void setzenHaken(Menue menue, int eintrag, bool an);

 signals:
  void knopfGeaendert(int knopf);
  void eintragGeaendert(Menue menue, int eintrag);

 private:
  Befehle();
  struct Knopfstand {
    bool aktiv;
    int bild;
  };
  struct Eintragsstand {
    bool aktiv;
    bool haken;
  };
  const Knopfstand& knopfstand(int knopf) const;
  const Eintragsstand& eintragsstand(Menue menue, int eintrag) const;
  QList<Knopfstand> knoepfe_;
  QList<QList<Eintragsstand>> menues_;
};

// Options of the options menu mnuopt (items 0 to 4): the flag of an item.
bool& Optionsflag(int eintrag);
// Start-up: items 1, 2 and 3 (backup, sound, speech) ticked and on, items
// 0 and 4 unticked and off. No option is stored between runs.
void SetzenStartoptionen();
// A click on item i of mnuopt: inverts its tick and sets its flag to the
// new tick; ticking speech (3) ticks sound (2) and switches it on as well.
// An index outside 0 to 4 does nothing.
void UmschaltenOption(int eintrag);
