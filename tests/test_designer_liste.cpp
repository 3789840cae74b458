// The designer's game list panel: showing and filling it from the game
// database, hiding it, enlarging and shrinking it, and a click on a listed
// game with the question about a changed card.
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "test_blatt_helfer.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using dateitest::Gefragt;
using dateitest::Gelesen;
using dateitest::Inhalt;
using dateitest::Schreiben;
using dateitest::Text;
using platform::Form;
using platform::ScriptedAnswers;
using platform::twipsRect;

namespace {

// Each test starts with the message, special-message, sound and speech flags cleared and the
// designer form in d; the click test sets blnSpezialmeldungen again by itself.
struct DesignerListe : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    blnMeldungenImmer = blnSpezialmeldungen = false;
    blnSound = blnSprache = false;
    d = &Form<frmKarteikarte>();
  }

  // The panel's buttons that are shown, in the order show, hide, enlarge,
  // shrink.
  QString knoepfe() const {
    QString s;
    // One character per button, 'x' when shown and '-' when hidden; for example "-xx-" means the
    // show button is hidden while the hide and enlarge buttons are visible.
    for (const QPushButton* k : {d->cmdListe, d->cmdListeAus, d->cmdListeGross, d->cmdListeKlein})
      s += k->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
    return s;
  }
  QStringList eintraege() const {
    QStringList l;
    // Entry texts in list order, so two calls can be compared to see whether hiding or a failed
    // reload kept the same entries.
    for (int i = 0; i < d->lstSpiele->count(); ++i) l << d->lstSpiele->item(i)->text();
    return l;
  }
  // Chooses the entry of a game, by its number, as a click does.
  void waehlen(const QString& nummer) {
    for (int i = 0; i < d->lstSpiele->count(); ++i)
      if (d->lstSpiele->item(i)->text().startsWith(nummer + QStringLiteral(" : "))) {
        // Changing the current row is what the designer reacts to, so this has the same effect as
        // a click and loads the game.
        d->lstSpiele->setCurrentRow(i);
        return;
      }
    // Without a matching entry the test is marked failed but goes on, and the current row stays as
    // it was.
    ADD_FAILURE() << "no entry " << nummer.toStdString();
  }

  // Whatever a test does not answer itself is answered Nein; no real
  // dialog waits for a user.
  struct Nein : ScriptedAnswers {
    // 7 is the answer the tests treat as Nein, with 6 as Ja, as in the switching-question cases
    // below.
    Nein() { defaultAnswer = 7; }
  } nein;
  frmKarteikarte* d = nullptr;
  // Both places share left and width; normal ends at 4020 + 3765 = 7785 twips and gross at 60 +
  // 7725 = 7785, so only the top moves.
  const QRect normal = twipsRect(10740, 4020, 2940, 3765);
  const QRect gross = twipsRect(10740, 60, 2940, 7725);
};

// A game database of the given records (number and title each), after the
// record of column names; every record has 100 lines.
QByteArray Datenbank(const QList<std::pair<QString, QString>>& spiele) {
  // Builds one record of 100 CRLF-ended lines: "Nr;", "Titel;" and "Material;" followed by the
  // given values, then "S3;" up to "S99;".
  auto satz = [](const QStringList& werte) {
    QStringList zeilen;
    const QStringList namen = {"Nr", "Titel", "Material"};
    for (int i = 0; i < 100; ++i)
      zeilen << (i < 3 ? namen[i] + ";" + werte.value(i) : QStringLiteral("S%1;").arg(i));
    return zeilen.join("\r\n") + "\r\n";
  };
  // The first record carries the column names as its values, so Datenbank({}) gives a file with no
  // games at all.
  QString text = satz({"Nr", "Titel", "Material"});
  for (const auto& [nr, titel] : spiele) text += satz({nr, titel, "Zeitungen"});
  // Latin-1 keeps umlauts such as the ü in Würfelrennen as single bytes.
  return text.toLatin1();
}

}  // namespace

