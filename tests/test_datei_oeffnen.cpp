// Opening a card file and showing it in the designer: the open command of
// the main window, a card file made by hand, every sample card shown and
// saved again, and files that cannot be read, which leave the card on
// screen as it was.
#include "card/Datei.h"
#include "card/Karteikarte.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "hauptfenster_fixture.h"
#include "platform/modal.h"
#include "platform/sound.h"
#include "platform/vberror.h"
#include "sheets/Blattfenster.h"
#include "test_datei_helfer.h"

#include <QLabel>
#include <QListWidget>
#include <functional>

using namespace dateitest;
using platform::Form;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;

namespace {

// Each test gets its own copy of the sample cards in `karten`, a `ScriptedAnswers` queue that
// stands in for every dialog, and a `RecordingSound`. The program keeps the card in globals, so
// `SetUp` and `TearDown` both reset them; otherwise one test's card or flags would carry into the
// next.
struct Oeffnen : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    // Points the program's card folder at the test's own copy. The open dialog starts there, as
    // the first test checks through the dialog's "folder" detail.
    strKarteikartenpfad = karten.pfad;
    Karte = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnMeldungenImmer = blnSpezialmeldungen = false;
    // A card still marked changed would make the next open offer to save it first; the
    // unreadable-file test shows that question. Clearing the flag here keeps the question counts
    // of each test from that.
    blnGeaendert = blnLaden = false;
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    // `blnOhnePruefung` is cleared here as well, because several tests set it to save without
    // questions.
    blnGeaendert = blnOhnePruefung = blnLaden = false;
  }

  // The open command with the file picked in the dialog; the answers to
  // what follows it after.
  void Oeffnen_(const QString& datei, const QVariantList& danach = {}) {
    // The first queued answer is what the Open dialog returns; an empty `QString` is a cancelled
    // dialog. The answers in `danach` are used in order by the dialogs that follow the file pick.
    antworten.then(datei);
    for (const QVariant& a : danach) antworten.then(a);
    // Goes through the toolbar handler by its button key, the same path as the main window's open
    // command.
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("oeffnen"));
  }

  // What the designer shows of a card: its texts, the rows of its lists,
  // the options and the marks that show.
  static QStringList Ansicht(const frmKarteikarte& d) {
    // Each entry is "name value", so a failed comparison of two views names the field that
    // differs.
    QStringList a;
    a << "Nr " + d.txtNr->text() << "Titel " + d.txtTitel->text() << "Regel " + d.txtSpielregel->text();
    a << "Spieler " + d.cmbSpielerzahl->text() << "Material " + d.cmbMaterial->text();
    const std::pair<const char*, platform::VbComboBox*> listen[] = {
        {"GruKat", d.cmbGruKat},   {"MatKat", d.cmbMatKat},         {"Spieleart", d.cmbSpieleart},
        {"Form1", d.cmbForm1},     {"Form2", d.cmbForm2},           {"Ort1", d.cmbOrt1},
        {"Ort2", d.cmbOrt2},       {"Wann1", d.cmbWann1},           {"Wann2", d.cmbWann2},
        {"Character1", d.cmbCharacter1}, {"Character2", d.cmbCharacter2}, {"Beteiligung", d.cmbBeteiligung},
        {"Anzahl", d.cmbAnzahl},   {"Spezial", d.cmbSpezial},       {"Ausgabe", d.cmbAusgabegroesse},
    };
    // Every list is reported, whatever its index, so a list left at 0 (for example "Form2 0") also
    // shows up in a comparison.
    for (const auto& [name, liste] : listen) a << QStringLiteral("%1 %2").arg(name).arg(liste->listIndex());
    a << QStringLiteral("Hintergrund %1").arg(d.chkHintergrund->value());
    const std::pair<const char*, platform::VbOptionButton*> optionen[] = {
        {"A7", d.optA7},     {"A6", d.optA6},       {"A5", d.optA5},       {"A4Hoch", d.optA4Hoch},
        {"A4Quer", d.optA4Quer}, {"A3Quer", d.optA3Quer}, {"Oben", d.optOben}, {"Beide", d.optBeide},
        {"Mitte", d.optMitte}, {"Unten", d.optUnten},   {"Vier", d.optVier},
    };
    // Only the option buttons that are set are listed, so the view names exactly the chosen
    // formats and places.
    for (const auto& [name, option] : optionen)
      if (option->value()) a << QStringLiteral("Option ") + name;
    const std::pair<const char*, const QVector<QLabel*>*> marken[] = {
        {"GpKat", &d.picGpKat},       {"MatKat", &d.picMatKat},           {"BeteiligungHell", &d.picBeteiligungHell},
        {"Beteiligung", &d.picBeteiligung}, {"AnzahlHell", &d.picAnzahlHell}, {"Anzahl", &d.picAnzahl},
        {"Spezial", &d.picSpezial},
    };
    // Element 0 of each mark array is skipped. Visibility is checked relative to the parent
    // widget, so the result does not depend on whether the designer window itself is on screen.
    for (const auto& [name, feld] : marken)
      for (int k = 1; k < feld->size(); ++k)
        if (feld->at(k)->isVisibleTo(feld->at(k)->parentWidget())) a << QStringLiteral("Marke %1(%2)").arg(name).arg(k);
    return a;
  }

  Kartenordner karten;
  ScriptedAnswers antworten;
  platform::RecordingSound klang;
};

