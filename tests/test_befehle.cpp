// The main window's commands by index: toolbar and menus with their start
// states, switching them from outside, the options.
#include "hauptfenster_fixture.h"

#include "frame/Bilder.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/vberror.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {
// Brings an image to one 32-bit ARGB format, so that comparing two images with EXPECT_EQ does not
// hinge on the format each one was made in.
QImage argb(const QImage& bild) { return bild.convertToFormat(QImage::Format_ARGB32); }
// Renders the action's icon at 18 by 18 pixels and converts it, so it can be compared pixel for
// pixel with a converted Werkzeugbild.
QImage bildVon(QAction* a) { return argb(a->icon().pixmap(18, 18).toImage()); }
}  // namespace

// Checks each of the 35 toolbar slots, separators included, against the table: position, key,
// icon, start state and visibility. The tool tips follow after the loop.
TEST_F(MitHauptfenster, ToolbarButtonsByIndex) {
  // index, key, image, start enabled, hidden (separators: key "")
  const struct {
    // One-based number passed to knopf; the slot sits at position index - 1 in the toolbar's
    // action list.
    int index;
    // Expected objectName of the action; an empty key marks a separator.
    const char* key;
    // Number passed to Werkzeugbild to get the expected icon.
    int bild;
    // Whether the button is enabled right after the main window is built.
    bool aktiv;
    // A hidden row expects isVisible() to be false.
    bool versteckt;
  } knoepfe[] = {
      {1, "neu", 1, true, false},
      {2, "neu4", 36, true, false},
      {3, "oeffnen", 3, true, false},
      {4, "schliessen", 4, false, false},
      {5, "", 0, true, false},
      {6, "speichernblau", 5, false, false},
      {7, "speichernunter", 7, false, false},
      {8, "", 0, true, false},
      {9, "drucken", 8, false, false},
      {10, "drucken4", 37, false, false},
      {11, "layoutdruck", 10, false, false},
      {12, "", 0, true, false},
      {13, "spieleauswahl", 11, true, false},
      {14, "spieleliste", 12, true, false},
      {15, "", 0, true, false},
      {16, "karteikartezeigen", 13, false, false},
      {17, "spieleauswahlzeigen", 14, false, true},
      {18, "spielelistezeigen", 15, false, true},
      {19, "karte1", 16, false, false},
      {20, "karte2", 17, false, false},
      {21, "karte3", 18, false, false},
      {22, "karte4", 19, false, false},
      {23, "karte1vorne", 33, false, false},
      {24, "karte4vorne", 34, false, false},
      {25, "kartenanordnung", 30, false, false},
      {26, "anleitung1", 20, false, true},
      {27, "", 0, true, false},
      {28, "ende", 21, true, false},
      {29, "", 0, true, false},
      {30, "internet", 32, true, false},
      {31, "email", 31, true, false},
      {32, "", 0, true, false},
      {33, "programm", 28, true, false},
      {34, "layout", 29, true, false},
      {35, "autor", 27, true, false},
  };
  // The count must match the 35 table rows, so a button added without a row fails here instead of
  // going unchecked.
  ASSERT_EQ(Werkzeugknoepfe().size(), 35);
  // The toolbar's actions in display order, separators included, so indexOf gives the slot
  // position.
  const QList<QAction*> leiste = mdi->tbrHaupttoolbar()->actions();
  for (const auto& k : knoepfe) {
    // Tags every failure in this pass with the row's index.
    SCOPED_TRACE(k.index);
    QAction* a = mdi->knopf(k.index);
    // Stops at a missing action, because every check below dereferences it.
    ASSERT_NE(a, nullptr);
    // For example, row 5 is a separator and must sit at list position 4.
    EXPECT_EQ(leiste.indexOf(a), k.index - 1);  // toolbar order, separators counted
    EXPECT_EQ(a->isSeparator(), QString(k.key).isEmpty());
    // Separators have no key, state or icon to compare.
    if (a->isSeparator()) continue;
    EXPECT_EQ(a->objectName(), k.key);
    EXPECT_EQ(a->isEnabled(), k.aktiv);
    EXPECT_EQ(a->isVisible(), !k.versteckt);
    EXPECT_EQ(bildVon(a), argb(Werkzeugbild(k.bild)));
  }
  // Tool tips with their blanks; buttons 1 and 34 have none.
  EXPECT_EQ(mdi->knopf(23)->toolTip(), " Reihenfolge der Tumbolinkarten 1-4  ");
  EXPECT_EQ(mdi->knopf(18)->toolTip(), " zur Spieleauswahl wecheln ");
  EXPECT_EQ(mdi->knopf(13)->toolTip(), " Spiel aus »Datenbank« suchen ");
  // The expected tip is built from the same constant, so the constant and the tip text change
  // together.
  EXPECT_EQ(mdi->knopf(30)->toolTip(), " Internetseite [" + kHerstellerWebadresse + "] aufrufen ");
  EXPECT_EQ(mdi->knopf(31)->toolTip(), " eMail an den Programmierer [" + kAutorMailadresse + "] schreiben ");
  EXPECT_EQ(mdi->knopf(1)->toolTip(), "");
  EXPECT_EQ(mdi->knopf(34)->toolTip(), "");
}

