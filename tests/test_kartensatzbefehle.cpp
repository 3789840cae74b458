// New card, the four sheet windows opened and closed together, and quit.
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Kartensatzbefehle.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::Form;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;
using platform::WindowRegistry;

namespace {

// Each test starts from an empty window registry, reset command state, a blank card and cleared
// flags, with a quit hook that counts its calls in beendet. TearDown restores the card path and
// removes the hook.
struct Kartensatzbefehle : ::testing::Test {
  void SetUp() override {
    WindowRegistry::instance().reset();
    Befehle::instanz().zuruecksetzen();
    platform::setFrameMetrics({4, 4, 19});
    Karte = {};
    blnGeaendert = blnNeuAnlage = false;
    sngAusgabegroesse = 1.0f;
    strDateiname = strTxtDateiname = QStringLiteral("/karten/M 01 Luftballons/M 01-01 Eierlauf.tmb");
    Karten::SetzenProgrammende([this] { ++beendet; });
    // The sheet windows fill their game lists from the sample cards.
    kartenpfad = strKarteikartenpfad;
    strKarteikartenpfad = QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten");
  }
  void TearDown() override {
    // strKarteikartenpfad is a global, so the path saved in SetUp is restored for later tests.
    strKarteikartenpfad = kartenpfad;
    WindowRegistry::instance().reset();
    Karten::SetzenProgrammende({});
  }
  // Yields the four sheet windows in order 1 to 4, with nullptr for any that is not loaded, so
  // tests can compare the whole set before and after an action.
  QList<QWidget*> blattfenster() const {
    return {FormIfLoaded<frmKarteikarte1>(), FormIfLoaded<frmKarteikarte2>(), FormIfLoaded<frmKarteikarte3>(),
            FormIfLoaded<frmKarteikarte4>()};
  }
  int beendet = 0;
  QString kartenpfad;
};

}  // namespace

// A question comes only for a changed card. The cases labelled Ja and Nein answer 6 and 7.
// Answering 6, or leaving the card unchanged, replaces the designer with a blank one and clears
// both file names. Answering 7 keeps the old designer, its title and the changed mark.
TEST_F(Kartensatzbefehle, NewCardAsksOnlyForAChangedCard) {
  const struct {
    const char* name;
    bool geaendert;
    QList<QVariant> antworten;
    bool neu;
  } faelle[] = {
      {"unchanged", false, {}, true},
      {"changed, Ja", true, {6}, true},
      {"changed, Nein", true, {7}, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    frmKarteikarte& alt = Form<frmKarteikarte>();
    // QPointer turns null when the old designer is deleted, so comparing against it later never
    // reads a freed address.
    QPointer<frmKarteikarte> altZeiger(&alt);
    alt.txtTitel->setText(QStringLiteral("Eierlauf"));
    SetzenGeaendert(f.geaendert);
    ScriptedAnswers antworten;
    // Answers are queued in order for the questions asked while antworten lives, and asked()
    // records each question for the checks below.
    for (const QVariant& a : f.antworten) antworten.then(a);

    Karten::BeginnenNeueKarteikarte();

    ASSERT_EQ(antworten.asked().size(), f.antworten.size());
    if (!f.antworten.isEmpty()) {
      EXPECT_EQ(antworten.asked()[0].title, "Neue Tumbolinkarte");
      EXPECT_EQ(antworten.asked()[0].text,
                "Die aktuelle Tumbolinkarte wurde noch nicht gespeichert.\r\n"
                "Möchtest du wirklich eine leere Tumbolinkarte beginnen?");
      EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 13);
    }
    frmKarteikarte* jetzt = FormIfLoaded<frmKarteikarte>();
    ASSERT_NE(jetzt, nullptr);
    if (f.neu) {
      EXPECT_NE(jetzt, altZeiger.data()) << "a freshly loaded designer";
      EXPECT_EQ(jetzt->txtTitel->text(), "Spiel ohne Namen");
      EXPECT_EQ(jetzt->txtNr->text(), "Nr.");
      EXPECT_EQ(strDateiname, "");
      EXPECT_EQ(strTxtDateiname, "");
      EXPECT_TRUE(Befehle::instanz().knopfAktiv(16));
    } else {
      EXPECT_EQ(jetzt, &alt);
      EXPECT_EQ(jetzt->txtTitel->text(), "Eierlauf");
      EXPECT_TRUE(blnGeaendert);
    }
    // Unloads every window so the next case starts by loading a fresh designer.
    WindowRegistry::instance().reset();
  }
}

TEST_F(Kartensatzbefehle, NewCardFromTheToolbarKeepsTheChangedMark) {
  ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
  // With blnNeuAnlage set and no designer open, a new card opens the designer and leaves it
  // unchanged, with save button 6 showing kBildSpeichernBlau. The flag is cleared right after so
  // later code sees it false.
  blnNeuAnlage = true;
  Karten::BeginnenNeueKarteikarte();
  blnNeuAnlage = false;
  ASSERT_NE(FormIfLoaded<frmKarteikarte>(), nullptr) << "opens the designer when none is open";
  EXPECT_FALSE(blnGeaendert);
  EXPECT_EQ(Befehle::instanz().knopfbild(6), kBildSpeichernBlau);
}

