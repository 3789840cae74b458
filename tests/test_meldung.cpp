// The message service as its callers see it: notices, questions and the
// ask-again loop answered through the modal script, the tables of the two
// windows, and the run-time error reporter.

#include "frame/Meldung.h"
#include "frame/frmMeldung.h"
#include "frame/frmNachricht.h"
#include "meldung_helfer.h"
#include "platform/modal.h"
#include "platform/vberror.h"

using platform::ScriptedAnswers;

using MeldungsdienstTest = Meldungsfenster;

// Kind 1 notices appear only while blnMeldungenImmer is set. The shown notice's text, number,
// symbol and button caption stay behind in the globals, and the second block depends on those
// values still being there.
TEST_F(MeldungsdienstTest, KindOneNoticeOnlyWithTheOption) {
  {
    blnMeldungenImmer = true;
    // ScriptedAnswers records each modal display in asked(), so one frmMeldung entry here means
    // one notice was shown.
    ScriptedAnswers script;
    ZeigenMeldung(1, 2, QStringLiteral("Datei gespeichert unter"), 127, QStringLiteral("Danke"));
    ASSERT_EQ(script.asked().size(), 1);
    EXPECT_EQ(script.asked()[0].kind, "frmMeldung");
    EXPECT_EQ(strMeldungstext, "Datei gespeichert unter");
    EXPECT_EQ(intMeldungsnummer, 127);
    EXPECT_EQ(intMeldungssymbol, 2);
    EXPECT_EQ(strMeldungsknopf, "Danke");
  }
  {
    // Off: nothing is shown and the globals keep the notice before.
    blnMeldungenImmer = false;
    // A fresh script makes asked() count only the displays of this block.
    ScriptedAnswers script;
    ZeigenMeldung(1, 5, QStringLiteral("andere"), -5, QStringLiteral("Aha..."));
    EXPECT_TRUE(script.asked().isEmpty());
    EXPECT_EQ(strMeldungstext, "Datei gespeichert unter");
    EXPECT_EQ(intMeldungsnummer, 127);
    EXPECT_EQ(strMeldungsknopf, "Danke");
    // Kind 0, and any kind other than 1, shows all the same.
    ZeigenMeldung(0, 5, QStringLiteral("immer"), -5, QStringLiteral("Aha..."));
    ZeigenMeldung(2, 5, QStringLiteral("auch"), -5, QStringLiteral("Aha..."));
    // Two entries: the kind 1 call added none, while kind 0 and kind 2 added one each. Index 1 is
    // the kind 2 notice.
    ASSERT_EQ(script.asked().size(), 2);
    EXPECT_EQ(script.asked()[1].text, "auch");
    // The last notice shown overwrote the number, so -5 replaces 127 here.
    EXPECT_EQ(intMeldungsnummer, -5);
  }
}

// The scripted answers are used in order, one per ZeigenNachricht: Nochmal, then Ignorieren, then
// Geschlossen. After each call the question's arguments stay in globals.
TEST_F(MeldungsdienstTest, QuestionLeavesTheScriptedAnswerAndItsGlobals) {
  ScriptedAnswers script;
  script.then(AntwortNochmal).then(AntwortIgnorieren).then(AntwortGeschlossen);
  ZeigenNachricht(5, QStringLiteral("Titel"), QStringLiteral("Text?"), KnopfsatzAbbrechenNochmalIgnorieren, -5,
                  QStringLiteral("mehr"), 0);
  // intAntwort takes the code of the scripted answer, 8 for AntwortNochmal.
  EXPECT_EQ(intAntwort, 8);
  EXPECT_EQ(strNachrichtentext, "Text?");
  EXPECT_EQ(intNachrichtenknoepfe, 5);
  EXPECT_EQ(intNachrichtensymbol, 5);
  // The number is stored as text: a negative one with its minus sign, "-5", and a non-negative one
  // with a leading space, " 11" below.
  EXPECT_EQ(strNachrichtennummer, "-5");
  EXPECT_EQ(strZusatztext, "mehr");
  // The second call uses the second scripted answer, Ignorieren, giving 9. An empty extra text
  // clears strZusatztext.
  ZeigenNachricht(0, "T", "?", 5, 11, {}, 0);
  EXPECT_EQ(intAntwort, 9);
  EXPECT_EQ(strNachrichtennummer, " 11");
  EXPECT_EQ(strZusatztext, "");
  // A box closed from its title bar leaves 0, also after a Ja before.
  ZeigenNachricht(0, "T", "?", 1, 1, {}, 0);
  EXPECT_EQ(intAntwort, 0);
  // asked() keeps every display in order. Entry 0 is the first question, with its button set
  // recorded under "knoepfe".
  EXPECT_EQ(script.asked()[0].kind, "frmNachricht");
  EXPECT_EQ(script.asked()[0].title, "Titel");
  EXPECT_EQ(script.asked()[0].details.value("knoepfe").toInt(), 5);
}

