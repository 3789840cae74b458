// Ordinary mouse and keyboard use changes only what the user chose: a
// second press on another control than the first is no double click there,
// the wheel turns only the list that has the focus, a click into a text box
// puts the caret where it lands, the focus passing through the player count
// runs none of its rules, Tab leaves the rule box, and the player count
// keeps what is typed. The input is queued as the window system queues it,
// in a process of the test's own (fenstersystem_eingabe.h).
#include "card/Dateinamen.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "fenstersystem_eingabe.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "games/frmSpieledateien.h"
#include "games/frmSpielesuche.h"
#include "meldung_helfer.h"
#include "platform/controls.h"
#include "platform/printsurface.h"
#include "test_blatt_helfer.h"
#include "test_datei_helfer.h"

#include <QListWidget>
#include <QSignalSpy>
#include <functional>

using dateitest::kZeitungsstaffel;
using fenstersystem::Klicken;
using fenstersystem::Taste;
using fenstersystem::Tippen;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;
using platform::VbComboBox;

namespace {

const QString kKorkenangeln = QStringLiteral("M 07 Korken/M 07-01 Korkenangeln.tmb");

struct Benutzereingabe : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    blnSound = blnSprache = blnSpezialmeldungen = blnMeldungenImmer = false;
    mdi->setWindowState(Qt::WindowNoState);
    mdi->resize(1400, 900);
    ASSERT_NO_FATAL_FAILURE(fenstersystem::ZeigenUndAktivieren(mdi));
  }
  void TearDown() override {
    Blattfixture::TearDown();
    strGewaehlteDatei.clear();
    blnAngedockt = false;
  }

  // The designer with a card opened through the open dialog.
  frmKarteikarte& Designer(const QString& karte) {
    antworten.then(karten(karte));
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen"));
    frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
    if (!d) throw std::runtime_error("no designer");
    ZeigenVorne(d);
    return *d;
  }

  // Moves the child window of `fenster` to the right of that of `nachbar`,
  // where it covers nothing of it.
  void Daneben(QWidget* fenster, QWidget* nachbar) {
    QWidget* rahmen = Fensterrahmen(fenster);
    rahmen->move(Fensterrahmen(nachbar)->geometry().right() + 1, 0);
    QCoreApplication::processEvents();
  }

  ScriptedAnswers antworten;
};

// A game list whose click loads a card into the designer and brings the
// designer forward: its window, the list, and the place of the entry of
// "M 14-03 Wer weiß es" in it.
struct Liste {
  QWidget* fenster = nullptr;
  QListWidget* liste = nullptr;
  QPoint eintrag;
};

QPoint Eintragsmitte(QListWidget* liste, const QString& anfang) {
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i)->text().trimmed().startsWith(anfang)) {
      liste->scrollToItem(liste->item(i));
      return liste->visualItemRect(liste->item(i)).center();
    }
  ADD_FAILURE() << "no entry " << anfang.toStdString();
  return {};
}

struct Spieleliste {
  const char* name;
  std::function<Liste()> oeffnen;
};

const Spieleliste kSpielelisten[] = {
    {"SearchWindow",
     [] {
       ZeigenSpielesuche();
       auto* f = FormIfLoaded<frmSpielesuche>();
       return Liste{f, f->lstSpiele, Eintragsmitte(f->lstSpiele, QStringLiteral("M 14-03"))};
     }},
    {"CardFileBrowser",
     [] {
       ZeigenSpieledateien();
       auto* b = FormIfLoaded<frmSpieledateien>();
       auto* ordner = b->dirVerzeichnisliste;
       for (int i = 0; i < ordner->listCount(); ++i)
         if (QFileInfo(ordner->list(i)).fileName() == QStringLiteral("M 14 sonstiges Material"))
           ordner->setCurrentRow(i);
       b->dirVerzeichnisliste_MouseUp();
       return Liste{b, b->filDateiliste, Eintragsmitte(b->filDateiliste, QStringLiteral("M 14-03"))};
     }},
};