// A card file in the notation of the program, line by line.
QByteArray HandgemachteKarte() {
  // Builds the file line by line with CR LF after each line and each label in quotes. The letters
  // are written as Windows-1252 bytes, the encoding that `Text` and `Inhalt` comparisons assume.
  QByteArray text;
  auto z = [&](const QByteArray& zeile) { text += zeile + "\r\n"; };
  auto etikett = [&](const char* e) { z(QByteArray("\"") + e + "\""); };
  etikett("Spielnummer");
  z("\"M 07-02\"");
  etikett("Titel");
  z("\"Korkenschnappen\"");
  // The literal is split after the hex escape because 'd' and 'a' are hex digits; without the
  // split they would be read as part of the escape.
  etikett("gruppenp\xE4" "dagogische Kategorie");
  // Eight category items with only the fifth set to 1; the first test on this card expects "GruKat
  // 5" and "Marke GpKat(5)" from it.
  for (int k = 1; k <= 8; ++k) z(k == 5 ? "1" : "0");
  etikett("Material");
  // Fifteen material items with only the seventh set, giving "MatKat 7" and "Marke MatKat(7)".
  for (int k = 1; k <= 15; ++k) z(k == 7 ? "1" : "0");
  etikett("Materialname");
  z("\"M 07 Korken\"");
  etikett("Spieleart");
  z("2");
  etikett("Hintergrund");
  z("#FALSE#");
  // Pictogram values are plain numbers and come back as list indices, for example "Form1 5", "Ort1
  // 1" and "Character2 6".
  const std::pair<const char*, const char*> piktogramme[] = {{"Form 1", "5"},      {"Form 2", "0"},
                                                             {"Ort 1", "1"},       {"Ort 2", "0"},
                                                             {"Wann 1", "3"},      {"Wann 2", "0"},
                                                             {"Character 1", "3"}, {"Character 2", "6"}};
  for (const auto& [e, wert] : piktogramme) {
    etikett(e);
    z(wert);
  }
  etikett("Spieler");
  z("2");
  // The player item is a number line followed by a quoted text; the view shows the text, "ab 6
  // Spieler".
  z("\"ab 6 Spieler\"");
  etikett("Material");
  z("\"pro Mitspieler 1 Korken, 1 Sch\xFC" "ssel Wasser\"");
  etikett("Spielregel");
  // The rule text holds CR LF pairs and an empty line inside its quotes. The reader must keep them
  // in the text, since the expected "Regel" entry contains them.
  z("\"Alle sitzen im Kreis um die Sch\xFC" "ssel.\r\nAuf los angelt jeder nach einem Korken.\r\n\r\nWer "
    "zuerst drei hat, gewinnt.\"");
  // Of the three card formats only A7 is true, so "Option A7" is the only card-format option in
  // the view.
  const std::pair<const char*, bool> format[] = {
      {"Karteikartenformat A7", true},  {"Karteikartenformat A6", false}, {"Karteikartenformat A5", false}};
  for (const auto& [e, an] : format) {
    etikett(e);
    z(an ? "#TRUE#" : "#FALSE#");
  }
  etikett("Ausgabegr\xF6\xDF" "e in %");
  z("\"33\"");
  // A3 quer and "4 auf A4 quer" are the true entries, which the test expects as "Option A3Quer"
  // and "Option Vier".
  const std::pair<const char*, bool> blatt[] = {
      {"Blattformat A4 hoch", false}, {"Blattformat A4 quer", false}, {"Blattformat A3 quer", true},
      {"oben auf dem Blatt", false},  {"oben und unten auf dem Blatt", false},
      {"unten auf dem Blatt", false}, {"4 auf A4 quer", true}};
  for (const auto& [e, an] : blatt) {
    etikett(e);
    z(an ? "#TRUE#" : "#FALSE#");
  }
  etikett("Beteiligung");
  // Nine participation items, indices 0 to 8, with only index 3 set. The test expects "Beteiligung
  // 4" and the light mark 2 for this item.
  for (int k = 0; k <= 8; ++k) z(k == 3 ? "1" : "0");
  etikett("Anzahl");
  // Indices 4 and 5 are set; the test expects "Anzahl 7", "Marke AnzahlHell(3)" and "Marke
  // Anzahl(2)" from this.
  for (int k = 0; k <= 8; ++k) z(k == 4 || k == 5 ? "1" : "0");
  etikett("Spezial");
  // Three special items with index 2 set, shown as "Spezial 2" and "Marke Spezial(2)".
  for (int k = 0; k <= 2; ++k) z(k == 2 ? "1" : "0");
  return text;
}

}  // namespace