// Checks menu items by menu and index: their text, their start state, and that Befehle reports the
// same enabled state as the QAction.
TEST_F(MitHauptfenster, MenuItemsByIndex) {
  const struct {
    // Selects the menu; indices are counted per menu.
    Menue menue;
    // Separators take up an index too.
    int index;
    const char* text;
    bool aktiv;
  } eintraege[] = {
      {Menue::Datei, 1, "&Neu", true},
      {Menue::Datei, 3, "&Öffnen", true},
      {Menue::Datei, 4, "&Schließen", false},
      {Menue::Datei, 6, "&Speichern", false},
      {Menue::Datei, 7, "Speichern &unter", false},
      {Menue::Datei, 9, "&Drucken", true},
      {Menue::Datei, 11, "Tumbolinprogramm beenden", true},
      {Menue::Drucken, 0, "Druckerauswahl und -einrichtung", false},
      {Menue::Drucken, 1, "&aktuelle Tumbolinkarte", false},
      {Menue::Drucken, 2, "4 verschiedene Tumbolinkarten", false},
      {Menue::Drucken, 3, "&leere Tumbolinkarte", false},
      {Menue::Optionen, 0, "Meldungen &immer anzeigen", true},
      {Menue::Optionen, 4, "Spezialmeldungen zeigen", true},
      {Menue::Anzeige, 0, "&Spiel suchen", true},
      {Menue::Anzeige, 1, "Spielaus&wahl", true},
      {Menue::Fenster, 0, "&Untereinander", true},
      {Menue::Fenster, 3, "&Symboleanordnen", true},
      {Menue::Fenster, 8, "Fenster alle schließen", true},
      {Menue::Fenster, 10, "Fenster 1 vorne - Fenster 4 hinten", false},
      {Menue::Fenster, 11, "Fenster 4 vorne - Fenster 1 hinten", false},
      {Menue::Fenster, 12, "4 Fenster anordnen", false},
      {Menue::Anleitung, 0, "Anleitung Tumbolinkartenprogramm", true},
      {Menue::Anleitung, 1, "Anleitung Tumbolinkartenlayout", true},
  };
  // Each row is checked against both the widget and the state that Befehle keeps.
  for (const auto& e : eintraege) {
    // Indices repeat across menus, so the trace names the menu as well.
    SCOPED_TRACE(Menuename(e.menue).toStdString() + " " + std::to_string(e.index));
    QAction* a = mdi->eintrag(e.menue, e.index);
    ASSERT_NE(a, nullptr);
    // The literals hold umlauts and ß, so they are decoded from UTF-8 before comparing.
    EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
    EXPECT_EQ(a->isEnabled(), e.aktiv);
    // Befehle's recorded state must agree with the action, or later switching would start from a
    // wrong value.
    EXPECT_EQ(Befehle::instanz().eintragAktiv(e.menue, e.index), e.aktiv);
  }
  // Separators are counted.
  for (int i : {5, 8, 10}) EXPECT_TRUE(mdi->eintrag(Menue::Datei, i)->isSeparator());
  for (int i : {4, 9}) EXPECT_TRUE(mdi->eintrag(Menue::Fenster, i)->isSeparator());
  // Index bases: mnuDatei from 1, the others from 0.
  EXPECT_EQ(mdi->eintrag(Menue::Datei, 0), nullptr);
  // Datei runs from 1 to 11. Asking for 0 or 12 yields nullptr here, while setzenEintrag raises
  // error 9 for such an index.
  EXPECT_EQ(mdi->eintrag(Menue::Datei, 12), nullptr);
  // Fenster runs from 0 to 12, so 13 is past its end.
  EXPECT_EQ(mdi->eintrag(Menue::Fenster, 13), nullptr);
  // The menu bar and the help menu's single items.
  QStringList titel;
  // The menu bar's six top-level menus, taken by position 0 to 5.
  for (int i = 0; i < 6; ++i) titel << mdi->menue(i)->title();
  EXPECT_EQ(titel, (QStringList{"&Datei", "&Optionen", "&Anzeige", "&Fenster", "&?", "&Ende"}));
  QStringList hilfe;
  // Separators are written as "-", so the expected list shows where they fall.
  for (QAction* a : mdi->menue(4)->actions()) hilfe << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(hilfe, (QStringList{"Anleitung Tumbolinkartenprogramm", "Anleitung Tumbolinkartenlayout", "-",
                                "Programmautor", "-", kHerstellerWebadresse + " (Homepage)",
                                kAutorMailadresse + " (eMail)"}));
  // The Ende menu's first item carries the same text as its title.
  EXPECT_EQ(mdi->menue(5)->actions().value(0)->text(), "&Ende");
}

