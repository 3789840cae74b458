// The search window on a copy of the sample card folder: opening and
// closing, the page switch, the criteria search group by group, the rule
// that keeps box 0 and the other boxes of a group apart, the colours of the
// result list, the reset, and opening a found game in the designer.
#include "card/Datei.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "games/Spieleauswahl.h"
#include "games/frmSpielesuche.h"
#include "hauptfenster_fixture.h"
#include "platform/controls.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "test_datei_helfer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

using dateitest::Kartenordner;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;
using platform::VbCheckBox;
using platform::VbOptionButton;

namespace {

// The list backgrounds the tests compare with: kGrau after an ordinary search, kRot when nothing
// is found, kHellgruen after a reset.
const QColor kGrau(247, 247, 247);
const QColor kRot(255, 127, 127);
const QColor kHellgruen(191, 255, 191);

// Each test runs on its own copy of the card folder (Kartenordner), and the card and flag globals
// are cleared before and after it, so what one test leaves cannot change another's questions or
// listing.
struct Suche : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    Karte = {};
    blnGeaendert = blnLaden = blnSpezialmeldungen = blnMeldungenImmer = false;
    // The reset test expects this flag to be false again once the searches of the reset have run.
    blnKriterienGeleert = false;
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    strKarteikartenname.clear();
    strTxtDateiname.clear();
    blnGeaendert = blnLaden = blnOhnePruefung = false;
  }

  // Throws when no search window is loaded, so a test that expects one stops at once instead of
  // dereferencing null.
  frmSpielesuche& Oeffnen() {
    ZeigenSpielesuche();
    auto* f = FormIfLoaded<frmSpielesuche>();
    if (!f) throw std::runtime_error("no search window");
    return *f;
  }

  static QStringList Eintraege(const frmSpielesuche& f) {
    QStringList liste;
    for (int i = 0; i < f.lstSpiele->count(); ++i) liste << f.lstSpiele->item(i)->text();
    return liste;
  }
  // The numbers of the listed games.
  static QStringList Nummern(const frmSpielesuche& f) {
    QStringList liste;
    for (const QString& e : Eintraege(f)) liste << e.section(QStringLiteral("  :  "), 0, 0);
    return liste;
  }
  // The info line in its counted form; without any criterion the window shows the shorter line
  // without brackets.
  static QString Zaehltext(int n) {
    return QStringLiteral("Auf die Liste der Spiele treffen alle  [ %1 ]  ausgewählten Kriterien zu!").arg(n);
  }
  // Collects value() of each box in order: 1 for a ticked box, 0 for an unticked one.
  static QList<int> Angehakt(const QList<VbCheckBox*>& boxen) {
    QList<int> werte;
    for (const VbCheckBox* b : boxen) werte << b->value();
    return werte;
  }

  Kartenordner karten;
  ScriptedAnswers antworten;
};

// --- The window ---------------------------------------------------------------------------

TEST_F(Suche, OpeningListsEveryGameTrimmedAndClosingForgetsEverything) {
  frmSpielesuche& f = Oeffnen();
  EXPECT_TRUE(Befehle::instanz().knopfAktiv(17));
  const QStringList alle = Eintraege(f);
  // The sample database lists 28 games, from M 01-01 to M 15-03, with "  :  " between number and
  // title.
  ASSERT_EQ(alle.size(), 28);
  EXPECT_EQ(alle.first(), "M 01-01  :  Luftballontanz");
  EXPECT_EQ(alle.last(), "M 15-03  :  Wer ist der Täter");
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste : 28 Spiele gefunden");
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kGrau);
  EXPECT_EQ(f.txtInfo->text(), "Auf die Liste der Spiele treffen alle ausgewählten Kriterien zu!");
  EXPECT_FALSE(FormIfLoaded<frmKarteikarte>()) << "listing opens no game";

  // A ticked box and another page in front are set before closing, so the reopened window can show
  // that neither of them is kept.
  f.chkOrt[3]->click();
  f.tabAuswahl->setCurrentIndex(4);
  f.cmdAbbruch->click();
  EXPECT_FALSE(FormIfLoaded<frmSpielesuche>());
  EXPECT_FALSE(Befehle::instanz().knopfAktiv(17));

  frmSpielesuche& neu = Oeffnen();
  // All eight place boxes are unticked and page 0 is in front again.
  EXPECT_EQ(Angehakt(neu.chkOrt), QList<int>(8, 0));
  EXPECT_TRUE(neu.fraAuswahl[0]->isVisibleTo(&neu));
  EXPECT_FALSE(neu.fraAuswahl[4]->isVisibleTo(&neu));
  EXPECT_EQ(Eintraege(neu).size(), 28);
}