TEST_F(DesignerListe, ShowFillsHideKeepsAndEveryShowReadsTheFileAgain) {
  EXPECT_EQ(knoepfe(), "x---");
  EXPECT_TRUE(d->lstSpiele->isHidden());

  d->cmdListe->click();
  EXPECT_EQ(knoepfe(), "-xx-");
  EXPECT_FALSE(d->lstSpiele->isHidden());
  const QStringList erste = eintraege();
  // Entries come out as "number : title", as the fourth entry shows.
  ASSERT_EQ(erste.size(), 28);
  EXPECT_EQ(erste[3], "M 03-01 : Zeitungsstaffel");
  // The filled list is coloured 191,255,191, while an empty database leaves the designed
  // 192,255,192, so the colour tells whether filling ran.
  EXPECT_EQ(Hintergrundfarbe(d->lstSpiele), QColor(191, 255, 191));
  EXPECT_EQ(d->lstSpiele->currentRow(), -1) << "filling chooses no game";
  EXPECT_EQ(d->cmdListe->toolTip(), " Spieleliste ausblenden ");

  // Hiding the enlarged list puts it back at the normal place, as the geometry check below
  // expects.
  d->cmdListeGross->click();
  d->cmdListeAus->click();
  EXPECT_EQ(knoepfe(), "x---");
  EXPECT_TRUE(d->lstSpiele->isHidden());
  EXPECT_EQ(d->lstSpiele->geometry(), normal);
  EXPECT_EQ(eintraege(), erste) << "hiding keeps the entries";
  EXPECT_EQ(d->cmdListe->toolTip(), " Spieleliste ausblenden ");

  // Numbers and titles with blanks around them, in file order.
  Schreiben(karten("Daten/Spieledatenbank.TXT"),
            Datenbank({{"  M 05-02 ", " Würfelrennen  "}, {"M 01-01", "Ballonflug"}}));
  d->cmdListe->click();
  EXPECT_EQ(knoepfe(), "-xx-") << "shown again with the enlarge button";
  EXPECT_EQ(d->lstSpiele->geometry(), normal);
  // Blanks around numbers and titles are trimmed, and the order is the file's, not sorted.
  EXPECT_EQ(Text(eintraege()), Text(QStringList{"M 05-02 : Würfelrennen", "M 01-01 : Ballonflug"}));
}

TEST_F(DesignerListe, ADatabaseOfColumnNamesOnlyGivesAnEmptyList) {
  Schreiben(karten("Daten/Spieledatenbank.TXT"), Datenbank({}));
  d->cmdListe->click();
  EXPECT_FALSE(d->lstSpiele->isHidden());
  EXPECT_EQ(d->lstSpiele->count(), 0);
  EXPECT_EQ(Hintergrundfarbe(d->lstSpiele), QColor(192, 255, 192)) << "the colour as designed";
}

TEST_F(DesignerListe, AMissingDatabaseIsReportedAndKeepsTheEntriesOfAnEarlierShow) {
  const QString datei = karten("Daten/Spieledatenbank.TXT");
  const QByteArray inhalt = Inhalt(datei);
  // Each pass rewrites the database first because the pass before removed it; the second pass
  // shows and hides once so there are entries to keep.
  for (bool vorher : {false, true}) {
    SCOPED_TRACE(vorher ? "after a show" : "first show");
    Schreiben(datei, inhalt);
    if (vorher) {
      d->cmdListe->click();
      d->cmdListeAus->click();
    }
    QFile::remove(datei);
    ScriptedAnswers antworten;
    d->cmdListe->click();
    ASSERT_EQ(antworten.asked().size(), 1);
    const platform::ModalRequest& meldung = antworten.asked()[0];
    EXPECT_EQ(meldung.kind, "frmMeldung");
    EXPECT_EQ(meldung.text,
              "Die Datei  [ Spieledatenbank.TXT ]  im Verzeichnis \r\n[ " + karten("Daten/") +
                  " ]\r\nfehlt !\r\nDu wirst in der Liste kein Spiel auswählen können.\r\n"
                  "Ich breche deshalb das Laden der Liste hier ab !");
    EXPECT_EQ(meldung.details.value("nummer").toInt(), 11);
    EXPECT_EQ(meldung.details.value("knopf").toString(), "Das ist ja ärgerlich...");
    EXPECT_EQ(knoepfe(), "-xx-");
    EXPECT_FALSE(d->lstSpiele->isHidden());
    // A failed reload leaves the 28 earlier entries, or an empty list on the first show.
    EXPECT_EQ(d->lstSpiele->count(), vorher ? 28 : 0);
    // The tooltip says einblenden only when the list was never filled.
    EXPECT_EQ(d->cmdListe->toolTip().contains("einblenden"), !vorher);
    d->cmdListeAus->click();
  }
}