TEST_F(Oeffnen, TheOpenCommandShowsTheCardInTheDesigner) {
  zeigenNormal();
  const QString datei = karten(kZeitungsstaffel);
  Oeffnen_(datei);

  ASSERT_GE(antworten.asked().size(), 1);
  const platform::ModalRequest& dialog = antworten.asked()[0];
  EXPECT_EQ(dialog.kind, "Open");
  EXPECT_EQ(dialog.title, "Laden");
  EXPECT_EQ(dialog.details.value("folder").toString(), karten.pfad);
  // An intact sample card asks nothing after the file dialog, so the dialog is the only question.
  EXPECT_EQ(antworten.asked().size(), 1) << Gefragt(antworten).join(" | ").toStdString();

  frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(d, nullptr) << "the designer opens";
  EXPECT_TRUE(Fensterrahmen(d)->isVisible());
  // The global record must equal what the reader gives for the file's bytes. Both sides are
  // compared as card-file text, so a difference shows as a line.
  EXPECT_EQ(Text(Karte), Text(Gelesen(Inhalt(datei))));
  EXPECT_EQ(d->windowTitle(), " Karteikarte    M 03-01 : Zeitungsstaffel");
  EXPECT_EQ(mdi->windowTitle(), " Tumbolin    " + datei);
  EXPECT_EQ(mdi->paneltext(4), datei);
  EXPECT_EQ(strDateiname, datei);
  EXPECT_EQ(strKarteikartenname, "M 03-01 Zeitungsstaffel.tmb");
  // The export name sits beside the card file, with the base name in capitals and a .TXT
  // extension.
  EXPECT_EQ(strTxtDateiname, karten("M 03 Zeitungen/M 03-01 ZEITUNGSSTAFFEL.TXT"));
  // Filling the designer runs the field handlers, yet afterwards the card must not count as
  // changed and the loading flag must be off again.
  EXPECT_FALSE(blnGeaendert);
  EXPECT_FALSE(blnLaden);
  const QStringList ansicht = Ansicht(*d);
  for (const char* erwartet : {"Nr M 03-01", "Titel Zeitungsstaffel", "GruKat 4", "MatKat 3", "Spieleart 1",
                               "Marke GpKat(4)", "Marke MatKat(3)", "Marke BeteiligungHell(1)", "Marke Anzahl(3)",
                               "Marke AnzahlHell(4)", "Option A6", "Option A4Hoch", "Option Oben", "Ausgabe 36"})
    EXPECT_TRUE(ansicht.contains(erwartet)) << erwartet << "\n" << ansicht.join('\n').toStdString();
}

TEST_F(Oeffnen, AHandMadeCardOpensWithEveryFieldInPlaceAndSavesUnchanged) {
  const QString datei = karten("M 07 Korken/M 07-02 Korkenschnappen.tmb");
  // `Schreiben` creates the "M 07 Korken" folder, which the sample copy does not have.
  Schreiben(datei, HandgemachteKarte());
  Oeffnen_(datei);

  frmKarteikarte& d = Form<frmKarteikarte>();
  // The whole view is compared as one text, so every wrong field shows in a single failure
  // message.
  EXPECT_EQ(Text(Ansicht(d)),
            Text(QStringList{"Nr M 07-02",
                         "Titel Korkenschnappen",
                         QString::fromUtf8("Regel Alle sitzen im Kreis um die Schüssel.\r\nAuf los angelt jeder nach "
                                           "einem Korken.\r\n\r\nWer zuerst drei hat, gewinnt."),
                         "Spieler ab 6 Spieler",
                         QString::fromUtf8("Material pro Mitspieler 1 Korken, 1 Schüssel Wasser"),
                         "GruKat 5",
                         "MatKat 7",
                         "Spieleart 2",
                         "Form1 5",
                         "Form2 0",
                         "Ort1 1",
                         "Ort2 0",
                         "Wann1 3",
                         "Wann2 0",
                         "Character1 3",
                         "Character2 6",
                         "Beteiligung 4",
                         "Anzahl 7",
                         "Spezial 2",
                         "Ausgabe 33",
                         "Hintergrund 0",
                         "Option A7",
                         "Option A3Quer",
                         "Option Vier",
                         "Marke GpKat(5)",
                         "Marke MatKat(7)",
                         "Marke BeteiligungHell(2)",
                         "Marke AnzahlHell(3)",
                         "Marke Anzahl(2)",
                         "Marke Spezial(2)"}));
  EXPECT_EQ(Text(Karte), Text(Gelesen(HandgemachteKarte())));
  EXPECT_FALSE(blnGeaendert);

  // Saved again at once: the same file.
  blnOhnePruefung = true;
  blnBackUp = false;
  // The save writes to `strDateiname`, the file just opened. Byte equality shows that the writer
  // gives back the hand-made layout, including the line breaks inside the rule text.
  mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
  EXPECT_EQ(Inhalt(datei), HandgemachteKarte());
}

// `QMap` keeps the files sorted by relative path, so the cards open in a fixed order.
TEST_F(Oeffnen, EverySampleCardShownInTheDesignerAndSavedGivesTheSameFile) {
  const auto beispiele = Dateien(kBeispiele);
  int karte = 0;
  for (auto it = beispiele.cbegin(); it != beispiele.cend(); ++it) {
    // Only card files are opened; the other files of the sample folder are skipped.
    if (!it.key().endsWith(".tmb")) continue;
    SCOPED_TRACE(it.key().toStdString());
    ++karte;
    Oeffnen_(karten(it.key()));
    EXPECT_EQ(Text(Karte), Text(Gelesen(it.value()))) << "the record after showing";
    // Every field the card fills shows its value: no time outside its
    // place's list, no empty selector.
    MarkierenFehlendeAngaben(Form<frmKarteikarte>());
    EXPECT_EQ(intFehlendeAngaben, 0) << "fields of the sample card show empty";

    // Saved as a copy, without questions: byte for byte the file.
    const QString kopie = karten("M 00 Spiele ohne Namen/Kopie.tmb");
    // Pointing the file name at a copy makes the save write there. One copy name is reused and
    // overwritten for every card; each card is compared with its bytes held in `beispiele`.
    strDateiname = kopie;
    blnOhnePruefung = true;
    blnBackUp = false;
    mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
    // Both sides are decoded as Windows-1252 before comparing, so a mismatch prints as readable
    // text.
    EXPECT_EQ(platform::fromCp1252(Inhalt(kopie)).toStdString(), platform::fromCp1252(it.value()).toStdString());
    // Saving also writes the export beside the copy as KOPIE.TXT; it must match the export file of
    // the sample card.
    EXPECT_EQ(Inhalt(karten("M 00 Spiele ohne Namen/KOPIE.TXT")), Inhalt(Exportdateiname(karten(it.key()))));
  }
  // The count guards against a sample folder with no cards, which would let the loop pass without
  // checking anything.
  EXPECT_GE(karte, 16);
}