TEST_F(Suche, TabsShowTheirPageAlone) {
  frmSpielesuche& f = Oeffnen();
  ASSERT_EQ(f.tabAuswahl->count(), 8);
  // The pages are visited out of order, and after each change only the current page's frame may be
  // visible.
  for (int seite : {4, 6, 1, 0}) {
    f.tabAuswahl->setCurrentIndex(seite);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f.fraAuswahl[k]->isVisibleTo(&f), k == seite) << seite << " " << k;
  }
  // Page 4 holds the place and time boxes; page 6 holds participation, number of players and group
  // size.
  f.tabAuswahl->setCurrentIndex(4);
  EXPECT_TRUE(f.chkOrt[1]->isVisibleTo(&f));
  EXPECT_TRUE(f.chkWann[1]->isVisibleTo(&f));
  f.tabAuswahl->setCurrentIndex(6);
  EXPECT_TRUE(f.chkBeteiligung[8]->isVisibleTo(&f));
  EXPECT_TRUE(f.optSpielerzahl[7]->isVisibleTo(&f));
  EXPECT_TRUE(f.chkAnzahl[8]->isVisibleTo(&f));
}

TEST_F(Suche, AllEightTabsAreInViewInRowsAboveThePages) {
  using platform::twipsRect;
  frmSpielesuche& f = Oeffnen();
  Registerleiste* tabs = f.tabAuswahl;
  // The strip's rectangle in twips, converted to pixels by twipsRect; every tab rectangle must lie
  // inside it.
  const QRect strip = twipsRect(3900, 180, 6795, 5265);
  EXPECT_EQ(tabs->pos(), strip.topLeft());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(f.fraAuswahl[k]->geometry(), twipsRect(4020, 840, 6555, 3660)) << k;
  EXPECT_EQ(f.txtInfo->geometry(), twipsRect(3915, 4590, 6555, 195));
  // For each tab, moved into form coordinates: inside the strip, ending no lower than the top of
  // the pages, at least 13 pixels wider than its caption to leave room for its picture, and
  // overlapping no earlier tab.
  auto pruefen = [&] {
    QList<QRect> belegt;
    for (int i = 0; i < tabs->count(); ++i) {
      SCOPED_TRACE(tabs->tabText(i).toStdString());
      const QRect r = tabs->tabRect(i).translated(tabs->pos());
      EXPECT_TRUE(strip.contains(r)) << "in view";
      EXPECT_LE(r.bottom(), f.fraAuswahl[0]->y()) << "above the pages";
      EXPECT_GE(r.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 13) << "caption and picture fit";
      for (const QRect& b : belegt) EXPECT_FALSE(b.intersects(r));
      belegt << r;
    }
  };
  ASSERT_EQ(tabs->count(), 8);
  // At this width the eight tabs need at least two rows.
  EXPECT_GE(tabs->rows(), 2);
  pruefen();

  // A click on a tab shows its page; its row moves next to the pages.
  const int form = 3;
  ASSERT_EQ(tabs->tabText(form), "Form");
  // After the click the chosen tab's row lies next to the pages, so its bottom is rowsHeight() -
  // 1.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form).center());
  EXPECT_TRUE(f.fraAuswahl[form]->isVisibleTo(&f));
  EXPECT_EQ(tabs->tabRect(form).bottom(), tabs->rowsHeight() - 1);
  pruefen();
  // The right arrow moves on to tab 4, and the layout is checked again after the rows have moved.
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_TRUE(f.fraAuswahl[form + 1]->isVisibleTo(&f));
  pruefen();
}

// A click on a tab shows the page of the tab that lay under the pointer,
// once, from whichever page was in front: the rows move with the choice.
TEST_F(Suche, AClickOnAnyTabFromAnyPageShowsThatTabsPage) {
  frmSpielesuche& f = Oeffnen();
  Registerleiste* tabs = f.tabAuswahl;
  ASSERT_EQ(tabs->count(), 8);
  ASSERT_GE(tabs->rows(), 2);
  // Each click must raise currentChanged exactly once, or not at all when the tab is already
  // current.
  QSignalSpy gewechselt(tabs, &Registerleiste::currentChanged);
  for (int von = 0; von < 8; ++von) {
    for (int nach = 0; nach < 8; ++nach) {
      SCOPED_TRACE(tabs->tabText(von).toStdString() + " -> " + tabs->tabText(nach).toStdString());
      tabs->setCurrentIndex(von);
      gewechselt.clear();
      // The target rectangle is read only after setCurrentIndex(von), since the rows move with
      // each choice and the tab may lie elsewhere.
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(nach).center());
      EXPECT_EQ(tabs->currentIndex(), nach);
      for (int k = 0; k < 8; ++k) EXPECT_EQ(f.fraAuswahl[k]->isVisibleTo(&f), k == nach) << k;
      EXPECT_EQ(gewechselt.size(), von == nach ? 0 : 1);
    }
  }
}