TEST_F(Kartensatzbefehle, QuitAfterTheQuestionOnly) {
  Form<frmKarteikarte>();
  SetzenGeaendert(false);
  {
    ScriptedAnswers antworten;
    // Answering 0 to the quit question leads to a second question; answered with 7, the quit hook
    // is not called.
    antworten.then(0).then(7);
    Karten::BeendenProgramm();
    EXPECT_EQ(beendet, 0);
    ASSERT_EQ(antworten.asked().size(), 2);
    EXPECT_EQ(antworten.asked()[0].title, "Tumbolin beenden");
    EXPECT_EQ(antworten.asked()[0].text, "\r\nMöchtest du das Tumbolinkartenprogramm wirklich beenden?");
    EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 11);
    EXPECT_TRUE(antworten.asked()[0].details.value("zusatz").toString().contains("65,00 € bei " + kAutorMailadresse));
  }
  {
    // With an unchanged card, answering 6 to the single question calls the quit hook once and
    // leaves the designer loaded.
    ScriptedAnswers antworten;
    antworten.then(6);
    Karten::BeendenProgramm();
    EXPECT_EQ(beendet, 1) << "an unchanged card: only the question";
    EXPECT_EQ(antworten.asked().size(), 1);
    EXPECT_NE(FormIfLoaded<frmKarteikarte>(), nullptr) << "no window is unloaded first";
  }
}

TEST_F(Kartensatzbefehle, FourSheetWindowsOpenAndCloseTogether) {
  Befehle& b = Befehle::instanz();
  Form<frmKarteikarte>();
  // The two print entries are read before opening so the test can check that they return to these
  // states after closing.
  const bool aktuelleKarte = b.eintragAktiv(Menue::Drucken, 1), leereKarte = b.eintragAktiv(Menue::Drucken, 3);

  Karten::OeffnenVierKarteikarten();
  const QList<QWidget*> fenster = blattfenster();
  // Window k sits 720 twips right and 150 twips down from window k − 1, so window 4 is at 2160,
  // 450. Each window is 13740 × 7845 twips, and buttons 19 to 22 are enabled, one per window.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    QWidget* w = fenster[k - 1];
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Karteikarte %1").arg(k));
    EXPECT_EQ(w->pos(), platform::twipsPoint(720 * (k - 1), 150 * (k - 1)));
    EXPECT_EQ(w->size(), platform::twipsSize(13740, 7845));
    EXPECT_TRUE(b.knopfAktiv(18 + k));
  }
  // Only the first window carries the registry tag; the other three have an empty one.
  EXPECT_EQ(WindowRegistry::tag(fenster[0]), "Karteikarte1");
  EXPECT_EQ(WindowRegistry::tag(fenster[1]), "");
  for (int knopf : {10, 23, 24, 25}) EXPECT_TRUE(b.knopfAktiv(knopf)) << knopf;
  EXPECT_TRUE(b.eintragAktiv(Menue::Drucken, 2));
  for (int eintrag : {10, 11, 12}) EXPECT_TRUE(b.eintragAktiv(Menue::Fenster, eintrag)) << eintrag;
  EXPECT_TRUE(b.knopfAktiv(6)) << "saving stays the designer's: the sheet windows' cards are never saved";
  EXPECT_TRUE(b.eintragAktiv(Menue::Datei, 6));
  EXPECT_NE(FormIfLoaded<frmKarteikarte>(), nullptr) << "the designer stays open behind them";

  // Opened again: the same four windows.
  Karten::OeffnenVierKarteikarten();
  // A second open returns the same four widgets, not new ones.
  EXPECT_EQ(blattfenster(), fenster);

  // The close button of any of them asks once; Nein keeps all four.
  auto* drei = qobject_cast<Blattfenster*>(fenster[2]);
  {
    ScriptedAnswers antworten;
    antworten.then(7);
    // Clicking close on one window asks a single question, numbered 14, about all four; answer 7
    // leaves the set unchanged.
    drei->cmdSchliessen->click();
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].title, "Tumbolinkarten schließen");
    EXPECT_EQ(antworten.asked()[0].text, "\r\nMöchtest du die 4 Tumbolinkarten wirklich schließen?");
    EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 14);
    EXPECT_EQ(blattfenster(), fenster);
  }
  {
    ScriptedAnswers antworten;
    antworten.then(6);
    // Answer 6 unloads all four and disables their buttons and window entries. The designer's file
    // name and the two print entries stay as they were.
    drei->cmdSchliessen->click();
    EXPECT_EQ(antworten.asked().size(), 1);
  }
  for (QWidget* w : blattfenster()) EXPECT_EQ(w, nullptr);
  for (int knopf : {10, 19, 20, 21, 22, 23, 24, 25}) EXPECT_FALSE(b.knopfAktiv(knopf)) << knopf;
  EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 2));
  for (int eintrag : {10, 11, 12}) EXPECT_FALSE(b.eintragAktiv(Menue::Fenster, eintrag)) << eintrag;
  EXPECT_EQ(strDateiname, "/karten/M 01 Luftballons/M 01-01 Eierlauf.tmb") << "the designer keeps its file";
  EXPECT_EQ(b.eintragAktiv(Menue::Drucken, 1), aktuelleKarte);
  EXPECT_EQ(b.eintragAktiv(Menue::Drucken, 3), leereKarte);
}