TEST_F(Oeffnen, AFileThatCannotBeReadLeavesTheShownCardAsItWas) {
  const QByteArray gut = Inhalt(karten(kZeitungsstaffel));
  // Line indices used in the cases count from 0 after splitting on LF; each line except the last
  // keeps its CR.
  const QList<QByteArray> zeilen = gut.split('\n');
  auto mitZeile = [&](int index, const QByteArray& ersatz) { return MitZeile(gut, index, ersatz); };
  const struct {
    const char* was;
    QByteArray text;  // empty with `fehlt`: no file at all
    bool fehlt;
  } faelle[] = {
      {"truncated after the rule text", gut.left(gut.indexOf("\"Karteikartenformat A7\"")), false},
      {"empty", QByteArray(), false},
      {"an item too many", mitZeile(5, "0\r\n0"), false},
      {"an item missing", [&] { QList<QByteArray> z = zeilen; z.removeAt(5); return z.join('\n'); }(), false},
      {"a number beyond an Integer", mitZeile(32, "40000"), false},
      {"a kind of game that does not exist", mitZeile(32, "9"), false},
      {"a mark of 2", mitZeile(5, "2"), false},
      {"text in a Boolean item", mitZeile(61, "vielleicht"), false},
      {"a stray quote in the number", mitZeile(1, "\"M 03-01"), false},
      {"a stray quote in the title", mitZeile(3, "\"Zeitungsstaffel"), false},
      {"the rule text without its closing quote", QByteArray(gut).replace("gewinnt.\"\r\n", "gewinnt.\r\n"), false},
      {"a file that does not exist", QByteArray(), true},
  };

  // The card on screen: another sample card, changed by the user.
  const QString gezeigt = karten("M 05 Würfel/M 05-01 Zahlenjagd.tmb");
  // Another card is opened and its title edited, so the record, view and titles differ from any
  // state a half-read file could leave.
  Oeffnen_(gezeigt);
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.txtTitel->setText("Zahlenjagd im Dunkeln");
  // The edit marks the card changed. Because of that, every later open first offers to save it.
  ASSERT_TRUE(blnGeaendert);
  // Snapshot of record, view, window titles and panel text, compared after each failed open.
  const Karteikartensatz karte = Karte;
  const QStringList ansicht = Ansicht(d);
  const QString titel = d.windowTitle(), hauptTitel = mdi->windowTitle(), panel = mdi->paneltext(4);

  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    // Each case writes its own file named after the case. For the missing-file case nothing is
    // written, so the path does not exist.
    const QString datei = karten(QStringLiteral("M 03 Zeitungen/%1.tmb").arg(QString::fromUtf8(f.was)));
    if (!f.fehlt) Schreiben(datei, f.text);
    // A case identical to the good file would open normally and prove nothing.
    ASSERT_NE(f.text, gut);
    const int vorher = antworten.asked().size();
    // After the file pick, the second queued answer goes to the save offer and the empty
    // `QVariant` to the error box.
    Oeffnen_(datei, {7, QVariant()});

    // The changed card is offered for saving first; Nein goes on.
    ASSERT_GT(antworten.asked().size(), vorher + 1);
    EXPECT_EQ(antworten.asked()[vorher + 1].title, "Tumbolin öffnen");
    // After the save offer, exactly one more question comes: the load error box, and nothing else.
    EXPECT_EQ(Text(Gefragt(antworten, vorher + 2)), "MsgBox: Fehler beim Laden der Karteikarte!");
    // Every queued answer has been used, so none carries over into the next case.
    EXPECT_EQ(antworten.pending(), 0);
    EXPECT_EQ(Text(Karte), Text(karte));
    EXPECT_EQ(Text(Ansicht(d)), Text(ansicht));
    EXPECT_TRUE(blnGeaendert);
    EXPECT_FALSE(blnLaden);
    EXPECT_EQ(strDateiname, gezeigt) << "the card keeps its own file";
    EXPECT_EQ(strKarteikartenname, "M 05-01 Zahlenjagd.tmb");
    EXPECT_EQ(strTxtDateiname, Exportdateiname(gezeigt));
    EXPECT_EQ(d.windowTitle(), titel);
    EXPECT_EQ(mdi->windowTitle(), hauptTitel);
    EXPECT_EQ(mdi->paneltext(4), panel);
  }
}