void PrintTo(const Spieleliste& s, std::ostream* os) { *os << s.name; }

struct DoppelklickAufSpieleliste : Benutzereingabe, ::testing::WithParamInterface<Spieleliste> {};

}  // namespace

// A click on the entry loads the card and brings the designer forward with
// its rule box under the pointer; the second press there, 100 ms later, is
// a plain press on the rule box: the card keeps its rules and counts as
// unchanged.
TEST_P(DoppelklickAufSpieleliste, TheSecondPressOnTheDesignerIsAPlainPress) {
  if (!fenstersystem::ImEigenenProzess()) return;
  // Where a new designer shows its rule box: one opened and closed again
  // tells. In a main window that holds just the designer, a new one opens
  // in the top left corner.
  QPoint regeln;
  {
    frmKarteikarte& d = Designer(kZeitungsstaffel);
    QWidget* rahmen = Fensterrahmen(&d);
    regeln = d.txtSpielregel->viewport()->mapTo(rahmen, d.txtSpielregel->viewport()->rect().center());
    QWidget* flaeche = mdi->mdiArea()->viewport();
    mdi->resize(mdi->size() + rahmen->frameSize() - flaeche->size());
    SetzenGeaendert(false);
    d.SchliessenOhneFrage();
    ASSERT_TRUE(fenstersystem::AllesAngekommen());
    ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
  }
  const Liste l = GetParam().oeffnen();
  ASSERT_NE(l.liste, nullptr);
  QWidget* flaeche = mdi->mdiArea()->viewport();
  QWidget* rahmen = Fensterrahmen(l.fenster);
  rahmen->move(rahmen->pos() + regeln - l.liste->viewport()->mapTo(flaeche, l.eintrag));
  QCoreApplication::processEvents();

  ASSERT_NO_FATAL_FAILURE(fenstersystem::Doppelklicken(l.liste->viewport(), l.eintrag, [&](QPoint stelle) {
    auto* d = FormIfLoaded<frmKarteikarte>();
    ASSERT_NE(d, nullptr) << "the click opened the designer";
    ASSERT_EQ(mdi->childAt(stelle), d->txtSpielregel->viewport()) << "the rule box lies under the pointer";
  }));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());

  frmKarteikarte& d = *FormIfLoaded<frmKarteikarte>();
  EXPECT_EQ(d.txtTitel->text(), "Wer weiß es") << "the click loaded the card";
  EXPECT_TRUE(d.txtSpielregel->text().startsWith("Der Spielleiter bereitet Fragen")) << "the card's own rules";
  EXPECT_TRUE(d.txtSpielregel->textCursor().selectedText().isEmpty());
  EXPECT_FALSE(blnGeaendert);
  EXPECT_EQ(antworten.unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(, DoppelklickAufSpieleliste, ::testing::ValuesIn(kSpielelisten),
                         [](const ::testing::TestParamInfo<Spieleliste>& info) { return info.param.name; });

namespace {

// A list of games whose choice loads a card: how to open it, and the title
// of the card in the window that the choice loads into ("" without one).
struct Ladeliste {
  const char* name;
  std::function<Liste(Benutzereingabe&)> oeffnen;
  std::function<QString()> titel;
};

QString Designertitel() {
  auto* d = FormIfLoaded<frmKarteikarte>();
  return d ? d->txtTitel->text() : QString();
}

const Ladeliste kLadelisten[] = {
    {"SearchWindow", [](Benutzereingabe&) { return kSpielelisten[0].oeffnen(); }, Designertitel},
    {"CardFileBrowser", [](Benutzereingabe&) { return kSpielelisten[1].oeffnen(); }, Designertitel},
    {"Designer",
     [](Benutzereingabe& t) {
       frmKarteikarte& d = t.Designer(kZeitungsstaffel);
       SetzenGeaendert(false);
       d.cmdListe_Click();
       return Liste{&d, d.lstSpiele, Eintragsmitte(d.lstSpiele, QStringLiteral("M 14-03"))};
     },
     Designertitel},
    {"SheetWindow",
     [](Benutzereingabe&) {
       Karten::OeffnenVierKarteikarten();
       Blattfenster& blatt = Blattfixture::Fenster(1);
       ZeigenVorne(&blatt);
       return Liste{&blatt, blatt.lstSpiele, Eintragsmitte(blatt.lstSpiele, QStringLiteral("M 14-03"))};
     },
     [] { return Blattfixture::Fenster(1).txtTitel->text(); }},
};

void PrintTo(const Ladeliste& l, std::ostream* os) { *os << l.name; }

struct KnopfAufSpieleliste : Benutzereingabe, ::testing::WithParamInterface<Ladeliste> {};

}  // namespace

// The right and the middle button, clicked or double-clicked on an entry,
// select nothing and load no card; the left button loads it, and the arrow
// key then the next one.
TEST_P(KnopfAufSpieleliste, OnlyTheLeftButtonAndTheKeysChooseAnEntry) {
  if (!fenstersystem::ImEigenenProzess()) return;
  const Ladeliste& art = GetParam();
  const Liste l = art.oeffnen(*this);
  ASSERT_NE(l.liste, nullptr);
  const int zeile = l.liste->currentRow();
  const QString titel = art.titel();
  ASSERT_NE(titel, "Wer weiß es");
  for (Qt::MouseButton knopf : {Qt::RightButton, Qt::MiddleButton}) {
    ASSERT_NO_FATAL_FAILURE(Klicken(l.liste->viewport(), l.eintrag, knopf));
    ASSERT_NO_FATAL_FAILURE(fenstersystem::Doppelklicken(l.liste->viewport(), l.eintrag, {}, knopf));
    ASSERT_TRUE(fenstersystem::AllesAngekommen());
    EXPECT_EQ(l.liste->currentRow(), zeile) << "button " << knopf;
    EXPECT_TRUE(l.liste->selectedItems().isEmpty() || zeile >= 0) << "button " << knopf;
    EXPECT_EQ(art.titel(), titel) << "button " << knopf;
  }
  EXPECT_EQ(antworten.unexpected(), 0);

  ASSERT_NO_FATAL_FAILURE(Klicken(l.liste->viewport(), l.eintrag));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(art.titel(), "Wer weiß es");
  const int gewaehlt = l.liste->currentRow();
  ZeigenVorne(l.fenster);
  l.liste->setFocus(Qt::OtherFocusReason);
  Taste(mdi, Qt::Key_Down);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(l.liste->currentRow(), gewaehlt + 1);
  EXPECT_NE(art.titel(), "Wer weiß es") << "the next entry's card";
  EXPECT_FALSE(art.titel().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KnopfAufSpieleliste, ::testing::ValuesIn(kLadelisten),
                         [](const ::testing::TestParamInfo<Ladeliste>& info) { return info.param.name; });

// Both presses on one control: a double click, as before. The rule box
// takes the sample rules; a list entry opens its game; a notice's number
// closes the notice.
TEST_F(Benutzereingabe, TwoPressesOnOneControlAreADoubleClick) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kZeitungsstaffel);
  ASSERT_NO_FATAL_FAILURE(fenstersystem::Doppelklicken(d.txtSpielregel->viewport()));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.txtSpielregel->text(), Beispielspielregel());
  EXPECT_TRUE(blnGeaendert);
  SetzenGeaendert(false);

  // The search list beside the designer, where the card it loads does not
  // cover it.
  ZeigenSpielesuche();
  auto* suche = FormIfLoaded<frmSpielesuche>();
  const QPoint eintrag = Eintragsmitte(suche->lstSpiele, QStringLiteral("M 14-03"));
  Daneben(suche, &d);
  QSignalSpy doppelklicks(suche->lstSpiele, &QListWidget::itemDoubleClicked);
  ASSERT_NO_FATAL_FAILURE(fenstersystem::Doppelklicken(suche->lstSpiele->viewport(), eintrag));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(doppelklicks.count(), 1);
  EXPECT_EQ(d.txtTitel->text(), "Wer weiß es");

  // A notice closed by a double click on its number: nothing else closes it.
  antworten.showReal(QStringLiteral("frmMeldung"));
  const BeimZeigen<frmMeldung> doppelklick([](frmMeldung& meldung) { fenstersystem::Doppelklicken(meldung.lblNr); });
  ZeigenMeldung(0, 1, QStringLiteral("Eine Meldung"), 42, QStringLiteral("OK"));
  EXPECT_EQ(doppelklick.gezeigt, 1);
  EXPECT_EQ(FormIfLoaded<frmMeldung>(), nullptr) << "the notice closed";
}