// FragenBisJaOderNein repeats the question after any answer other than Ja or Nein, and returns
// true only for Ja. Closing the box, Abbrechen, OK, Nochmal and Ignorieren all ask again.
TEST_F(MeldungsdienstTest, AskAgainUntilJaOrNein) {
  const struct {
    QList<int> antworten;
    bool ja;
  } faelle[] = {
      {{AntwortJa}, true},
      {{AntwortNein}, false},
      {{AntwortGeschlossen, AntwortAbbrechen, AntwortOK, AntwortNochmal, AntwortIgnorieren, AntwortJa}, true},
      {{AntwortGeschlossen, AntwortGeschlossen, AntwortNein}, false},
  };
  for (const auto& fall : faelle) {
    ScriptedAnswers script;
    for (int a : fall.antworten) script.then(a);
    EXPECT_EQ(FragenBisJaOderNein(7, QStringLiteral("Tumbolin wechseln"), QStringLiteral("Speichern?"), 4), fall.ja);
    // One display per scripted answer, and pending() 0 means every answer was used: the loop stops
    // at the first Ja or Nein and asks nothing further.
    EXPECT_EQ(script.asked().size(), fall.antworten.size());
    EXPECT_EQ(script.pending(), 0);
    for (const auto& frage : script.asked()) {
      EXPECT_EQ(frage.text, "Speichern?");  // the same question each time
      // Whatever the last argument is, each asked question carries the KnopfsatzJaNeinHilfe set.
      EXPECT_EQ(frage.details.value("knoepfe").toInt(), KnopfsatzJaNeinHilfe);
    }
  }
}

// The about box is one question titled "Programmautor" with symbol 3, the OK set and number 11.
// Its extra text holds three lines joined by CR LF.
TEST_F(MeldungsdienstTest, AboutBoxIsAnOkQuestionWithTheFandoraboxText) {
  ScriptedAnswers script;
  ZeigenProgrammautor();
  ASSERT_EQ(script.asked().size(), 1);
  const auto& frage = script.asked()[0];
  EXPECT_EQ(frage.title, "Programmautor");
  EXPECT_EQ(frage.details.value("symbol").toInt(), 3);
  EXPECT_EQ(frage.details.value("knoepfe").toInt(), KnopfsatzOK);
  EXPECT_EQ(frage.details.value("nummer").toInt(), 11);
  const QStringList zeilen = frage.details.value("zusatz").toString().split("\r\n");
  ASSERT_EQ(zeilen.size(), 3);
  EXPECT_EQ(zeilen[0], "Hast du schon die Fandorabox mit dem Material für die ersten 100 Spiele?");
  // Only the start and the end of the middle line are checked.
  EXPECT_TRUE(zeilen[1].startsWith("Die Fandorabox gibt es für 65,00 € bei ") && zeilen[1].endsWith("."));
  EXPECT_EQ(zeilen[2], "(Siehe Mailprogrammaufruf in der Werkzeugleiste oben rechts.)");
}