// One step of the animation: 195 twips towards the goal, never past it,
// the bottom kept.
TEST(Listenanimation, AStepMovesTheTopTowardsTheGoalAndKeepsTheBottom) {
  // Worked steps: normal {4020, 3765} becomes {3825, 3960} and gross {60, 7725} becomes {255,
  // 7530}; 120 - 195 would pass 60 and 3960 + 195 would pass 4020, so both of those end in the
  // goal.
  const struct {
    Listenplatz jetzt, ziel, danach;
  } faelle[] = {
      {kListeNormal, kListeGross, {3825, 3960}},
      {kListeGross, kListeNormal, {255, 7530}},
      {{120, 7665}, kListeGross, kListeGross},  // the last 60 twips
      {{3960, 3825}, kListeNormal, kListeNormal},
      {kListeGross, kListeGross, kListeGross},
  };
  for (const auto& f : faelle) {
    const Listenplatz p = Listenschritt(f.jetzt, f.ziel);
    EXPECT_EQ(p, f.danach) << f.jetzt.oben << " -> " << f.ziel.oben;
    // Every result still ends at 7785 twips.
    EXPECT_EQ(p.oben + p.hoehe, 7785);
  }
}

TEST_F(DesignerListe, EnlargingAndShrinkingMoveTheTopInStepsAndKeepTheBottom) {
  d->cmdListe->click();
  // The place the list takes at each step of the animation.
  QList<QRect> plaetze;
  // Tying the connection to this local object drops it when the body ends, so the lambda and its
  // captured locals are not called later by the designer's timer.
  const QObject mitschrift;  // the designer outlives this body
  // The animation timer is found by its object name, so renaming it breaks this test.
  auto* animation = d->findChild<QTimer*>(QStringLiteral("listenanimation"));
  ASSERT_NE(animation, nullptr);
  QObject::connect(animation, &QTimer::timeout, &mitschrift, [&] { plaetze << d->lstSpiele->geometry(); });

  for (bool vergroessern : {true, false}) {
    SCOPED_TRACE(vergroessern ? "enlarge" : "shrink");
    plaetze.clear();
    (vergroessern ? d->cmdListeGross : d->cmdListeKlein)->click();
    EXPECT_EQ(knoepfe(), vergroessern ? "-x-x" : "-xx-");
    EXPECT_TRUE(d->ListeAnimiert());
    // Waits for up to 10 seconds while processing events so that the timer can fire.
    QTRY_VERIFY_WITH_TIMEOUT(!d->ListeAnimiert(), 10000);
    EXPECT_EQ(d->lstSpiele->geometry(), vergroessern ? gross : normal);
    // 20 steps of 195 twips, then the goal.
    ASSERT_EQ(plaetze.size(), 20);
    const int schritt = platform::twipsToPixels(195);
    // Only the first 19 places are checked as whole steps; the last step stops at the goal instead
    // of passing it.
    for (int i = 0; i < 19; ++i) {
      EXPECT_EQ(plaetze[i].bottom(), normal.bottom()) << i;
      EXPECT_EQ(plaetze[i].top(), vergroessern ? normal.top() - (i + 1) * schritt : gross.top() + (i + 1) * schritt)
          << i;
    }
    EXPECT_EQ(plaetze.last(), vergroessern ? gross : normal) << "the 20th step ends in the goal";
  }
}

TEST_F(DesignerListe, AClickOnAGameLoadsItTwiceWithoutAQuestionWhenTheCardIsUnchanged) {
  d->cmdListe->click();
  SetzenGeaendert(false);
  blnSpezialmeldungen = true;  // each load says which file it reads
  ScriptedAnswers antworten;
  waehlen("M 03-01");
  // With the special messages on, each load reports its file name, and two identical reports show
  // that one click loads the game twice.
  EXPECT_EQ(Text(Gefragt(antworten)), Text(QStringList{"MsgBox: strDateiname : " + karten(dateitest::kZeitungsstaffel),
                                           "MsgBox: strDateiname : " + karten(dateitest::kZeitungsstaffel)}));
  EXPECT_EQ(d->txtTitel->text(), "Zeitungsstaffel");
  EXPECT_EQ(strDateiname, karten(dateitest::kZeitungsstaffel));
  EXPECT_FALSE(blnGeaendert);
}