// A wheel notch over each drop-down list of the designer that has not the
// focus changes no list and leaves the card unchanged; the list that has
// the focus turns.
TEST_F(Benutzereingabe, TheWheelTurnsOnlyTheListThatHasTheFocus) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kZeitungsstaffel);
  d.txtTitel->setFocus(Qt::OtherFocusReason);
  const auto stand = [&] {
    QStringList s;
    for (VbComboBox* c : d.findChildren<VbComboBox*>()) s << c->objectName() + QLatin1Char('=') + c->text();
    return s.join(QLatin1Char('\n')).toStdString();
  };
  const std::string vorher = stand();
  SetzenGeaendert(false);
  int gedreht = 0;
  for (VbComboBox* c : d.findChildren<VbComboBox*>()) {
    if (!c->isVisible() || !c->isEnabled()) continue;
    ASSERT_NO_FATAL_FAILURE(fenstersystem::Rad(c));
    ASSERT_TRUE(fenstersystem::AllesAngekommen());
    ++gedreht;
  }
  EXPECT_GE(gedreht, 15) << "the designer's lists";
  EXPECT_EQ(stand(), vorher);
  EXPECT_FALSE(blnGeaendert);
  EXPECT_EQ(QApplication::focusWidget(), d.txtTitel) << "the wheel gives no focus";

  d.cmbOrt1->setFocus(Qt::TabFocusReason);
  const int zeile = d.cmbOrt1->listIndex();
  fenstersystem::Rad(d.cmbOrt1);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.cmbOrt1->listIndex(), zeile + 1);
  EXPECT_TRUE(blnGeaendert);
}