// Other windows switch commands through the Befehle singleton. This test checks the enabled
// states, the save button's image, hidden buttons, out-of-range indices, and the reset that a new
// main window brings.
TEST_F(MitHauptfenster, OtherWindowsSwitchCommandsByIndex) {
  Befehle& b = Befehle::instanz();
  // What the designer's Load switches on.
  b.setzenKnoepfe({4, 6, 7, 9, 11, 16}, true);
  b.setzenEintraege(Menue::Datei, {4, 6, 7}, true);
  // Item 2 is left out on purpose; the check after the loops shows that only the listed indices
  // change.
  b.setzenEintraege(Menue::Drucken, {0, 1, 3}, true);
  for (int k : {4, 6, 7, 9, 11, 16}) EXPECT_TRUE(mdi->knopf(k)->isEnabled()) << k;
  for (int i : {4, 6, 7}) EXPECT_TRUE(mdi->eintrag(Menue::Datei, i)->isEnabled()) << i;
  for (int i : {0, 1, 3}) EXPECT_TRUE(mdi->eintrag(Menue::Drucken, i)->isEnabled()) << i;
  EXPECT_FALSE(mdi->eintrag(Menue::Drucken, 2)->isEnabled());
  // The save button's changed look and back.
  b.setzenKnopfbild(6, kBildSpeichernRot);
  EXPECT_EQ(bildVon(mdi->knopf(6)), argb(Werkzeugbild(6)));
  b.setzenKnopfbild(6, kBildSpeichernBlau);
  EXPECT_EQ(bildVon(mdi->knopf(6)), argb(Werkzeugbild(5)));
  // Hidden buttons stay hidden when switched on.
  b.setzenKnoepfe({17, 18, 26}, true);
  for (int k : {17, 18, 26}) {
    // Befehle records the button as enabled, while the widget stays invisible.
    EXPECT_TRUE(b.knopfAktiv(k));
    EXPECT_FALSE(mdi->knopf(k)->isVisible());
  }
  // The four-card sheet's window items.
  b.setzenEintraege(Menue::Fenster, {10, 11, 12}, true);
  EXPECT_TRUE(mdi->eintrag(Menue::Fenster, 12)->isEnabled());
  // Index 5 is a separator. Switching it raises no error.
  b.setzenKnopf(5, false);  // a separator: allowed, nothing to see
  // Indices outside the arrays are run-time error 9.
  for (auto tun : std::initializer_list<std::function<void()>>{
           [&] { b.setzenKnopf(0, true); }, [&] { b.setzenKnopf(36, true); },
           [&] { b.setzenEintrag(Menue::Datei, 0, true); }, [&] { b.setzenEintrag(Menue::Drucken, 4, true); },
           [&] { b.setzenKnopfbild(6, 38); }}) {
    try {
      tun();
      // Reached only when the call returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
      EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
  }
  // A main window that loads anew starts from the start states.
  delete mdi;
  // Button 16 was switched on earlier. The singleton still reports it after its window is gone.
  EXPECT_TRUE(b.knopfAktiv(16));  // the states outlive the window
  mdi = new frmMDI;
  // Building the window again resets Befehle to the start states, so both button 16 and Datei item
  // 4 are off.
  EXPECT_FALSE(mdi->knopf(16)->isEnabled());
  EXPECT_FALSE(b.eintragAktiv(Menue::Datei, 4));
}

TEST_F(MitHauptfenster, DisabledAndHiddenButtonsCannotBeChosen) {
  // Records any question asked; it must stay empty, showing that nothing reacted.
  ScriptedAnswers antworten;
  // The QToolButton that shows action 16 in the toolbar.
  auto* knopf = qobject_cast<QToolButton*>(mdi->tbrHaupttoolbar()->widgetForAction(mdi->knopf(16)));
  ASSERT_NE(knopf, nullptr);
  EXPECT_FALSE(knopf->isEnabled());
  mdi->knopf(16)->trigger();  // a disabled action does not fire
  EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty());
  // "Neu" differs from the key "neu" only in case and matches no button.
  mdi->tbrHaupttoolbar_ButtonClick("Neu");  // keys compare exactly; an unknown one does nothing
  EXPECT_TRUE(antworten.asked().isEmpty());
}