// Every text of the window shows whole: it fits its control, the control
// lies inside its frame, and no text runs into another control.
TEST_F(Suche, EveryCaptionFitsItsControlAndRunsIntoNoOther) {
  frmSpielesuche& f = Oeffnen();
  EXPECT_FALSE(Eintraege(f).isEmpty());
  // One ticked box gives the info line its count, its longest form, so that text is measured as
  // well.
  f.chkMatKat[2]->setValue(1);  // the info line with its count
  ASSERT_EQ(f.txtInfo->text(), Zaehltext(1));

  // braucht is the size hint for buttons and labels, the title width plus 16 for group boxes and
  // the text width plus 4 for line edits.
  struct Text {
    QWidget* w;
    QString text;
    int braucht;  // pixels the text takes, with the control's own parts
  };
  QList<Text> texte;
  for (QWidget* w : f.findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      texte << Text{w, b->text(), b->sizeHint().width()};
    } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      texte << Text{w, l->text(), l->sizeHint().width()};
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      texte << Text{w, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 16};
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
      texte << Text{w, e->text(), e->fontMetrics().horizontalAdvance(e->text()) + 4};
    }
  }
  // With fewer than 100 texts the scan would have found too little to prove anything.
  ASSERT_GE(texte.size(), 100);
  for (const Text& t : texte) {
    SCOPED_TRACE(t.w->objectName().toStdString() + " \"" + t.text.toStdString() + "\"");
    EXPECT_LE(t.braucht, t.w->width()) << "the text fits its control";
    EXPECT_TRUE(t.w->parentWidget()->rect().contains(t.w->geometry())) << "inside its frame";
    for (const Text& andere : texte) {
      if (andere.w == t.w || andere.w->parentWidget() != t.w->parentWidget()) continue;
      const auto seite = [&](QWidget* w) { return f.fraAuswahl.contains(qobject_cast<QGroupBox*>(w)); };
      // The eight pages share one place and only one shows at a time, so two pages are not
      // compared with each other.
      if (seite(andere.w) && seite(t.w)) continue;  // one page shows at a time
      EXPECT_FALSE(t.w->geometry().intersects(andere.w->geometry()))
          << "runs into " << andere.w->objectName().toStdString() << " \"" << andere.text.toStdString() << "\"";
    }
  }
}

TEST_F(Suche, APageThatDoesNotExistIsReportedAndLeavesThePagesHidden) {
  frmSpielesuche& f = Oeffnen();
  // Pages run from 0 to 7; page 8 is reported in one frmMeldung box and all pages stay hidden. The
  // string "3" is taken as page 3.
  AktivesTabb(8);
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
  EXPECT_TRUE(antworten.asked()[0].text.startsWith("SPIELEAUSWAHL : AktivesTabb")) << antworten.asked()[0].text.toStdString();
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(f.fraAuswahl[k]->isVisibleTo(&f)) << k;
  AktivesTabb(QStringLiteral("3"));
  EXPECT_TRUE(f.fraAuswahl[3]->isVisibleTo(&f));
}

TEST_F(Suche, TheWidthStaysAndTheListGrowsWithTheHeight) {
  zeigenNormal();
  frmSpielesuche& f = Oeffnen();
  QCoreApplication::processEvents();
  const QSize vorher = f.size();
  const int liste = f.lstSpiele->height();
  // Loaded with a width of 10740 twips and raised to the least height of 5505 twips.
  EXPECT_EQ(vorher.width(), platform::twipsToPixels(10740));
  EXPECT_EQ(vorher.height(), platform::twipsToPixels(5505)) << "the loaded height is raised to the least one";
  // Dragging the frame as the user does.
  QWidget* rahmen = Fensterrahmen(&f);
  const QSize rahmenVorher = rahmen->size();
  // A resize of the frame like a drag: the width is taken back, the list grows by exactly the
  // window's gain in height, and the frame stays 585 twips taller than the list.
  rahmen->resize(rahmenVorher.width() + 80, rahmenVorher.height() + 150);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.width(), vorher.width());
  EXPECT_EQ(f.lstSpiele->height(), liste + f.height() - vorher.height());
  EXPECT_GT(f.lstSpiele->height(), liste);
  EXPECT_EQ(f.fraSpieleliste->height() - f.lstSpiele->height(), platform::twipsToPixels(585));
  // A height of 100 lies below the least height, so the window goes back to its loaded height.
  rahmen->resize(rahmenVorher.width(), 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.height(), vorher.height());
}

TEST_F(Suche, MissingDatabaseLeavesTheListEmptyWithItsNotice) {
  // Without the database the list stays empty, its title has no count, and every later search
  // reports the missing file again.
  QFile::remove(karten(QStringLiteral("Daten/Spieledatenbank.TXT")));
  frmSpielesuche& f = Oeffnen();
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
  EXPECT_TRUE(antworten.asked()[0].text.startsWith("Die Datei  [ Spieledatenbank.TXT ]  im Verzeichnis \r\n[ "));
  EXPECT_EQ(f.lstSpiele->count(), 0);
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste (gefundene Spiele)");

  f.chkOrt[1]->click();
  EXPECT_EQ(antworten.asked().size(), 2) << "every search says so again";
  EXPECT_EQ(f.txtInfo->text(), "Auf die Liste der Spiele treffen alle ausgewählten Kriterien zu!");
}

// --- The search ------------------------------------------------------------------------------