TEST_F(DesignerListe, AChangedCardIsSavedOrDroppedAsAnsweredBeforeTheGameIsLoaded) {
  d->cmdListe->click();
  waehlen("M 03-01");
  const QString staffel = karten(dateitest::kZeitungsstaffel);
  const QString export_ = karten("M 03 Zeitungen/M 03-01 ZEITUNGSSTAFFEL.TXT");
  const QByteArray karte = Inhalt(staffel), satz = Inhalt(export_);

  const struct {
    const char* name;
    QList<int> antworten;  // the switching question, repeated until Ja or Nein
    bool gespeichert;
  } faelle[] = {
      {"Nein drops the changes", {7}, false},
      {"a closed box asks again", {0, 2, 7}, false},
      {"Ja saves the card and its export record", {6}, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Schreiben(staffel, karte);
    waehlen("M 03-01");
    d->txtTitel->setText("Zeitungsstaffel lang");
    ASSERT_TRUE(blnGeaendert);
    ScriptedAnswers antworten;
    // Answers are used in order; with {0, 2, 7} the question is asked three times before Nein,
    // which the count below checks.
    for (int a : fall.antworten) antworten.then(a);
    waehlen("M 05-01");

    int fragen = 0;
    for (const platform::ModalRequest& r : antworten.asked())
      if (r.kind == "frmNachricht") {
        ++fragen;
        EXPECT_EQ(r.title, "Tumbolin wechseln");
        EXPECT_EQ(r.text,
                  "\r\nDu hast wahrscheinlich die aktuelle Tumbolinkarte geändert.\r\n"
                  "Soll ich die Tumbolinkarte vorher noch speichern ?");
        EXPECT_EQ(r.details.value("knoepfe").toInt(), 1);
        EXPECT_EQ(r.details.value("nummer").toInt(), 19);
        EXPECT_EQ(r.details.value("zusatz").toString(),
                  "Du hast wahrscheinlich eine Änderung an der aktuellen Tumbolinkarte vorgenommen.");
      }
    EXPECT_EQ(fragen, fall.antworten.size());
    EXPECT_EQ(Gelesen(Inhalt(staffel)).strTitel, fall.gespeichert ? "Zeitungsstaffel lang" : "Zeitungsstaffel");
    // The export file changes only when the card was saved.
    EXPECT_EQ(Inhalt(export_) == satz, !fall.gespeichert) << "the export record follows the saved card";
    EXPECT_TRUE(strDateiname.contains("M 05-01")) << strDateiname.toStdString();
    EXPECT_NE(d->txtTitel->text(), "Zeitungsstaffel lang");
    EXPECT_FALSE(blnGeaendert);
  }
  // Restores the card file so later tests read the original game.
  Schreiben(staffel, karte);
}

TEST_F(DesignerListe, ACardThatWasNotSavedStaysWithItsChanges) {
  d->cmdListe->click();
  waehlen("M 03-01");
  const QByteArray karte = Inhalt(karten(dateitest::kZeitungsstaffel));
  // With the title empty, saving asks first and can be refused.
  d->txtTitel->setText("");  // a missing title: saving asks first
  ScriptedAnswers antworten;
  antworten.then(6).then(7);  // save first: Ja; save with a field missing: Nein
  waehlen("M 05-01");
  ASSERT_EQ(antworten.asked().size(), 2);
  EXPECT_EQ(antworten.asked()[1].title, " Tumbolinkarte speichern");
  EXPECT_EQ(Inhalt(karten(dateitest::kZeitungsstaffel)), karte);
  EXPECT_EQ(strDateiname, karten(dateitest::kZeitungsstaffel));
  EXPECT_EQ(d->txtNr->text(), "M 03-01");
  EXPECT_TRUE(blnGeaendert);
  // Because no row is chosen, choosing M 05-01 again counts as a new change and is not ignored.
  EXPECT_EQ(d->lstSpiele->currentRow(), -1) << "the game can be clicked again";

  // This time Nein drops the changes, so the second game loads.
  antworten.then(7);
  waehlen("M 05-01");
  EXPECT_TRUE(strDateiname.contains("M 05-01"));
}