TEST_F(MitHauptfenster, OptionTicksAndFlags) {
  // Builds one digit per option item 0 to 4, checking on the way that the tick, Optionsflag and
  // Befehle::haken agree.
  auto stand = [&] {
    QString s;
    for (int i = 0; i <= 4; ++i) {
      const bool haken = mdi->eintrag(Menue::Optionen, i)->isChecked();
      EXPECT_EQ(haken, Optionsflag(i)) << "item " << i;
      EXPECT_EQ(haken, Befehle::instanz().haken(Menue::Optionen, i)) << "item " << i;
      s += haken ? '1' : '0';
    }
    return s;
  };
  // Items 0 Meldungen immer, 1 BackUp, 2 Sound, 3 Sprache, 4 Spezialmeldungen.
  EXPECT_EQ(stand(), "01110");
  const struct {
    int klick;
    const char* danach;
  } schritte[] = {
      {4, "01111"},  // special notices on
      {4, "01110"},
      {2, "01010"},  // sound off: speech stays on
      {3, "01000"},  // speech off: sound stays off
      {3, "01110"},  // speech on ticks sound too
      {3, "01100"},  // speech off leaves sound on
      {0, "11100"},
      {1, "10100"},
      {5, "10100"},  // not an item: nothing
  };
  for (const auto& s : schritte) {
    // Item 5 does not exist, so eintrag gives nullptr; the click handler is then called directly
    // and must change nothing.
    if (QAction* a = mdi->eintrag(Menue::Optionen, s.klick))
      a->trigger();  // through the menu, as a click does
    else
      mdi->mnuopt_Click(static_cast<Integer>(s.klick));
    EXPECT_EQ(stand(), s.danach) << "after item " << s.klick;
  }
  // The last state, "10100", has item 3 (speech) clear and item 2 (sound) ticked.
  EXPECT_FALSE(blnSprache);
  EXPECT_TRUE(blnSound);
}

TEST_F(MitHauptfenster, MailCommandsOpenTheMailLink) {
  // Collects the URLs that are asked to open instead of opening them.
  RecordingUrlOpener geoeffnet;
  mdi->tbrHaupttoolbar_ButtonClick("email");
  mdi->mnueMail_Click();
  ASSERT_EQ(geoeffnet.opened.size(), 2);
  // The toolbar button and the menu item must produce the very same link.
  EXPECT_EQ(geoeffnet.opened[0], geoeffnet.opened[1]);
  EXPECT_EQ(geoeffnet.opened[0].scheme(), "mailto");
  // A mailto link whose subject names Tumbolin.
  EXPECT_TRUE(geoeffnet.opened[0].toString().contains("subject=Tumbolin"));
}