struct Kriterienfall {
  const char* name;
  // Exactly one of boxen and optionen is set, as a pointer to a member list of frmSpielesuche;
  // index is the control clicked, nummern the expected game numbers in list order.
  QList<VbCheckBox*> frmSpielesuche::*boxen;
  QList<VbOptionButton*> frmSpielesuche::*optionen;
  int index;
  QStringList nummern;
};

TEST_F(Suche, EachGroupNarrowsByItsColumn) {
  const Kriterienfall faelle[] = {
      {"material", &frmSpielesuche::chkMatKat, nullptr, 3, {"M 03-01", "M 03-02"}},
      {"category", &frmSpielesuche::chkGruKat, nullptr, 8, {"M 15-03"}},
      {"kind", nullptr, &frmSpielesuche::optSpieleart, 4, {"M 11-03", "M 15-02"}},
      {"form", &frmSpielesuche::chkForm, nullptr, 4, {"M 12-01"}},
      {"place", &frmSpielesuche::chkOrt, nullptr, 2, {"M 11-01"}},
      {"time", &frmSpielesuche::chkWann, nullptr, 5, {"M 11-03", "M 14-02"}},
      {"character", &frmSpielesuche::chkCharacter, nullptr, 1, {"M 03-01", "M 06-01"}},
      {"players", nullptr, &frmSpielesuche::optSpielerzahl, 4, {"M 05-02"}},
      {"participation", &frmSpielesuche::chkBeteiligung, nullptr, 8, {"M 04-01"}},
      {"group size", &frmSpielesuche::chkAnzahl, nullptr, 8, {"M 11-01", "M 14-04"}},
      {"special", &frmSpielesuche::chkSpezial, nullptr, 2, {"M 07-01", "M 11-01", "M 14-03", "M 14-04"}},
  };
  for (const Kriterienfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    frmSpielesuche& f = Oeffnen();
    // The member pointer is applied to a newly opened window, so each case starts with no
    // criterion.
    if (fall.boxen)
      (f.*fall.boxen)[fall.index]->click();
    else
      (f.*fall.optionen)[fall.index]->click();
    EXPECT_EQ(Nummern(f), fall.nummern);
    // The counted title has two blanks after the colon, unlike the title of the full listing.
    EXPECT_EQ(f.fraSpieleliste->title(),
              QStringLiteral("Spieleliste :  %1 Spiele gefunden").arg(fall.nummern.size()));
    EXPECT_EQ(f.txtInfo->text(), Zaehltext(1));
    EXPECT_EQ(intAnzahlKriterien, 1);
    // Closing between cases drops the criteria, as the first test shows.
    SchliessenFenster(&f);
  }
}

TEST_F(Suche, CriteriaOfOneAndOfSeveralGroupsMustAllHold) {
  frmSpielesuche& f = Oeffnen();
  f.chkOrt[1]->click();
  f.chkOrt[7]->click();
  // Two place boxes of one group must both hold: four games remain, and the list keeps its number
  // order.
  EXPECT_EQ(Nummern(f), (QStringList{"M 01-01", "M 13-01", "M 13-02", "M 15-02"}));
  EXPECT_EQ(Eintraege(f).first(), "M 01-01  :  Luftballontanz");
  // A kind of game narrows the four places' games to three, and the info line counts three
  // criteria.
  f.optSpieleart[1]->click();
  EXPECT_EQ(Nummern(f), (QStringList{"M 01-01", "M 13-01", "M 13-02"}));
  EXPECT_EQ(f.txtInfo->text(), Zaehltext(3));
  // Box 0 of a group narrows nothing and is not counted.
  f.chkMatKat[0]->click();
  EXPECT_EQ(Nummern(f).size(), 3) << "box 0 keeps every game";
  EXPECT_EQ(f.txtInfo->text(), Zaehltext(3)) << "box 0 is not counted";
}

TEST_F(Suche, NothingFoundShowsTheNoResultEntryAndLaterGroupsStillCount) {
  frmSpielesuche& f = Oeffnen();
  f.chkMatKat[1]->click();
  f.chkMatKat[2]->click();  // no game has balloons and balls
  EXPECT_EQ(Eintraege(f), QStringList{"Nichts mehr gefunden!"});
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste : kein Spiel gefunden");
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kRot);
  EXPECT_TRUE(f.lstSpiele->isVisibleTo(&f));
  // Once nothing is found, clicks in other groups still raise the count, here to 4, while the list
  // keeps the single no-result entry.
  f.chkOrt[1]->click();
  f.chkSpezial[1]->click();
  EXPECT_EQ(Eintraege(f), QStringList{"Nichts mehr gefunden!"});
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste : kein Spiel gefunden");
  EXPECT_EQ(f.txtInfo->text(), Zaehltext(4));
  EXPECT_EQ(antworten.asked().size(), 0) << "an empty result is no error";
}