// A click into the title or the rules puts the caret where it lands; the
// key typed next goes in there and replaces nothing. Tab into the title
// still selects it whole.
TEST_F(Benutzereingabe, AClickIntoATextBoxPlacesTheCaretAndSelectsNothing) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kZeitungsstaffel);
  d.cmdAbbrechen->setFocus(Qt::OtherFocusReason);
  const QString titel = d.txtTitel->text();
  const QString regeln = d.txtSpielregel->text();
  ASSERT_GT(regeln.size(), 40);

  // The program has handled each click before the user types.
  Klicken(d.txtSpielregel->viewport());
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  Taste(mdi, Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q"));
  Klicken(d.txtTitel);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  Taste(mdi, Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  const QString neueRegeln = d.txtSpielregel->text();
  EXPECT_EQ(neueRegeln.size(), regeln.size() + 1);
  EXPECT_EQ(QString(neueRegeln).remove(neueRegeln.indexOf(QLatin1Char('Q')), 1), regeln);
  const QString neuerTitel = d.txtTitel->text();
  EXPECT_EQ(neuerTitel.size(), titel.size() + 1) << neuerTitel.toStdString();
  EXPECT_EQ(QString(neuerTitel).remove(neuerTitel.indexOf(QLatin1Char('Q')), 1), titel);

  // Back into the title from the next field by the keyboard.
  Taste(mdi, Qt::Key_Tab);
  Taste(mdi, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  ASSERT_EQ(QApplication::focusWidget(), d.txtTitel);
  EXPECT_EQ(d.txtTitel->selectedText(), neuerTitel);
}

// Through the player count with Tab, typing nothing: its rules do not run,
// the group size stays, the card is unchanged; the same when the designer
// loses the focus to another window. What is typed into it stays as typed.
TEST_F(Benutzereingabe, ThePlayerCountChangesOnlyByTheUsersChoice) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kKorkenangeln);
  const QString gruppe = d.cmbAnzahl->text();
  ASSERT_EQ(gruppe, "--  11-20 Spieler");
  const QString spieler = d.cmbSpielerzahl->text();
  SetzenGeaendert(false);

  d.txtTitel->setFocus(Qt::OtherFocusReason);
  Taste(mdi, Qt::Key_Tab);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  ASSERT_EQ(QApplication::focusWidget(), d.cmbSpielerzahl);
  Taste(mdi, Qt::Key_Tab);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_NE(QApplication::focusWidget(), d.cmbSpielerzahl);
  EXPECT_EQ(d.cmbSpielerzahl->text(), spieler);
  EXPECT_EQ(d.cmbAnzahl->text(), gruppe);
  EXPECT_FALSE(blnGeaendert);

  // Into the player count, then a click on the title bar of the search
  // window beside the designer.
  ZeigenSpielesuche();
  auto* suche = FormIfLoaded<frmSpielesuche>();
  Daneben(suche, &d);
  ZeigenVorne(&d);
  d.cmbSpielerzahl->setFocus(Qt::TabFocusReason);
  Klicken(Fensterrahmen(suche), QPoint(60, 8));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.cmbAnzahl->text(), gruppe);
  EXPECT_FALSE(blnGeaendert);

  // Typed text stays as typed, with no row's text completed.
  d.cmbSpielerzahl->setFocus(Qt::TabFocusReason);
  d.cmbSpielerzahl->lineEdit()->selectAll();
  Tippen(mdi, QStringLiteral("ab 1"));
  Taste(mdi, Qt::Key_Tab);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.cmbSpielerzahl->text(), "ab 1");
}