// Reading goes by the labels: letters in a number item read as 0, and the
// card opens as if the item held 0.
TEST_F(Oeffnen, LettersInANumberItemReadAsZeroAndTheCardOpens) {
  const QByteArray karte = HandgemachteKarte();
  const QList<QByteArray> zeilen = karte.split('\n');
  const struct {
    const char* was;
    int zeile;
    const char* text;
  } faelle[] = {
      {"the kind of game", 32, "zwei"},     {"a category mark", 9, "ja"},
      {"the first form", 36, "Kreis"},      {"the first time, a number and a letter", 44, "3x"},
      {"the player count", 52, "sechs"},    {"a participation mark", 87, "x"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    // The chosen line must hold something other than 0. Otherwise the letters file and the "0"
    // file would both equal the hand-made card, and the test would show nothing.
    ASSERT_NE(zeilen[f.zeile].trimmed(), "0");
    // Both files are rewritten each round: one with the letters, one with "0" in the same line, as
    // the reference for how 0 reads.
    const QString buchstaben = karten("M 07 Korken/Buchstaben.tmb"), null = karten("M 07 Korken/Null.tmb");
    Schreiben(buchstaben, MitZeile(karte, f.zeile, f.text));
    Schreiben(null, MitZeile(karte, f.zeile, "0"));

    const int vorher = antworten.asked().size();
    Oeffnen_(buchstaben);
    // Letters in a number item bring no error box.
    EXPECT_EQ(Gefragt(antworten, vorher).filter("Fehler").size(), 0) << Text(Gefragt(antworten, vorher));
    EXPECT_EQ(strDateiname, buchstaben);
    const Karteikartensatz gelesen = Karte;
    const QStringList ansicht = Ansicht(Form<frmKarteikarte>());
    EXPECT_FALSE(blnGeaendert);

    // The card opened from letters is unchanged, so this open asks no save question and uses only
    // the file answer.
    Oeffnen_(null);
    EXPECT_EQ(strDateiname, null);
    EXPECT_EQ(Text(gelesen), Text(Karte));
    EXPECT_EQ(Text(ansicht), Text(Ansicht(Form<frmKarteikarte>())));
    EXPECT_EQ(antworten.pending(), 0);
  }
}

// A kind of game switches the coloured background on and ticks the box;
// unticked after the pick, it stays off. Saved and opened again, in the
// designer and in a sheet window, the box shows what the card file holds.
TEST_F(Oeffnen, TheBackgroundBoxShowsWhatTheSavedCardHolds) {
  const QString datei = karten(kZeitungsstaffel);  // listed in the game database
  zeigenNormal();
  // Window 1 of the four card windows is used below as a sheet window, to see the background box
  // there too.
  Karten::OeffnenVierKarteikarten();
  auto& blatt = static_cast<Blattfenster&>(KartenfensterNr(1));
  blnBackUp = false;
  // Kinds 1 to 7, each once with the box left as the pick set it and once unticked afterwards.
  for (int art = 1; art <= 7; ++art) {
    for (const bool danachAus : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << art << (danachAus ? ", unticked after the pick" : ""));
      Oeffnen_(datei);
      frmKarteikarte& d = Form<frmKarteikarte>();
      // The box is cleared first, so a tick seen after the pick can only come from the pick's
      // handler.
      d.chkHintergrund->setValue(0);
      // Setting the index does not emit `activated`, which Qt sends only for user interaction. The
      // signal is emitted by hand so the handler runs as for a user's pick.
      d.cmbSpieleart->QComboBox::setCurrentIndex(art);  // the user's pick
      emit d.cmbSpieleart->activated(art);
      EXPECT_EQ(d.chkHintergrund->value(), 1) << "the pick shows the background it switched on";
      if (danachAus) d.chkHintergrund->setValue(0);
      const bool mit = !danachAus;
      EXPECT_EQ(vHintergrund, QVariant(mit));
      mdi->tbrHaupttoolbar_ButtonClick(QStringLiteral("speichernblau"));
      EXPECT_FALSE(blnGeaendert) << "saved";
      EXPECT_EQ(Inhalt(datei).split('\n').value(34), mit ? "#TRUE#\r" : "#FALSE#\r");

      // The save cleared the changed flag, so reopening asks no save question.
      Oeffnen_(datei);
      EXPECT_EQ(d.cmbSpieleart->listIndex(), art);
      EXPECT_EQ(d.chkHintergrund->value(), mit ? 1 : 0);
      EXPECT_EQ(vHintergrund, QVariant(mit));

      // Clearing the selection first makes setting the item a real change even when the same row
      // was current in the previous round.
      blatt.lstSpiele->setCurrentRow(-1);
      const QList<QListWidgetItem*> eintrag = blatt.lstSpiele->findItems("M 03-01 : ", Qt::MatchStartsWith);
      ASSERT_EQ(eintrag.size(), 1);
      blatt.lstSpiele->setCurrentItem(eintrag[0]);
      EXPECT_EQ(blatt.cmbSpieleart->listIndex(), art);
      EXPECT_EQ(blatt.chkHintergrund->value(), mit ? 1 : 0) << "the sheet window";
    }
  }
  EXPECT_EQ(antworten.pending(), 0);
  EXPECT_EQ(Gefragt(antworten).filter("Fehler").size(), 0);
}

TEST_F(Oeffnen, ACancelledDialogLoadsNothingAndANameInOtherCaseFindsTheFile) {
  Oeffnen_(QString());
  // Starting at index 1 skips the Open dialog itself; the notice must be the only other question.
  EXPECT_EQ(Text(Gefragt(antworten, 1)), "MsgBox: Keine Datei ausgewählt!");
  EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
  EXPECT_TRUE(strDateiname.isEmpty());

  // A path in other capitals: the program finds the file and keeps its name as stored on disk.
  Oeffnen_(karten("M 03 ZEITUNGEN/M 03-01 ZEITUNGSSTAFFEL.TMB"));
  EXPECT_EQ(strDateiname, karten(kZeitungsstaffel)) << "the file's real name";
  EXPECT_EQ(Karte.strTitel, "Zeitungsstaffel");
  EXPECT_EQ(antworten.pending(), 0);
}