TEST_F(Suche, AGameRowWithoutNumberIsNoGame) {
  // A database whose second game has lost its number.
  QString pfad = karten(QStringLiteral("Daten/Spieledatenbank.TXT"));
  QByteArray inhalt = dateitest::Inhalt(pfad);
  QList<QByteArray> zeilen = inhalt.split('\n');
  // Row 200 must hold the second game's number before it is emptied; "\r" stays on because
  // splitting on '\n' leaves the CR of each CRLF.
  ASSERT_TRUE(zeilen[200].startsWith("Nr;M 01-02"));
  zeilen[200] = "Nr;\r";
  dateitest::Schreiben(pfad, zeilen.join('\n'));
  frmSpielesuche& f = Oeffnen();
  f.chkMatKat[1]->click();
  // The game without a number no longer counts, so of the balloon games only M 01-01 is left, on a
  // grey list instead of a red one.
  EXPECT_EQ(Nummern(f), QStringList{"M 01-01"});
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste :  1 Spiele gefunden");
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kGrau);
}

// --- Box 0 and the other boxes of a group ------------------------------------------------

TEST_F(Suche, BoxZeroAndTheOtherBoxesOfAGroupExcludeEachOther) {
  frmSpielesuche& f = Oeffnen();
  f.chkOrt[3]->click();
  f.chkOrt[5]->click();
  EXPECT_EQ(Angehakt(f.chkOrt), (QList<int>{0, 0, 0, 1, 0, 1, 0, 0}));

  // suchlaeufe counts search runs: ticking box 0 unticks the two ticked boxes, one run each, and
  // then runs once itself, 3 in all.
  int vorher = f.suchlaeufe;
  f.chkOrt[0]->click();
  EXPECT_EQ(Angehakt(f.chkOrt), (QList<int>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.suchlaeufe - vorher, 3) << "once per box it unticks and once at the end";
  EXPECT_EQ(Nummern(f).size(), 28);

  vorher = f.suchlaeufe;
  // Box 4 unticks only box 0: one run for that, one for box 4 itself.
  f.chkOrt[4]->click();
  EXPECT_EQ(Angehakt(f.chkOrt), (QList<int>{0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(f.suchlaeufe - vorher, 2);

  // Unticking the last box leaves the group without a ticked box: nothing is narrowed and the
  // count goes to 0.
  f.chkOrt[4]->click();
  EXPECT_EQ(Angehakt(f.chkOrt), QList<int>(8, 0));
  EXPECT_EQ(Nummern(f).size(), 28) << "a group without a ticked box does not narrow";
  EXPECT_EQ(f.txtInfo->text(), Zaehltext(0));

  // Another group keeps its own state.
  f.chkWann[2]->click();
  // Box 0 of the place group unticks only place boxes; the time group keeps box 2.
  f.chkOrt[0]->click();
  EXPECT_EQ(Angehakt(f.chkWann), (QList<int>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Nummern(f), (QStringList{"M 06-01", "M 14-04"}));
}

// --- Colours of the kind of game -----------------------------------------------------------

TEST_F(Suche, KindOfGameColoursTheListUntilTheNextSearch) {
  frmSpielesuche& f = Oeffnen();
  // Options 3 and 7 each give the list a colour of their own; option 0 gives grey and narrows
  // nothing.
  f.optSpieleart[3]->click();
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), QColor(191, 255, 255));
  f.optSpieleart[7]->click();
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), QColor(196, 192, 184));
  f.optSpieleart[0]->click();
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kGrau);
  EXPECT_EQ(Nummern(f).size(), 28) << "option 0 does not narrow";

  // Kind 3 with balloons finds nothing, so the list is red; kind 1 then finds two games in its own
  // colour, and the next box search paints the list grey again.
  f.optSpieleart[3]->click();
  f.chkMatKat[1]->click();
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kRot) << "no kind-3 game with balloons";
  f.optSpieleart[1]->click();
  EXPECT_EQ(Nummern(f), (QStringList{"M 01-01", "M 01-02"}));
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), QColor(255, 191, 191));
  f.chkGruKat[4]->click();
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kGrau) << "the search paints the list again";
}

// --- The reset -----------------------------------------------------------------------------

TEST_F(Suche, ResetAnsweredNeinChangesNothing) {
  frmSpielesuche& f = Oeffnen();
  f.chkOrt[2]->click();
  // Nein in the frmNachricht question leaves the ticked box and its result as they are.
  antworten.then(AntwortNein);
  f.cmdLeeren->click();
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "frmNachricht");
  EXPECT_EQ(antworten.asked()[0].title, "Spieleauswahl aufheben");
  EXPECT_EQ(f.chkOrt[2]->value(), 1);
  EXPECT_EQ(Nummern(f), QStringList{"M 11-01"});
}