// Each button set from 0 to 5 lists its answer indices with their left edges in twips, and any
// other set gives an empty list. Three buttons sit at 885, 2565 and 4245, 1680 apart. Four buttons
// sit at 120, 1740, 3360 and 4980, 1620 apart. OK alone takes the middle place, 2565.
TEST(Meldungstabellen, AnswerPlacesPerButtonSet) {
  using L = QList<Antwortplatz>;
  EXPECT_EQ(AntwortenImKnopfsatz(0), (L{{IndexOK, 2565}}));
  EXPECT_EQ(AntwortenImKnopfsatz(1), (L{{IndexJa, 885}, {IndexNein, 2565}, {IndexHilfe, 4245}}));
  EXPECT_EQ(AntwortenImKnopfsatz(2),
            (L{{IndexJa, 120}, {IndexNein, 1740}, {IndexAbbrechen, 3360}, {IndexHilfe, 4980}}));
  EXPECT_EQ(AntwortenImKnopfsatz(3), (L{{IndexOK, 885}, {IndexAbbrechen, 2565}, {IndexHilfe, 4245}}));
  EXPECT_EQ(AntwortenImKnopfsatz(4), (L{{IndexJa, 885}, {IndexAbbrechen, 2565}, {IndexHilfe, 4245}}));
  EXPECT_EQ(AntwortenImKnopfsatz(5), (L{{IndexAbbrechen, 885}, {IndexNochmal, 2565}, {IndexIgnorieren, 4245}}));
  EXPECT_TRUE(AntwortenImKnopfsatz(6).isEmpty());
  EXPECT_TRUE(AntwortenImKnopfsatz(-1).isEmpty());
  // codes[i] is the answer code of answer index i for all nine indices; indices 3, 7 and 8 give 0.
  // On failure the index's name is printed.
  const int codes[] = {6, 7, 2, 0, 1, 8, 9, 0, 0};
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Antwortcode(i), codes[i]) << Antwortname(i).toStdString();
}

// The text place switches at 300 characters: up to 300 a lower, narrower rectangle, from 301 one
// that starts higher and further left. The notice text's top drops from 1020 to 900 between 65 and
// 66 characters.
TEST(Meldungstabellen, TextPlaceByLength) {
  EXPECT_EQ(PlatzNachrichtentext(0), QRectF(780, 255, 5865, 1020));
  EXPECT_EQ(PlatzNachrichtentext(300), QRectF(780, 255, 5865, 1020));
  EXPECT_EQ(PlatzNachrichtentext(301), QRectF(600, 90, 5985, 1140));
  EXPECT_EQ(MeldungstextOben(65), 1020);
  EXPECT_EQ(MeldungstextOben(66), 900);
}

// Each listed error number has fixed lines and a button caption. A number without its own entry,
// like 5 or -2147467259, gets "Fehler :" with the number, then the passed description. As with the
// message numbers, a positive number takes a leading space, giving two spaces after the colon.
TEST(Fehlermelder, NotesForEveryNumber) {
  // karte is the open card, shown whole in the 53 notice; gewaehlt is the picked file, shortened
  // in the 62 notice.
  const QString karte = QStringLiteral("/home/kim/Tumbolinkarten/M 03 Zeitungen/M 03-11 Zeitungslauf.tmb");
  const QString gewaehlt = QStringLiteral("/HOME/KIM/TUMBOLINKARTEN/M 05 WÜRFEL/M 05-02 WÜRFELSTAFFEL.TMB");
  const struct {
    int nummer;
    QStringList zeilen;
    QString knopf;
  } faelle[] = {
      {0, {"@#[grrr.$&§{@@}^]"}, "Hmmmm....."},
      {6, {"Überlauf"}, "Das gefällt mir gar nicht"},
      {7, {"Ich brauche mehr Platz ! (Out of Memory)"}, "Grrr !*?~"},
      {9,
       {"Zu wenig Gefaacher (Arrays) !?", "( Dimensionierung zu klein oder zu viele Werte )"},
       "Das verstehe ich aber nicht"},
      {11, {"Teilung durch 0 !?"}, "Das gefällt mir gar nicht"},
      {14, {"Ich brauche mehr Platz ! (Nicht genügend Zeichenfolgenspeicher)"}, "Grrr !*?~"},
      {28, {"Ich brauche mehr Platz ! (Nicht genügend Stapelspeicher)"}, "Grrr !*?~"},
      {52, {"Dateiname !?"}, "Grrr.. *~§§°"},
      {53, {"Ich finde die Datei", karte, "nicht !"}, "neulich war sie doch noch da"},
      {61, {"Der Datenträger ist voll !"}, "Ich suche eine leere Diskette oder USB-Stick"},
      // the picked file shortened to 46: "/HO", "..." and the tail from the
      // first "/" at or after position 64 - 46 + 6 = 24
      {62,
       {"Die Datei ist zu kurz  ( evtl. zu wenig Einträge ) !", "/HO.../M 05 WÜRFEL/M 05-02 WÜRFELSTAFFEL.TMB"},
       "Ich werde das mal sofort überprüfen"},
      {71, {"Wie sieht's mit Diskette oder USB-Stick aus ?!"}, "Bekommst du sofort !"},
      {5, {"Fehler :  5", "Ungültiger Aufruf"}, "Grrr.. *~§§°"},
      {-2147467259, {"Fehler : -2147467259", "Ungültiger Aufruf"}, "Grrr.. *~§§°"},
  };
  for (const auto& fall : faelle) {
    const auto notiz = ErmittelnFehlernotiz(fall.nummer, QStringLiteral("Ungültiger Aufruf"), karte, gewaehlt);
    // Every listed number must yield a notice; the failure message names the number.
    ASSERT_TRUE(notiz.has_value()) << fall.nummer;
    EXPECT_EQ(notiz->zeilen, fall.zeilen) << fall.nummer;
    EXPECT_EQ(notiz->knopf, fall.knopf) << fall.nummer;
  }
  // 13 yields no notice at all, unlike 5, which falls back to the generic lines.
  EXPECT_FALSE(ErmittelnFehlernotiz(13, "Type mismatch", karte, gewaehlt).has_value());
  // With no file picked yet, the 62 notice's file line is empty.
  EXPECT_EQ(ErmittelnFehlernotiz(62, {}, karte, {})->zeilen.value(1), "");
}