TEST_F(Oeffnen, ShowingEndsOnTheStoredMarksWhateverTheListHandlersToggle) {
  const struct {
    const char* was;
    const char* nummer;
    QList<int> materialien;
    int zeile;  // the material row selected at the end
    const char* gespeichert;   // the material name in the file
    const char* materialname;  // and at the end: that of the row selected last
  } faelle[] = {
      {"a material beside 'ohne besonderes Material'", "M 03-07", {3, 15}, 3, "M 15 ohne besonderes Material",
       "M 03 Zeitungen"},
      {"two materials: the lowest is chosen last", "M 09-02", {5, 9}, 5, "M 09 Murmeln", "M 05 Würfel"},
      {"one material", "M 10-01", {10}, 10, "M 10 Steine", "M 10 Steine"},
  };
  Karteikartensatz basis = Gelesen(Inhalt(karten(kZeitungsstaffel)));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Karteikartensatz s = basis;
    s.strSpielnummer = f.nummer;
    // All material marks are cleared before the case's own are set.
    s.arrMatKat = {};
    for (int m : f.materialien) s.arrMatKat[m] = 1;
    s.strMaterialname = QString::fromUtf8(f.gespeichert);
    // Index 0 stays 0; marks 1, 3 and 8 must show as exactly the three GpKat marks checked at the
    // end.
    s.arrGruKat = {0, 1, 0, 1, 0, 0, 0, 0, 1};
    const QString datei = karten(QStringLiteral("M 00 Spiele ohne Namen/%1.tmb").arg(QString::fromUtf8(f.was)));
    Schreiben(datei, Karteikartendatei(s));
    Oeffnen_(datei);

    frmKarteikarte& d = Form<frmKarteikarte>();
    // The row selected at the end is the lowest material: 3 for {3, 15}, 5 for {5, 9}, 10 for
    // {10}.
    EXPECT_EQ(d.cmbMatKat->listIndex(), f.zeile);
    // The material name ends as that of the last selected row, not the stored one; for example "M
    // 09 Murmeln" is stored but "M 05 Würfel" remains.
    EXPECT_EQ(Text(strMaterialname), f.materialname) << "the folder the save-as proposes";
    EXPECT_EQ(Karte.arrMatKat, s.arrMatKat);
    EXPECT_EQ(Karte.arrGruKat, s.arrGruKat);
    EXPECT_EQ(d.txtNr->text(), f.nummer) << "the stored number, not the one the material proposes";
    const QStringList ansicht = Ansicht(d);
    // Exactly the stored materials are marked, however the list handlers toggled marks while
    // showing.
    EXPECT_EQ(ansicht.filter("Marke MatKat").size(), f.materialien.size());
    for (int m : f.materialien) EXPECT_TRUE(ansicht.contains(QStringLiteral("Marke MatKat(%1)").arg(m)));
    EXPECT_EQ(Text(ansicht.filter("Marke GpKat")), Text(QStringList{"Marke GpKat(1)", "Marke GpKat(3)", "Marke GpKat(8)"}));
  }
}

TEST_F(Oeffnen, AWindowNumberOutsideTheCardWindowsReadsNothing) {
  Karte = Gelesen(Inhalt(karten(kZeitungsstaffel)));
  const Karteikartensatz vorher = Karte;
  strDateiname = karten("M 05 Würfel/M 05-01 Zahlenjagd.tmb");
  // -1 and 5 are outside the card windows. The call throws a `VbError` and leaves the record and
  // the loading flag as they were.
  for (platform::Integer fenster : {-1, 5}) {
    EXPECT_THROW(OeffnenKarteikarte(fenster), platform::VbError) << fenster;
    EXPECT_EQ(Text(Karte), Text(vorher));
    EXPECT_FALSE(blnLaden);
  }
  // No designer form is created by the refused calls.
  EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
}

TEST_F(Oeffnen, ACardOfTheOriginalWithQuotesInItsTextsOpensWithTheTextsAsTyped) {
  Karteikartensatz s = Gelesen(Inhalt(karten(kZeitungsstaffel)));
  s.strTitel = "Der \"Hut\", rot";
  s.strMaterial = QString::fromUtf8("\"alte\" Zeitungen, 2 Stück");
  s.strSpielregel = "Einer ruft \"Halt!\"\r\n\"Wer sich bewegt,\" scheidet aus.";
  const QString datei = karten("M 03 Zeitungen/M 03-01 Der Hut.tmb");
  Schreiben(datei, Karteikartendatei(s));  // written as the original wrote it, quotes and all
  // Any question not queued gets an empty answer.
  antworten.defaultAnswer = QVariant();    // the rule text box's word on each quote
  Oeffnen_(datei);

  // Index 1 skips the Open dialog; among the other questions there must be no load error.
  EXPECT_EQ(Gefragt(antworten, 1).filter("Fehler beim Laden").size(), 0) << Text(Gefragt(antworten));
  EXPECT_EQ(Text(Karte), Text(s));
  frmKarteikarte& d = Form<frmKarteikarte>();
  EXPECT_EQ(d.txtTitel->text(), s.strTitel);
  EXPECT_EQ(d.cmbMaterial->text(), s.strMaterial);
  EXPECT_EQ(d.txtSpielregel->text(), s.strSpielregel);
  EXPECT_EQ(d.windowTitle(), " Karteikarte    M 03-01 : Der \"Hut\", rot");
  EXPECT_FALSE(blnGeaendert);
}

// --- Card files of other origin ---------------------------------------------------------------