TEST_F(Suche, ResetAnsweredJaClearsEveryCriterionAndListsAllGames) {
  frmSpielesuche& f = Oeffnen();
  f.chkBeteiligung[6]->click();
  f.chkBeteiligung[8]->click();
  f.optSpielerzahl[7]->click();
  f.chkMatKat[10]->click();
  EXPECT_EQ(Eintraege(f), QStringList{"Nichts mehr gefunden!"}) << "no game with both marks";

  const int vorher = f.suchlaeufe;
  // Abbrechen is no answer, so the question comes again; the second answer, Ja, clears everything.
  antworten.then(AntwortAbbrechen).then(AntwortJa);  // asked until Ja or Nein
  f.cmdLeeren->click();
  EXPECT_EQ(antworten.asked().size(), 2);
  // Three boxes were ticked, two participation boxes and one material box, and each one unticked
  // runs one search.
  EXPECT_EQ(f.suchlaeufe - vorher, 3) << "one search per unticked box";
  EXPECT_EQ(Angehakt(f.chkBeteiligung), QList<int>(9, 0));
  EXPECT_EQ(Angehakt(f.chkMatKat), QList<int>(16, 0));
  for (const VbOptionButton* o : f.optSpielerzahl) EXPECT_FALSE(o->value());
  EXPECT_EQ(Eintraege(f).size(), 28);
  EXPECT_EQ(Eintraege(f).first(), "M 01-01  :  Luftballontanz");
  EXPECT_EQ(Hintergrundfarbe(f.lstSpiele), kHellgruen);
  EXPECT_EQ(f.fraSpieleliste->title(), "Spieleliste :  28 Spiele gefunden");
  EXPECT_EQ(f.txtInfo->text(), Zaehltext(0));
  EXPECT_FALSE(blnKriterienGeleert) << "the searches of the reset set it back";

  // The boxes work as before after the reset.
  f.chkBeteiligung[8]->click();
  EXPECT_EQ(Nummern(f), QStringList{"M 04-01"});
}

TEST_F(Suche, ResetWithoutDatabaseSaysSoAndKeepsTheList) {
  frmSpielesuche& f = Oeffnen();
  f.chkOrt[2]->click();
  // The database is removed after the search; with Ja the unticked box's search and the final
  // listing each report the missing file, and the list keeps the last result.
  ASSERT_TRUE(QFile::remove(karten(QStringLiteral("Daten/Spieledatenbank.TXT"))));
  antworten.then(AntwortJa);
  f.cmdLeeren->click();
  ASSERT_EQ(antworten.asked().size(), 3) << "the question, the search of the unticked box, the listing";
  EXPECT_EQ(antworten.asked()[1].kind, "frmMeldung");
  EXPECT_EQ(antworten.asked()[2].kind, "frmMeldung");
  EXPECT_EQ(f.chkOrt[2]->value(), 0);
  EXPECT_EQ(Nummern(f), QStringList{"M 11-01"});
}

// --- Opening a found game ------------------------------------------------------------------

struct GefundenesSpiel : Suche {
  // Picks an entry as the user does: by mouse or arrow key.
  static void Waehlen(frmSpielesuche& f, const QString& nummer) {
    // Sets the current row with signals on, as a mouse click or an arrow key does; if no entry
    // starts with the number, the test fails without picking anything.
    for (int i = 0; i < f.lstSpiele->count(); ++i)
      if (f.lstSpiele->item(i)->text().startsWith(nummer)) {
        f.lstSpiele->setCurrentRow(i);
        return;
      }
    ADD_FAILURE() << "not listed: " << nummer.toStdString();
  }
};

TEST_F(GefundenesSpiel, APickedGameOpensInTheDesigner) {
  frmSpielesuche& f = Oeffnen();
  f.chkMatKat[14]->click();
  Waehlen(f, QStringLiteral("M 14-02"));
  auto* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->isHidden());
  EXPECT_EQ(d->txtTitel->text(), "Blinde Kuh");
  EXPECT_EQ(d->txtNr->text(), "M 14-02");
  // strDateiname is the card's full path in its material folder, strKarteikartenname only its file
  // name.
  EXPECT_EQ(strDateiname, karten(QStringLiteral("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb")));
  EXPECT_EQ(strKarteikartenname, "M 14-02 Blinde Kuh.tmb");
  EXPECT_FALSE(blnGeaendert);
  EXPECT_EQ(antworten.asked().size(), 0);

  // The next game by the arrow key, and a double click.
  Waehlen(f, QStringLiteral("M 14-03"));
  EXPECT_EQ(d->txtTitel->text(), "Wer weiß es");
  {
    // Signals are blocked while the row is set, so only the double click opens M 14-01.
    const QSignalBlocker sperre(f.lstSpiele);
    f.lstSpiele->setCurrentRow(Nummern(f).indexOf(QStringLiteral("M 14-01")));
  }
  f.lstSpiele_DblClick();
  EXPECT_EQ(d->txtTitel->text(), "Kim-Spiel");
  EXPECT_EQ(antworten.asked().size(), 0);
}

TEST_F(GefundenesSpiel, AClickRestoresAMinimisedDesignerAndNamesThePathWithSpecialNotices) {
  zeigenNormal();
  frmSpielesuche& f = Oeffnen();
  Waehlen(f, QStringLiteral("M 03-01"));
  auto* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_TRUE(d);
  // Once the designer is minimised, the next pick must restore it; with blnSpezialmeldungen set,
  // the pick first shows the file's path in a MsgBox answered with vbOK.
  SetzenMinimiert(d);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Fensterrahmen(d)->isMinimized());

  blnSpezialmeldungen = true;
  antworten.then(platform::vbOK);
  Waehlen(f, QStringLiteral("M 14-05"));
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "MsgBox");
  EXPECT_EQ(antworten.asked()[0].text,
            "Dateiname : " + karten(QStringLiteral("M 14 sonstiges Material/M 14-05 Plumpsack.tmb")));
  EXPECT_FALSE(Fensterrahmen(d)->isMinimized());
  EXPECT_EQ(d->txtTitel->text(), "Plumpsack");

  f.lstSpiele_DblClick();
  EXPECT_EQ(antworten.asked().size(), 1) << "the double click shows no path";
}