// MeldenFehler reports the error raised in the tryRun just before it. It plays ouch.wav every time
// but shows a notice only where ErmittelnFehlernotiz gives one. The notice text is the place, "
// :", and the note's lines, all joined by CR LF.
TEST_F(MeldungsdienstTest, ReporterPlaysOuchAndShowsTheCaughtError) {
  // Since kind 1 is suppressed with the option off, any notice seen here must come from a kind
  // that always shows.
  blnMeldungenImmer = false;  // the reporter's notices are of kind 0
  // strDateiname is global; it is restored below, before any assertion can end the test early.
  const QString altDatei = strDateiname;
  strDateiname = QStringLiteral("/karten/M 01 Luftballons/M 01-01 Ballontanz.tmb");
  ScriptedAnswers script;
  platform::tryRun([] { platform::raiseError(platform::err::FileNotFound); });
  MeldenFehler(QStringLiteral("DATEI : BackUp"));
  platform::tryRun([] { platform::raiseError(platform::err::InvalidProcedureCall); });
  MeldenFehler(QStringLiteral("SPIELEAUSWAHL : AktivesTabb"));
  platform::tryRun([] { platform::raiseError(platform::err::TypeMismatch); });
  MeldenFehler(QStringLiteral("Spieledateien : Form_Load"));
  strDateiname = altDatei;

  // Three sounds for three reports, while only two notices follow.
  ASSERT_EQ(klang.played.size(), 3);  // the sound also for the type mismatch
  for (const auto& p : klang.played) EXPECT_TRUE(p.file.endsWith("/Sound/ouch.wav")) << p.file.toStdString();
  ASSERT_EQ(script.asked().size(), 2);
  const auto& a = script.asked()[0];
  EXPECT_EQ(a.kind, "frmMeldung");
  EXPECT_EQ(a.text,
            "DATEI : BackUp :\r\nIch finde die Datei\r\n/karten/M 01 Luftballons/M 01-01 Ballontanz.tmb\r\nnicht !");
  EXPECT_EQ(a.details.value("symbol").toInt(), 3);
  // The notice carries number 1, not the error number 53.
  EXPECT_EQ(a.details.value("nummer").toInt(), 1);
  EXPECT_EQ(a.details.value("knopf").toString(), "neulich war sie doch noch da");
  // For a number without its own entry, the second line is the platform's text for that error.
  EXPECT_EQ(script.asked()[1].text, "SPIELEAUSWAHL : AktivesTabb :\r\nFehler :  5\r\n" +
                                        platform::errorText(platform::err::InvalidProcedureCall));
}