namespace {

// The German letters of the sample cards, and their bytes in the code
// pages of DOS and of the old Mac that a card may have passed through.
const QByteArray kUmlauteCp1252 = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF";  // ä ö ü Ä Ö Ü ß
// The cp850 table also serves the cp437 variant below.
const QByteArray kUmlauteCp850 = "\x84\x94\x81\x8E\x99\x9A\xE1";   // cp437 the same
const QByteArray kUmlauteMacRoman = "\x8A\x9A\x9F\x80\x85\x86\xA7";

// Each byte found in the Windows-1252 table is replaced by the byte at the same index in `nach`;
// all other bytes stay. `nach` needs as many bytes as the table.
QByteArray Umkodiert(QByteArray bytes, const QByteArray& nach) {
  for (char& b : bytes)
    if (const qsizetype i = kUmlauteCp1252.indexOf(b); i >= 0) b = nach[i];
  return bytes;
}

// Each of the seven letters is replaced by the string at the same index in `ersatz`, so `ersatz`
// needs seven entries.
QString UmlauteErsetzt(QString text, const QStringList& ersatz) {
  const QString umlaute = platform::fromCp1252(kUmlauteCp1252);
  for (int i = 0; i < umlaute.size(); ++i) text.replace(umlaute[i], ersatz[i]);
  return text;
}

// The card's line that holds the label `etikett` given the text `neu`.
QByteArray MitEtikett(QByteArray bytes, const QByteArray& etikett, const QByteArray& neu) {
  const QByteArray alt = "\n\"" + platform::toCp1252(QString::fromUtf8(etikett)) + "\"\r";
  const qsizetype at = bytes.indexOf(alt);
  // A missing label fails the test, but the bytes come back unchanged so the variant still runs.
  if (at < 0) ADD_FAILURE() << "no label " << etikett.toStdString();
  // Only the first matching line is replaced.
  return at < 0 ? bytes : bytes.replace(at, alt.size(), "\n" + neu + "\r");
}

QByteArray OhneZeile(const QByteArray& bytes, int index) {
  QList<QByteArray> zeilen = bytes.split('\n');
  zeilen.removeAt(index);
  return zeilen.join('\n');
}

QByteArray MitZeileDanach(const QByteArray& bytes, int index, const QByteArray& neu) {
  QList<QByteArray> zeilen = bytes.split('\n');
  zeilen.insert(index + 1, neu + "\r");
  return zeilen.join('\n');
}

// The card read as the open command reads it, values checked; an error
// raised when it is refused.
Karteikartensatz GeoeffnetOderFehler(const QByteArray& bytes) {
  // Read as the open command reads it, then checked. For refused variants the tests expect a
  // `VbError` from this pair.
  platform::SeqReader in(bytes);
  const Karteikartensatz satz = LesenKarteikartensatz(in, Karteikartensatz{});
  PruefenKarteikartensatz(satz);
  return satz;
}

using Textwandel = std::function<QString(const QString&)>;

// Only the seven text fields pass through `wandel`; marks and numbers stay, since a variant
// changes only how texts are spelled.
Karteikartensatz MitTexten(Karteikartensatz k, const Textwandel& wandel) {
  for (QString* t : {&k.strSpielnummer, &k.strTitel, &k.strMaterialname, &k.strSpielerzahl, &k.strMaterial,
                     &k.strSpielregel, &k.strAusgabegroesse})
    *t = wandel(*t);
  return k;
}

// A card file as a user or an old program could have written it from a
// card of the program, and how it reads: with the card's values and each
// text as `texte` turns it, or refused (no `texte`).
struct Variante {
  const char* was;
  std::function<QByteArray(const QByteArray&)> datei;
  Textwandel texte;
};

QList<Variante> Varianten() {
  using platform::fromCp1252;
  using platform::toCp1252;
  const Textwandel gleich = [](const QString& t) { return t; };
  const auto utf8 = [](const QByteArray& b) { return fromCp1252(b).toUtf8(); };
  // The texts the reader gives for UTF-8 bytes read as Windows-1252: each letter of two bytes
  // becomes two characters.
  const auto utf8Texte = [](const QString& t) { return fromCp1252(t.toUtf8()); };
  // Builds an unnamed variant: the file is recoded, and the expected texts are the recoded bytes
  // read back as Windows-1252. `benannt` then sets the name.
  const auto codeseite = [](const QByteArray& nach) -> Variante {
    return {"", [nach](const QByteArray& b) { return Umkodiert(b, nach); },
            [nach](const QString& t) { return fromCp1252(Umkodiert(toCp1252(t), nach)); }};
  };
  // Replaces the letters in the decoded text and encodes it back; the expected texts carry the
  // same replacements.
  const auto ersetzt = [](const QStringList& ersatz) -> Variante {
    return {"", [ersatz](const QByteArray& b) { return toCp1252(UmlauteErsetzt(fromCp1252(b), ersatz)); },
            [ersatz](const QString& t) { return UmlauteErsetzt(t, ersatz); }};
  };
  const auto benannt = [](const char* was, Variante v) {
    v.was = was;
    return v;
  };
  const Variante fragezeichen = ersetzt({"?", "?", "?", "?", "?", "?", "?"});
  // Variants with a `Textwandel` open with the card's values; those with an empty one (`{}`) must
  // be refused.
  return {
      {"UTF-8", utf8, utf8Texte},
      {"UTF-8 with a byte-order mark", [=](const QByteArray& b) { return "\xEF\xBB\xBF" + utf8(b); }, utf8Texte},
      benannt("cp850", codeseite(kUmlauteCp850)),
      benannt("cp437", codeseite(kUmlauteCp850)),
      benannt("MacRoman", codeseite(kUmlauteMacRoman)),
      benannt("umlauts as ?", fragezeichen),
      benannt("umlauts as ae", ersetzt({"ae", "oe", "ue", "Ae", "Oe", "Ue", "ss"})),
      {"the label titel", [](const QByteArray& b) { return MitEtikett(b, "Titel", "\"titel\""); }, gleich},
      {"the label Titel with a blank", [](const QByteArray& b) { return MitEtikett(b, "Titel", "\"Titel \""); }, gleich},
      {"the label Ausgabegroesse in %",
       [](const QByteArray& b) { return MitEtikett(b, "Ausgabegröße in %", "\"Ausgabegroesse in %\""); }, gleich},
      {"an empty label", [](const QByteArray& b) { return MitEtikett(b, "Spielregel", "\"\""); }, gleich},
      {"an empty line for a label", [](const QByteArray& b) { return MitEtikett(b, "Spieleart", ""); }, gleich},
      {"Form 1 and Form 2 swapped",
       [](const QByteArray& b) {
         // Swaps the labels through the placeholder "x": Form 1 becomes x, Form 2 becomes Form 1,
         // x becomes Form 2. The values stay in place, so the expected texts are unchanged.
         return MitEtikett(MitEtikett(MitEtikett(b, "Form 1", "\"x\""), "Form 2", "\"Form 1\""), "x", "\"Form 2\"");
       },
       gleich},
      {"the label Form eins", [](const QByteArray& b) { return MitEtikett(b, "Form 1", "\"Form eins\""); }, gleich},
      // Items slipped before the marks: refused whole, whatever the labels.
      {"a category too many", [](const QByteArray& b) { return MitZeileDanach(b, 5, "0"); }, {}},
      {"a category missing", [](const QByteArray& b) { return OhneZeile(b, 5); }, {}},
      {"UTF-8 and a category too many", [=](const QByteArray& b) { return utf8(MitZeileDanach(b, 5, "0")); }, {}},
      {"UTF-8 and a category missing", [=](const QByteArray& b) { return utf8(OhneZeile(b, 5)); }, {}},
      {"umlauts as ? and the title missing", [=](const QByteArray& b) { return fragezeichen.datei(OhneZeile(b, 3)); }, {}},
      {"edited labels and a material missing",
       [](const QByteArray& b) { return MitEtikett(OhneZeile(b, 16), "Titel", "\"titel\""); }, {}},
      {"a mark of 2", [](const QByteArray& b) { return MitZeile(b, 5, "2"); }, {}},
      {"a kind of game 8", [](const QByteArray& b) { return MitZeile(b, 32, "8"); }, {}},
  };
}

}  // namespace