TEST_F(GefundenesSpiel, AChangedCardIsOfferedForSavingFirst) {
  frmSpielesuche& f = Oeffnen();
  Waehlen(f, QStringLiteral("M 03-01"));
  auto* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_TRUE(d);
  d->txtTitel->setText(QStringLiteral("Geänderte Staffel"));
  ASSERT_TRUE(blnGeaendert);

  // A closed box asks again; Ja saves the card, then the found game
  // replaces it.
  antworten.then(AntwortGeschlossen).then(AntwortJa);
  Waehlen(f, QStringLiteral("M 15-01"));
  ASSERT_EQ(antworten.asked().size(), 2);
  for (const platform::ModalRequest& r : antworten.asked()) {
    EXPECT_EQ(r.kind, "frmNachricht");
    EXPECT_EQ(r.title, "Tumbolin wechseln");
  }
  EXPECT_EQ(d->txtTitel->text(), "Stille Post");
  EXPECT_EQ(dateitest::Gelesen(dateitest::Inhalt(karten(dateitest::kZeitungsstaffel))).strTitel, "Geänderte Staffel");

  // Nein: the found game replaces it without saving.
  d->txtTitel->setText(QStringLiteral("Geänderte Post"));
  // Nein loads the next game without writing, so the M 15-01 file holds no "Geänderte".
  antworten.then(AntwortNein);
  Waehlen(f, QStringLiteral("M 15-02"));
  EXPECT_EQ(antworten.asked().size(), 3);
  EXPECT_EQ(d->txtTitel->text(), "Namenskette");
  EXPECT_FALSE(blnGeaendert);
  EXPECT_FALSE(dateitest::Inhalt(karten("M 15 ohne besonderes Material/M 15-01 Stille Post.tmb")).contains("Geänderte"));
}

TEST_F(GefundenesSpiel, AListedGameWithoutFileGivesTheNoticeAndTheDesignerKeepsItsCard) {
  frmSpielesuche& f = Oeffnen();
  Waehlen(f, QStringLiteral("M 03-01"));
  auto* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_TRUE(d);
  // The file is gone but the game is still listed: one notice naming the file, and the designer
  // keeps its card.
  ASSERT_TRUE(QFile::remove(karten(QStringLiteral("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb"))));
  Waehlen(f, QStringLiteral("M 14-02"));
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
  EXPECT_EQ(antworten.asked()[0].text,
            "Die Datei\r\n[ M 14-02 Blinde Kuh.tmb ]\r\ngibt es wahrscheinlich nicht!\r\n\r\n"
            "(Die Datei ist möglicherweise nur in der Datenbank aufgeführt.)");
  EXPECT_EQ(d->txtTitel->text(), "Zeitungsstaffel");

  f.chkMatKat[1]->click();
  f.chkMatKat[2]->click();
  // The no-result entry is picked like a game: ".tmb" is added to its text and the same notice
  // comes up.
  Waehlen(f, QStringLiteral("Nichts mehr gefunden!"));
  ASSERT_EQ(antworten.asked().size(), 2);
  EXPECT_TRUE(antworten.asked()[1].text.contains("[ Nichts mehr gefunden!.tmb ]"));
  EXPECT_EQ(d->txtTitel->text(), "Zeitungsstaffel");
}

}  // namespace

namespace {

// A card saved by an earlier version under a name of 253 bytes, within the
// file system's 255 but longer than a save now takes (its backup would not
// fit): "M 14-02 ", a title of 241 bytes with umlauts, ".tmb".
QString TitelFuer253Bytes() {
  // Adds the characters of the 26-character phrase one at a time until the encoded name has at
  // least 253 bytes; a character of two bytes could step past 253, which the test's ASSERT_EQ
  // would catch.
  QString titel;
  for (int i = 0; QFile::encodeName("M 14-02 " + titel + ".tmb").size() < 253; ++i)
    titel += QString::fromUtf8("Blinde Kuh im großen Saal ")[i % 26];
  return titel;
}

}  // namespace