// Tab leaves the rule box for the next field, and puts nothing into it.
TEST_F(Benutzereingabe, TabLeavesTheRuleBox) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kZeitungsstaffel);
  const QString regeln = d.txtSpielregel->text();
  Klicken(d.txtSpielregel->viewport());
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  Taste(mdi, Qt::Key_Tab);
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_NE(QApplication::focusWidget(), d.txtSpielregel);
  EXPECT_EQ(d.txtSpielregel->text(), regeln);
  EXPECT_FALSE(d.txtSpielregel->text().contains(QLatin1Char('\t')));
}

// What the user types into the player count is the card's count: the card
// counts as changed, prints it, saves it (with -1 for no row of the list)
// and shows it when opened again. Only a pick from the list runs the
// player-count rules.
TEST_F(Benutzereingabe, ATypedPlayerCountIsTheCardsCount) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kKorkenangeln);
  const QString gruppe = d.cmbAnzahl->text();
  ASSERT_EQ(gruppe, "--  11-20 Spieler");
  SetzenGeaendert(false);
  d.cmbSpielerzahl->setFocus(Qt::TabFocusReason);
  d.cmbSpielerzahl->lineEdit()->selectAll();
  Tippen(mdi, QStringLiteral("ab 12 Spieler"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(strSpielerzahl, "ab 12 Spieler");
  EXPECT_EQ(intSpielerzahl, -1);
  EXPECT_TRUE(blnGeaendert);
  EXPECT_EQ(d.cmbAnzahl->text(), gruppe) << "no rule ran";

  {
    platform::RecordingPrinter drucker;
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("drucken"));
    QStringList texte;
    for (const platform::PrintOp& op : drucker.ops()) texte << op.text;
    EXPECT_TRUE(texte.contains("ab 12 Spieler")) << texte.join(" | ").toStdString();
  }

  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  const QString datei = karten(kKorkenangeln);
  const Karteikartensatz gespeichert = dateitest::Gelesen(dateitest::Inhalt(datei));
  EXPECT_EQ(gespeichert.strSpielerzahl, "ab 12 Spieler");
  EXPECT_EQ(gespeichert.intSpielerzahl, -1);
  EXPECT_TRUE(dateitest::Inhalt(Exportdateiname(datei)).contains("Spielerzahl;-1\r\n"));
  EXPECT_FALSE(blnGeaendert);

  d.SchliessenOhneFrage();
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  frmKarteikarte& wieder = Designer(kKorkenangeln);
  EXPECT_EQ(wieder.cmbSpielerzahl->text(), "ab 12 Spieler");
  EXPECT_EQ(strSpielerzahl, "ab 12 Spieler");
  EXPECT_EQ(intSpielerzahl, -1);
  EXPECT_EQ(wieder.cmbAnzahl->text(), gruppe);
  EXPECT_FALSE(blnGeaendert) << "a card shown is unchanged";

  // A pick from the list after typing: the row, and its rules.
  wieder.cmbSpielerzahl->setFocus(Qt::TabFocusReason);
  wieder.cmbSpielerzahl->lineEdit()->selectAll();
  Tippen(mdi, QStringLiteral("viele"));
  for (int n = 0; n < 9 && wieder.cmbSpielerzahl->text() != "ab 6 Spieler"; ++n) {
    Taste(mdi, Qt::Key_Down);
    ASSERT_TRUE(fenstersystem::AllesAngekommen());
  }
  EXPECT_EQ(strSpielerzahl, "ab 6 Spieler");
  EXPECT_EQ(intSpielerzahl, 2);
  EXPECT_EQ(wieder.cmbAnzahl->text(), "+  ab 21 Spieler") << "the rule ran";
  EXPECT_EQ(QList<int>(arrAnzahl.begin() + 1, arrAnzahl.end()), (QList<int>{0, 0, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(antworten.unexpected(), 0);
}

// A double click in the rule box puts the sample rules in as an edit:
// Strg+Z brings the card's own rules back, Strg+Y the sample rules again,
// and the card's rules follow the box each time.
TEST_F(Benutzereingabe, StrgZUndoesTheSampleRules) {
  if (!fenstersystem::ImEigenenProzess()) return;
  frmKarteikarte& d = Designer(kZeitungsstaffel);
  const QString regeln = d.txtSpielregel->text();
  ASSERT_NE(regeln, Beispielspielregel());
  ASSERT_NO_FATAL_FAILURE(fenstersystem::Doppelklicken(d.txtSpielregel->viewport()));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  ASSERT_EQ(d.txtSpielregel->text(), Beispielspielregel());
  ASSERT_EQ(QApplication::focusWidget(), d.txtSpielregel);

  Taste(mdi, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.txtSpielregel->text(), regeln);
  EXPECT_EQ(strSpielregel, regeln);
  Taste(mdi, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.txtSpielregel->text(), Beispielspielregel());
  EXPECT_EQ(strSpielregel, Beispielspielregel());
  Taste(mdi, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  ASSERT_TRUE(fenstersystem::AllesAngekommen());
  EXPECT_EQ(d.txtSpielregel->text(), regeln);

  // Opening another card starts the box afresh: no undo brings the rules
  // of the card before into it.
  SetzenGeaendert(false);
  frmKarteikarte& neu = Designer(kKorkenangeln);
  ASSERT_EQ(&neu, &d);
  EXPECT_FALSE(d.txtSpielregel->document()->isUndoAvailable());
}