// Every sample card, as other programs or a hand could have written it:
// another encoding, umlauts spelled out, labels edited. The labels are
// read past, so each opens with the values the card holds, its texts as
// their bytes read in Windows-1252; a file whose items slipped is refused
// whole by what its values show, whatever its labels say.
TEST(Kartendateien, CardsOfOtherOriginOpenWithTheirValuesAndSlippedItemsAreRefused) {
  const auto beispiele = Dateien(kBeispiele);
  int karten = 0;
  for (auto it = beispiele.cbegin(); it != beispiele.cend(); ++it) {
    if (!it.key().endsWith(".tmb")) continue;
    ++karten;
    // The expected values come from the unmodified bytes.
    const Karteikartensatz original = Gelesen(it.value());
    for (const Variante& v : Varianten()) {
      SCOPED_TRACE(it.key().toStdString() + ": " + v.was);
      const QByteArray datei = v.datei(it.value());
      // Every variant must change the file. For the code-page variants this holds only if the card
      // contains at least one of the seven letters, since `Umkodiert` leaves all other bytes
      // alone.
      ASSERT_NE(datei, it.value());
      if (!v.texte) {
        EXPECT_THROW(GeoeffnetOderFehler(datei), platform::VbError);
        continue;
      }
      Karteikartensatz gelesen;
      ASSERT_NO_THROW(gelesen = GeoeffnetOderFehler(datei));
      // The records are compared with `==`, and both are printed as card text when they differ.
      EXPECT_TRUE(gelesen == MitTexten(original, v.texte)) << Text(gelesen) << "\n" << Text(MitTexten(original, v.texte));
    }
  }
  // The exact count of sample cards, stricter than the lower bound in the round-trip test.
  EXPECT_EQ(karten, 28);
}

// The same through the open command: the card shows, or the notice comes
// and the card on screen stays.
TEST_F(Oeffnen, CardsOfOtherOriginOpenThroughTheOpenCommand) {
  const QByteArray gut = Inhalt(karten(kZeitungsstaffel));
  const Karteikartensatz original = Gelesen(gut);
  for (const Variante& v : Varianten()) {
    SCOPED_TRACE(v.was);
    // '?' is replaced by 'Q' in the file name because Windows file names cannot contain '?'.
    const QString datei = karten(QStringLiteral("M 03 Zeitungen/%1.tmb").arg(QString::fromUtf8(v.was)).replace('?', 'Q'));
    Schreiben(datei, v.datei(gut));
    // Another card is opened first each round, so a refused file visibly leaves that card on
    // screen.
    Oeffnen_(karten("M 05 Würfel/M 05-01 Zahlenjagd.tmb"));
    const Karteikartensatz vorher = Karte;
    const int gefragt = antworten.asked().size();
    Oeffnen_(datei);
    // Counts the load error boxes among the questions from this open on; exactly one means
    // refused, none means opened.
    const QStringList fehler = Gefragt(antworten, gefragt).filter("Fehler beim Laden der Karteikarte!");
    if (!v.texte) {
      EXPECT_EQ(fehler.size(), 1) << Text(Gefragt(antworten, gefragt));
      EXPECT_TRUE(Karte == vorher);
      continue;
    }
    EXPECT_EQ(fehler.size(), 0) << Text(Gefragt(antworten, gefragt));
    EXPECT_EQ(strDateiname, datei);
    // The designer's rule text box must hold the text as the variant's `texte` turns it.
    EXPECT_EQ(Form<frmKarteikarte>().txtSpielregel->text(), v.texte(original.strSpielregel));
    EXPECT_EQ(Text(Karte), Text(MitTexten(original, v.texte)));
  }
}