// A card saved by an earlier version under its full name of 253 bytes
// opens from the search window and the designer's game list. Saved back, it
// goes under the name a save cuts it to, and from then on its entry opens
// that card, the one saved last.
TEST_F(GefundenesSpiel, ACardWhoseNameHas253BytesOpensAndAfterASaveItsEntryOpensTheSavedCard) {
  const QString titel = TitelFuer253Bytes();
  ASSERT_EQ(QFile::encodeName("M 14-02 " + titel + ".tmb").size(), 253);
  // A title that ends in a blank could be trimmed on the way and spoil the comparisons.
  ASSERT_FALSE(titel.endsWith(' '));
  const QString ordner = karten(QStringLiteral("M 14 sonstiges Material"));
  const QString voll = ordner + "/M 14-02 " + titel + ".tmb";
  // gekuerzt is the name a save proposes for this number and title; it must differ from the full
  // name, or the case would prove nothing.
  const QString gekuerzt = ordner + "/" + Namensvorschlag("M 14-02", titel) + ".tmb";
  ASSERT_NE(voll, gekuerzt);
  // With the short-named card gone, game M 14-02 exists only under the long name.
  ASSERT_TRUE(QFile::remove(ordner + "/M 14-02 Blinde Kuh.tmb"));
  Karteikartensatz karte = dateitest::Gelesen(dateitest::Inhalt(karten(dateitest::kZeitungsstaffel)));
  karte.strSpielnummer = "M 14-02";
  karte.strTitel = titel;
  // The Zeitungsstaffel card with number and title changed, turned into file bytes; alt is kept to
  // show that the long file is never rewritten.
  const QByteArray alt = Karteikartendatei(karte);
  dateitest::Schreiben(voll, alt);
  const QString datenbank = karten(QStringLiteral("Daten/Spieledatenbank.TXT"));
  QByteArray db = dateitest::Inhalt(datenbank);
  ASSERT_TRUE(db.contains("\"Titel;Blinde Kuh\""));
  // The database's title is replaced in CP1252, so the search lists the long title.
  dateitest::Schreiben(datenbank, db.replace("\"Titel;Blinde Kuh\"", "\"Titel;" + platform::toCp1252(titel) + "\""));

  frmSpielesuche& f = Oeffnen();
  f.chkMatKat[14]->click();
  Waehlen(f, QStringLiteral("M 14-02"));
  auto* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_TRUE(d);
  EXPECT_EQ(antworten.asked().size(), 0) << antworten.asked().value(0).text.toStdString();
  EXPECT_EQ(d->txtTitel->text(), titel);
  EXPECT_EQ(strDateiname, voll);
  d->cmdListe->click();
  // Picks an entry of the designer's list by its number followed by " : "; another game is picked
  // first so that picking M 14-02 is a change.
  const auto ausDerListe = [&](const QString& nummer) {
    for (int i = 0; i < d->lstSpiele->count(); ++i)
      if (d->lstSpiele->item(i)->text().startsWith(nummer + " : ")) return d->lstSpiele->setCurrentRow(i);
    ADD_FAILURE() << "not listed: " << nummer.toStdString();
  };
  ausDerListe("M 03-01");
  ausDerListe("M 14-02");
  EXPECT_EQ(d->txtTitel->text(), titel);
  EXPECT_EQ(strDateiname, voll);

  // The rule changed; saved back under its name, it is refused as too
  // long; saved under the name the save proposes, it lands there.
  const QString regel = QStringLiteral("Eine neue Regel.");
  d->txtSpielregel->setText(regel);
  ASSERT_TRUE(blnGeaendert);
  // Without a default answer, every unscripted question gets none.
  antworten.defaultAnswer = QVariant();
  // The plain save is refused as too long, the long file keeps its bytes and no shortened file
  // appears.
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_TRUE(antworten.asked()[0].text.contains("ist zu lang!")) << antworten.asked()[0].text.toStdString();
  EXPECT_EQ(dateitest::Inhalt(voll), alt);
  EXPECT_FALSE(QFile::exists(gekuerzt));
  // The save-as dialog is answered with the shortened path without ".tmb"; it must have proposed
  // that base name itself.
  antworten.then(gekuerzt.chopped(4));
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernunter"));
  ASSERT_GE(antworten.asked().size(), 2);
  EXPECT_EQ(antworten.asked()[1].details.value("fileName").toString(), QFileInfo(gekuerzt).completeBaseName());
  EXPECT_EQ(strDateiname, gekuerzt);
  EXPECT_FALSE(blnGeaendert);
  ASSERT_EQ(dateitest::Gelesen(dateitest::Inhalt(gekuerzt)).strSpielregel, regel);
  EXPECT_EQ(dateitest::Inhalt(voll), alt) << "the old card stays as it was";
  const qsizetype gefragt = antworten.asked().size();

  // Its entry in the designer's list and in the search window opens the
  // saved card, with the old one still beside it.
  ausDerListe("M 03-01");
  ausDerListe("M 14-02");
  EXPECT_EQ(strDateiname, gekuerzt);
  EXPECT_EQ(d->txtSpielregel->text(), regel);
  Waehlen(f, QStringLiteral("M 14-01"));
  Waehlen(f, QStringLiteral("M 14-02"));
  EXPECT_EQ(strDateiname, gekuerzt);
  EXPECT_EQ(d->txtSpielregel->text(), regel);
  EXPECT_EQ(d->txtTitel->text(), titel);
  EXPECT_EQ(antworten.asked().size(), gefragt) << antworten.asked().last().text.toStdString();
}
