// Saving a card: the name and folder it goes to, the backup of the file it
// replaces, the file written whole or not at all, the export record beside
// it, and the save commands of the main window with scripted dialogs.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "games/Daten.h"
#include "games/Datensatz.h"
#include "platform/filedialog.h"
#include "platform/modal.h"
#include "platform/sound.h"
#include "platform/vberror.h"
#include "test_datei_helfer.h"
#include "test_speichern_helfer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace dateitest;
using platform::ScriptedAnswers;

// --- Names, folders and the backup decision -------------------------------------------

TEST(Dateiablage, FolderAndProposedNameStayInTheMaterialFolder) {
  const QString karten = QStringLiteral("/k/Tumbolinkarten");
  EXPECT_EQ(Ablageordner(karten, "M 03 Zeitungen"), karten + "/M 03 Zeitungen");
  for (const char* fremd : {"", "M 03", "../../etc", "M 03 Zeitungen/../..", "/tmp"})
    EXPECT_EQ(Ablageordner(karten, QString::fromUtf8(fremd)), karten + "/M 00 Spiele ohne Namen") << fremd;

  EXPECT_EQ(Namensvorschlag("M 03-11", "Blinde Kuh"), "M 03-11 Blinde Kuh");
  const QString ordner = Ablageordner(karten, "M 03 Zeitungen");
  for (const char* titel : {"../../../etc/passwd", "a\\..\\..\\b", "Rein/Raus", ".."}) {
    const QString name = Namensvorschlag("M 03-11", QString::fromUtf8(titel));
    EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.contains("..")) << titel;
    EXPECT_EQ(QFileInfo(ordner + '/' + name).absolutePath(), ordner) << titel;
  }
  EXPECT_FALSE(Namensvorschlag("../M 03-11", "x").contains(".."));
}

// The proposed name holds the number and the title as the card file and
// its export record write them: a straight quote, which the save dialog
// reads as the start of a list of names, as „ or “; a folder separator as
// "-". The game lists, which name a card by number and title as the
// export record holds them, find it under that name.
TEST(Dateiablage, TheProposedNameIsNumberAndTitleAsTheCardFileHoldsThem) {
  const struct {
    const char* nummer;
    const char* titel;
    const char* vorschlag;
  } faelle[] = {
      {"M 03-11", "Blinde Kuh", "M 03-11 Blinde Kuh"},
      {"M 13-02", "Der \"Stopp\" Lauf", "M 13-02 Der „Stopp“ Lauf"},
      {"M 13-02", "Das \"Stuhl/Tisch\" Spiel", "M 13-02 Das „Stuhl-Tisch“ Spiel"},
      {"M 13-02", "\"Stopp\"", "M 13-02 „Stopp“"},
      {"M 13-02", "Er rief:\"Stopp\"", "M 13-02 Er rief:„Stopp“"},
      {"M 13-02", "Rohr 3\"", "M 13-02 Rohr 3“"},
      {"M 13-02", "„Stopp“ und “Los“", "M 13-02 „Stopp“ und “Los“"},  // typographic quotes stay
      {"M 13-02", "Rein/Raus", "M 13-02 Rein-Raus"},
      {"M 13-02", "Spiel ohne Namen", "M 13-02 Spiel ohne Namen"},  // refused after the dialog, as always
  };
  for (const auto& f : faelle) {
    const QString nummer = QString::fromUtf8(f.nummer), titel = QString::fromUtf8(f.titel);
    const QString vorschlag = Namensvorschlag(nummer, titel);
    EXPECT_EQ(vorschlag, QString::fromUtf8(f.vorschlag)) << f.titel;
    const Karteikartensatz geschrieben = [&] {
      Karteikartensatz s;
      s.strSpielnummer = nummer;
      s.strTitel = titel;
      return OhneAnfuehrungszeichen(s);
    }();
    EXPECT_EQ(DateiAusListeneintrag(geschrieben.strSpielnummer + " : " + geschrieben.strTitel, "/k").pfad,
              "/k/" + Materialordner()[nummer.mid(2, 2).toInt()] + '/' + vorschlag + ".tmb")
        << f.titel;
  }
}

TEST(Dateiablage, RefusedNames) {
  const struct {
    const char* name;
    bool abgelehnt;
  } faelle[] = {
      {"", true},
      {"/k/M 00 Spiele ohne Namen/M 00-00 Spiel ohne Namen.tmb", true},
      {"/k/M 03 Zeitungen/M 03-01 Spiel ohne Namen 2", true},
      {"/k/M 00 Spiele ohne Namen/M 00-01 Blinde Kuh.tmb", false},
      {"/k/Spiel ohne Namen/M 00-01 Blinde Kuh.tmb", false},  // only the file name counts
      {"/k/M 03 Zeitungen/spiel ohne namen.tmb", false},      // exact case, as it always was
  };
  for (const auto& f : faelle) EXPECT_EQ(IstAbgelehnterName(QString::fromUtf8(f.name)), f.abgelehnt) << f.name;
}

TEST(Dateiablage, BackupDecision) {
  QTemporaryDir tmp;
  const QString karte = tmp.filePath("M 03-01 Zeitungsstaffel.tmb");
  const QString export_ = tmp.filePath("M 03-01 ZEITUNGSSTAFFEL.TXT");
  const QString andere = tmp.filePath("Notiz.doc");
  for (const QString& p : {karte, export_, andere}) Schreiben(p, "x");
  const struct {
    QString datei;
    bool option;
    Sicherung art;
  } faelle[] = {
      {karte, false, Sicherung::Keine},
      {karte, true, Sicherung::Kopieren},
      {export_, true, Sicherung::Kopieren},
      {tmp.filePath("neu.tmb"), true, Sicherung::NichtVorhanden},
      {andere, true, Sicherung::NichtVorhanden},
      {tmp.filePath("M 03-01 Zeitungsstaffel_TMB.BAK"), true, Sicherung::BackUpGeoeffnet},
      {tmp.filePath("x_tmb.bak"), true, Sicherung::NichtVorhanden},  // "BAK" in exact case
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Sicherungsart(f.datei, f.option), f.art) << f.datei.toStdString() << " " << f.option;
}

TEST(Dateidialog, FiltersOfTheProgramBecomeFiltersOfTheDialog) {
  EXPECT_EQ(platform::fileDialogFilters(kFilterLaden),
            (QStringList{"Tumbolinkarte (*.tmb)", "Sicherung (*.bak)", "Alle Dateien (*)"}));
  EXPECT_EQ(platform::fileDialogFilters(kFilterSpeichern), (QStringList{"Eingabeparameter (*.tmb)", "Alle Dateien (*)"}));
}

// --- Writing a file whole ----------------------------------------------------------------

TEST(SicheresSchreiben, ReplacesTheFileWholeOrLeavesItAsItWas) {
  QTemporaryDir tmp;
  const QString datei = tmp.filePath("karte.tmb");
  Schreiben(datei, "alt");
  const auto rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  QFile::setPermissions(datei, rechte);
  SchreibenDateiSicher(datei, "neu\r\n");
  EXPECT_EQ(Inhalt(datei), "neu\r\n");
  EXPECT_EQ(Dateien(tmp.path()).keys(), QStringList{"karte.tmb"}) << "no temporary file is left";
  EXPECT_EQ(QFile::permissions(datei) & 0x7077, rechte) << "the file keeps its permissions";  // the user bits aside

  // A card reached through a link the user made: the file it points to is
  // written, the link stays.
  QDir(tmp.path()).mkdir("woanders");
  const QString ziel = tmp.filePath("woanders/karte.tmb");
  Schreiben(ziel, "alt");
  const QString verweis = tmp.filePath("verweis.tmb");
  ASSERT_TRUE(QFile::link(ziel, verweis));
  SchreibenDateiSicher(verweis, "durch den Verweis", Verweis::Folgen);
  EXPECT_TRUE(QFileInfo(verweis).isSymLink());
  EXPECT_EQ(Inhalt(ziel), "durch den Verweis");
  QFile::remove(verweis);
  QDir(tmp.filePath("woanders")).removeRecursively();

  QDir(tmp.path()).mkdir("ordner.tmb");
  const struct {
    QString pfad;
    int fehler;
  } fehlschlaege[] = {
      {tmp.filePath("fehlt/karte.tmb"), platform::err::PathNotFound},
      {tmp.filePath("karte.tmb/unter.tmb"), platform::err::PathNotFound},  // a file in place of the folder
      {tmp.filePath("ordner.tmb"), platform::err::PathFileAccessError},
      {QString(), platform::err::PathFileAccessError},
  };
  for (const auto& f : fehlschlaege) {
    try {
      SchreibenDateiSicher(f.pfad, "neu");
      ADD_FAILURE() << f.pfad.toStdString() << " was written";
    } catch (const platform::VbError& e) {
      EXPECT_EQ(e.number(), f.fehler) << f.pfad.toStdString();
    }
  }
  EXPECT_EQ(Inhalt(datei), "neu\r\n");
  EXPECT_EQ(Dateien(tmp.path()).keys(), QStringList{"karte.tmb"});
}

TEST(SicheresSchreiben, StraightQuotesBecomeGermanQuotes) {
  const struct {
    const char* text;
    const char* deutsch;
  } faelle[] = {
      {"\"Stopp\"", "„Stopp“"},                                    // at the start and the end
      {"Alle rufen \"Stopp\"!", "Alle rufen „Stopp“!"},             // after a space, before a mark
      {"\"Ja\" oder \"Nein\"", "„Ja“ oder „Nein“"},                // several pairs
      {"Zeile 1\r\n\"Zeile 2\"", "Zeile 1\r\n„Zeile 2“"},        // after a line break
      {"Ein\t\"Tuch\"", "Ein\t„Tuch“"},                           // after a tab
      {"Tuch (\"Schal\")", "Tuch („Schal“)"},                       // after an opening bracket
      {"Anti-\"Held\" \u2013\"Ende\"", "Anti-„Held“ –„Ende“"},  // after a dash
      {"Ball\"spiel\"", "Ball“spiel“"},                             // inside a word: closing
      {"\"Ja\"-Sager", "„Ja“-Sager"},
      {"ein 3\" Rohr", "ein 3“ Rohr"},                               // a lone quote after a digit
      {"ein \" allein", "ein „ allein"},                             // a lone quote after a space
      {"\"\"", "„“"},
      {"\"", "„"},
      {"„Stopp“ und “Los“", "„Stopp“ und “Los“"},                   // typographic quotes stay
      {"", ""},
      // After other punctuation: opening where it opens a word, closing
      // where it closes the quote opened before.
      {"(ab)\"Stopp\"", "(ab)„Stopp“"},
      {"Er rief:\"Stopp\"", "Er rief:„Stopp“"},
      {"\"Ja\":\"Nein\"", "„Ja“:„Nein“"},
      {"Er rief \"Halt!\"Dann", "Er rief „Halt!“Dann"},
      {"\"(ja)\"nein", "„(ja)“nein"},
      {"Er rief \"Halt!\"", "Er rief „Halt!“"},
      {"Zitat:\" allein", "Zitat:“ allein"},  // no word after it
  };
  for (const auto& f : faelle)
    EXPECT_EQ(DeutscheAnfuehrungszeichen(QString::fromUtf8(f.text)), QString::fromUtf8(f.deutsch)) << f.text;
}

TEST(SicheresSchreiben, QuotesInTextsCannotBreakTheCardFile) {
  Karteikartensatz s = Gelesen(Inhalt(kBeispiele + '/' + kZeitungsstaffel));
  s.strTitel = "Die \"Blinde\" Kuh";
  s.strMaterial = "ein \"Tuch\", zwei Stühle";
  s.strSpielregel = "Einer ruft \"Halt!\"\r\nAlle bleiben stehen.";
  const Karteikartensatz geschrieben = OhneAnfuehrungszeichen(s);
  const QByteArray datei = Karteikartendatei(geschrieben);
  const Karteikartensatz gelesen = Gelesen(datei);
  EXPECT_EQ(gelesen, geschrieben) << "the file reads back item for item";
  EXPECT_EQ(gelesen.strTitel, QString::fromUtf8("Die „Blinde“ Kuh"));
  EXPECT_EQ(gelesen.strMaterial, QString::fromUtf8("ein „Tuch“, zwei Stühle"));
  EXPECT_EQ(gelesen.strSpielregel, QString::fromUtf8("Einer ruft „Halt!“\r\nAlle bleiben stehen."));
  EXPECT_TRUE(datei.contains("\"Die \x84" "Blinde\x93 Kuh\"")) << "Windows-1252 has both";
  EXPECT_EQ(Exportzeilen(geschrieben).at(96), QString::fromUtf8("\"Titel;Die „Blinde“ Kuh\""));
  // A card without straight quotes is written exactly as before, the
  // closing quotes on both sides that earlier versions wrote as well.
  const Karteikartensatz ohne = Gelesen(Inhalt(kBeispiele + '/' + kZeitungsstaffel));
  EXPECT_EQ(Karteikartendatei(OhneAnfuehrungszeichen(ohne)), Inhalt(kBeispiele + '/' + kZeitungsstaffel));
  const QByteArray frueher = QByteArray(datei).replace('\x84', '\x93');
  ASSERT_EQ(Gelesen(frueher).strTitel, QString::fromUtf8("Die “Blinde“ Kuh"));
  EXPECT_EQ(Karteikartendatei(OhneAnfuehrungszeichen(Gelesen(frueher))), frueher);
}

// --- The save commands of the main window -----------------------------------------------------

TEST_F(Speichern, SaveAsWritesTheCardAndItsExportRecordIntoTheChosenFolder) {
  const QString ordner = karten("M 03 Zeitungen");
  ScriptedAnswers antworten;
  antworten.then(ordner + "/Zeitungsrennen").then(QVariant());  // typed without extension; OK
  Befehl("speichernunter");

  ASSERT_EQ(antworten.asked().size(), 2) << Gefragt(antworten).join(" | ").toStdString();
  const platform::ModalRequest& dialog = antworten.asked()[0];
  EXPECT_EQ(dialog.kind, "Save");
  EXPECT_EQ(dialog.title, " Speichern unter...");
  EXPECT_EQ(dialog.details.value("folder").toString(), ordner);
  EXPECT_EQ(dialog.details.value("fileName").toString(), "M 03-01 Zeitungsstaffel");
  const QString karte = ordner + "/Zeitungsrennen.tmb";
  EXPECT_EQ(Text(Gefragt(antworten, 1)), Text("MsgBox: Dateiname = \r\n" + karte));

  EXPECT_EQ(Inhalt(karte), Karteikartendatei(Karte));
  EXPECT_EQ(Inhalt(ordner + "/ZEITUNGSRENNEN.TXT"), SchreibenDatensatz(Karte));
  EXPECT_EQ(strDateiname, karte);
  EXPECT_EQ(strTxtDateiname, ordner + "/ZEITUNGSRENNEN.TXT");
  EXPECT_FALSE(blnGeaendert);
  EXPECT_FALSE(blnSpeichernAbbruch);
  EXPECT_EQ(Klaenge(), QStringList{"trompete"}) << "the sound of a saved card";
  EXPECT_EQ(mdi->windowTitle(), " Tumbolin    " + karte);
  EXPECT_EQ(mdi->paneltext(4), karte);
  // Nothing else lands in the folder: no backup of a file that was not
  // there, no temporary file.
  QStringList erwartet = Dateien(kBeispiele + "/M 03 Zeitungen").keys();
  erwartet << "Zeitungsrennen.tmb" << "ZEITUNGSRENNEN.TXT";
  erwartet.sort();
  EXPECT_EQ(Dateien(ordner).keys(), erwartet);
}

// A new card whose title holds straight quotes: save-as proposes its
// number and title with German quotes, and the card and its export record
// are saved under that name.
TEST_F(Speichern, ANewCardWithQuotesInItsTitleIsSavedUnderItsNumberAndTitle) {
  Befehl("neu");
  auto* designer = platform::FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(designer, nullptr);
  designer->txtTitel->setText(QStringLiteral("Der \"Stopp\" Lauf"));
  const QString ordner = karten("M 00 Spiele ohne Namen");
  const QString name = QString::fromUtf8("M 00-00 Der „Stopp“ Lauf");
  ScriptedAnswers antworten;
  antworten.then(ordner + '/' + name).then(6).then(QVariant());  // the name; fields missing: Ja; "Dateiname ="
  Befehl("speichernunter");

  const QStringList gefragt = Gefragt(antworten);
  ASSERT_EQ(gefragt.size(), 3) << gefragt.join(" | ").toStdString();
  EXPECT_EQ(antworten.asked()[0].details.value("fileName").toString(), name);
  const QString karte = ordner + '/' + name + ".tmb";
  EXPECT_EQ(Dateien(ordner).keys(), (QStringList{QString::fromUtf8("M 00-00 DER „STOPP“ LAUF.TXT"), name + ".tmb"}));
  EXPECT_EQ(Gelesen(Inhalt(karte)).strTitel, QString::fromUtf8("Der „Stopp“ Lauf"));
  EXPECT_EQ(strDateiname, karte);
  EXPECT_TRUE(designer->windowTitle().endsWith("(" + name + ".tmb)")) << designer->windowTitle().toStdString();
}

// The README's commands for adding a saved card to the game database: the
// first indented block under their heading, without its indent.
static QString ReadmeBefehle() {
  QFile f(QStringLiteral(TUMBOLIN_SOURCE_DIR "/README.md"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  qsizetype i = zeilen.indexOf(QStringLiteral("## Adding a saved card to the game database"));
  if (i < 0) return {};
  while (++i < zeilen.size() && !zeilen[i].startsWith(QLatin1String("    "))) {
  }
  QString befehle;
  for (; i < zeilen.size() && (zeilen[i].startsWith(QLatin1String("    ")) || zeilen[i].isEmpty()); ++i)
    befehle += zeilen[i].mid(4) + QLatin1Char('\n');
  return befehle;
}

// A saved card reaches the game lists only once its export record is in the
// database; the README's commands, run as they stand, put it there with
// every byte kept, and the program's reader then lists the game.
TEST_F(Speichern, TheReadmeCommandsAddASavedCardToTheGameDatabase) {
  const QString befehle = ReadmeBefehle();
  ASSERT_TRUE(befehle.contains("Spieledatenbank.TXT")) << befehle.toStdString();
  // The card folder where the installation puts it, in a home of our own.
  QTemporaryDir home;
  ASSERT_TRUE(QDir(home.path()).mkpath("Tumbolin-Designer"));
  ASSERT_TRUE(QFile::link(karten.pfad, home.path() + "/Tumbolin-Designer/Tumbolinkarten"));

  // A title and material with commas and letters outside ASCII.
  Karte.strSpielnummer = "M 03-11";
  Karte.strTitel = QString::fromUtf8("Zeitungslauf für Große, schnell");
  Karte.strMaterial = QString::fromUtf8("Zeitungen, Stühle");
  ScriptedAnswers antworten;
  antworten.then(karten("M 03 Zeitungen/M 03-11 Zeitungslauf")).then(QVariant());
  Befehl("speichernunter");
  QList<QByteArray> satz = Inhalt(karten("M 03 Zeitungen/M 03-11 ZEITUNGSLAUF.TXT")).split('\n');
  ASSERT_EQ(satz.size(), 105) << "104 lines, each ended";
  ASSERT_EQ(satz[67], "Spielerzahl:\r");

  const QString datenbank = karten("Daten/Spieledatenbank.TXT");
  const QByteArray vorher = Inhalt(datenbank);
  const qsizetype spieleVorher = LesenSpieledatenbank(datenbank).datensaetze() - 1;

  QProcess bash;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("HOME", home.path());
  bash.setProcessEnvironment(umgebung);
  bash.setProcessChannelMode(QProcess::MergedChannels);
  bash.start("bash", {"-euc", befehle});
  ASSERT_TRUE(bash.waitForFinished(30000));
  ASSERT_EQ(bash.exitCode(), 0) << bash.readAll().toStdString();

  // The old database, then the record without its four legend lines.
  satz.remove(67, 4);
  EXPECT_EQ(Inhalt(datenbank).toStdString(), (vorher + satz.join('\n')).toStdString());
  EXPECT_EQ(Inhalt(datenbank + ".bak").toStdString(), vorher.toStdString()) << "the copy made first";

  const Spieletabelle t = LesenSpieledatenbank(datenbank);
  const qsizetype spiele = t.datensaetze() - 1;
  ASSERT_EQ(spiele, spieleVorher + 1);
  const auto nummer = HolenSpalte(t, "Nr");
  ASSERT_TRUE(nummer);
  EXPECT_EQ(Spielanzahl(*nummer), spiele) << "the count the game lists take";
  EXPECT_EQ(nummer->text(spiele - 1), "M 03-11");
  EXPECT_EQ(HolenSpalte(t, "Titel")->text(spiele - 1), Karte.strTitel);
  EXPECT_EQ(HolenSpalte(t, "Material")->text(spiele - 1), Karte.strMaterial);
}

TEST_F(Speichern, NothingIsWrittenOrReportedAsSavedWhenTheCardFileIsNotWritten) {
  const QString fehlt = karten("M 99 fehlt/X.tmb");
  const struct {
    const char* was;
    const char* befehl;
    QString dateiname;     // the current card file before
    bool designer;         // the designer is open, its fields empty
    QVariantList antworten;
    QStringList gefragt;  // the beginnings of what is asked, in order
  } faelle[] = {
      {"save-as cancelled", "speichernunter", karten(kZeitungsstaffel), false, {QString()}, {"Save:  Speichern unter..."}},
      {"a new card's name refused, then cancelled",
       "speichernblau",
       QString(),
       false,
       {QVariant(), karten("M 03 Zeitungen/M 03-01 Spiel ohne Namen.tmb"), QVariant(), QString()},
       {"frmMeldung: Der Dateiname", "Save:  Speichern unter...", "frmMeldung: Der Dateiname",
        "Save:  Speichern unter..."}},
      {"Nein to the missing fields",
       "speichernblau",
       karten(kZeitungsstaffel),
       true,
       {7},
       {"frmNachricht: Mir fehlen noch "}},
      {"the folder is missing",
       "speichernblau",
       fehlt,
       false,
       {QVariant()},
       {"frmMeldung: DATEI : SchreibenKarteikarte :\r\nFehler :  76\r\nPfad nicht gefunden"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    if (frmKarteikarte* d = platform::FormIfLoaded<frmKarteikarte>()) d->SchliessenOhneFrage();
    if (f.designer) platform::Form<frmKarteikarte>();
    Karte = Gelesen(Inhalt(karten(kZeitungsstaffel)));
    strDateiname = f.dateiname;
    strTxtDateiname = Exportdateiname(f.dateiname);
    blnOhnePruefung = !f.designer;
    blnMeldungenImmer = true;  // a notice of success would show
    SetzenGeaendert(true);
    klang.played.clear();
    const auto vorher = Dateien(karten.pfad);

    ScriptedAnswers antworten;
    for (const QVariant& a : f.antworten) antworten.then(a);
    Befehl(f.befehl);

    const QStringList gefragt = Gefragt(antworten);
    ASSERT_EQ(gefragt.size(), f.gefragt.size()) << gefragt.join(" | ").toStdString();
    for (int i = 0; i < gefragt.size(); ++i) EXPECT_TRUE(gefragt[i].startsWith(f.gefragt[i])) << gefragt[i].toStdString();
    EXPECT_EQ(Dateien(karten.pfad), vorher) << "no file is written or replaced";
    EXPECT_FALSE(Klaenge().contains("trompete"));
    EXPECT_TRUE(blnGeaendert) << "the card stays marked changed";
    EXPECT_TRUE(blnSpeichernAbbruch);
    EXPECT_EQ(strDateiname, f.dateiname) << "the card keeps its file";
  }
}

TEST_F(Speichern, ARefusedNameOpensTheSaveDialogAgain) {
  Karte.strSpielnummer = "M 00-00";
  Karte.strTitel = "Spiel ohne Namen";
  Karte.strMaterialname.clear();
  const QString ordner = karten("M 00 Spiele ohne Namen");
  ScriptedAnswers antworten;
  antworten.then(ordner + "/M 00-00 Spiel ohne Namen.tmb").then(ordner + "/Blinde Kuh.tmb");
  Befehl("speichernblau");

  ASSERT_EQ(antworten.asked().size(), 2);
  for (const platform::ModalRequest& r : antworten.asked()) {
    EXPECT_EQ(r.kind, "Save");
    EXPECT_EQ(r.details.value("folder").toString(), ordner);
    EXPECT_EQ(r.details.value("fileName").toString(), "M 00-00 Spiel ohne Namen");
  }
  EXPECT_TRUE(blnOhnePruefung) << "no completeness question until a card window loads again";
  EXPECT_EQ(Karte.strMaterialname, "M 00 Spiele ohne Namen");
  EXPECT_EQ(Dateien(ordner).keys(), (QStringList{"BLINDE KUH.TXT", "Blinde Kuh.tmb"}));
  EXPECT_EQ(Gelesen(Inhalt(ordner + "/Blinde Kuh.tmb")), Karte);
  EXPECT_FALSE(blnGeaendert);
}

TEST_F(Speichern, TheBackupKeepsThePreviousVersionWhenTheOptionIsOn) {
  const QString karte = karten(kZeitungsstaffel);
  const QString ordner = karten("M 03 Zeitungen");
  const QByteArray alteKarte = Inhalt(karte);
  const QByteArray alterExport = Inhalt(Exportdateiname(karte));
  for (const bool backUp : {false, true}) {
    SCOPED_TRACE(backUp);
    strDateiname = karte;
    strTxtDateiname = Exportdateiname(karte);
    Karte.strTitel = backUp ? "Neu mit BackUp" : "Neu ohne BackUp";
    blnBackUp = backUp;
    blnOhnePruefung = true;
    ScriptedAnswers antworten;
    Befehl("speichernblau");
    EXPECT_EQ(antworten.asked().size(), 0);

    EXPECT_EQ(Inhalt(karte), Karteikartendatei(Karte));
    EXPECT_EQ(Inhalt(Exportdateiname(karte)), SchreibenDatensatz(Karte));
    const QString sicherung = ordner + "/M 03-01 Zeitungsstaffel_TMB.BAK";
    const QString exportsicherung = ordner + "/M 03-01 ZEITUNGSSTAFFEL_TXT.BAK";
    EXPECT_EQ(QFileInfo::exists(sicherung), backUp);
    EXPECT_EQ(QFileInfo::exists(exportsicherung), backUp);
    if (backUp) {
      // The copies hold the version before this save: the first save of
      // the loop, without backup.
      EXPECT_EQ(Gelesen(Inhalt(sicherung)).strTitel, "Neu ohne BackUp");
      EXPECT_NE(Inhalt(sicherung), alteKarte);
      EXPECT_NE(Inhalt(exportsicherung), alterExport);
      EXPECT_TRUE(Inhalt(exportsicherung).contains("Neu ohne BackUp"));
    }
  }
}

TEST_F(Speichern, ACardOpenedFromABackupIsSavedBesideItAndTheBackupsStay) {
  const QString ordner = karten("M 03 Zeitungen");
  const QString sicherung = ordner + "/M 03-01 Zeitungsstaffel_TMB.BAK";
  const QString exportsicherung = ordner + "/M 03-01 ZEITUNGSSTAFFEL_TXT.BAK";
  Schreiben(sicherung, "alte Karte");
  Schreiben(exportsicherung, "alter Export");
  strDateiname = sicherung;
  strTxtDateiname = Exportdateiname(sicherung);  // as reading the backup derives it
  blnOhnePruefung = true;

  ScriptedAnswers antworten;
  antworten.then(QVariant()).then(QVariant());
  Befehl("speichernblau");

  const QStringList gefragt = Gefragt(antworten);
  ASSERT_EQ(gefragt.size(), 2) << gefragt.join(" | ").toStdString();
  EXPECT_TRUE(gefragt[0].startsWith("frmMeldung: Du hast zur Zeit eine BackUp-Datei geöffnet."));
  EXPECT_EQ(gefragt[1], "MsgBox: Dateiname = \r\n" + sicherung + ".tmb");
  EXPECT_EQ(Inhalt(sicherung), "alte Karte");
  EXPECT_EQ(Inhalt(exportsicherung), "alter Export");
  EXPECT_EQ(Inhalt(sicherung + ".tmb"), Karteikartendatei(Karte));
  EXPECT_EQ(Inhalt(ordner + "/M 03-01 ZEITUNGSSTAFFEL_TMB.BAK.TXT"), SchreibenDatensatz(Karte));
}

TEST_F(Speichern, ExistingFilesAreReplacedWhateverTheCaseOfTheirNames) {
  const QString ordner = karten("M 03 Zeitungen");
  QFile::rename(ordner + "/M 03-01 ZEITUNGSSTAFFEL.TXT", ordner + "/m 03-01 zeitungsstaffel.txt");
  const QStringList vorher = Dateien(ordner).keys();
  // The name as a game list builds it.
  strDateiname = karten("M 03 ZEITUNGEN/M 03-01 ZEITUNGSSTAFFEL.TMB");
  Karte.strMaterial = "drei Zeitungen";
  blnOhnePruefung = true;
  blnBackUp = false;
  ScriptedAnswers antworten;
  Befehl("speichernblau");

  EXPECT_EQ(Dateien(ordner).keys(), vorher) << "no second file beside the first";
  EXPECT_EQ(Inhalt(karten(kZeitungsstaffel)), Karteikartendatei(Karte));
  EXPECT_EQ(Inhalt(ordner + "/m 03-01 zeitungsstaffel.txt"), SchreibenDatensatz(Karte));
  EXPECT_EQ(strDateiname, karten(kZeitungsstaffel));
}

TEST_F(Speichern, AnExportRecordThatCannotBeWrittenIsReportedNotCelebrated) {
  const QString karte = karten("M 03 Zeitungen/Neu.tmb");
  QDir().mkpath(karten("M 03 Zeitungen/NEU.TXT"));  // a folder where the export record goes
  strDateiname = karte;
  blnOhnePruefung = true;
  blnMeldungenImmer = true;
  ScriptedAnswers antworten;
  antworten.defaultAnswer = QVariant();
  Befehl("speichernblau");

  EXPECT_EQ(Inhalt(karte), Karteikartendatei(Karte)) << "the card file itself is saved";
  EXPECT_FALSE(blnGeaendert);
  const QStringList gefragt = Gefragt(antworten);
  ASSERT_FALSE(gefragt.isEmpty());
  EXPECT_TRUE(gefragt.last().startsWith("frmMeldung: DATEI : SpeichernDatenbanksatz")) << gefragt.last().toStdString();
  EXPECT_EQ(gefragt.filter("NEU.TXT").size(), 0) << "no notice names the export record as saved";
  EXPECT_FALSE(Klaenge().contains("trompete"));
}

// --- Saving onto a file system that refuses ----------------------------------------------------

namespace {

// While it lives, files of this process may not grow beyond `bytes`; the
// signal the system sends when a write meets the limit is ignored, so that
// the write fails as on a full disk.
struct Dateigroessengrenze {
  explicit Dateigroessengrenze(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &alt);
    altSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt;
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigroessengrenze() {
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altSignal);
  }
  rlimit alt{};
  void (*altSignal)(int) = nullptr;
};

}  // namespace

TEST_F(Speichern, AFaultWhileSavingLeavesTheOldFilesAndTheirBackupsAndIsReported) {
  const QString ordner = karten("M 03 Zeitungen");
  const QString karte = karten(kZeitungsstaffel);
  const QString export_ = Exportdateiname(karte);
  const QString sicherung = Sicherungsname(karte), exportsicherung = Sicherungsname(export_);

  Karteikartensatz neu = Karte;
  neu.strTitel = "Zeitungsstaffel mit neuem Titel";
  const QByteArray neueKarte = Karteikartendatei(neu), neuerExport = SchreibenDatensatz(neu);
  const QByteArray alteKarte = Inhalt(karte);
  ASSERT_LT(alteKarte.size() + 8, neueKarte.size());
  ASSERT_LT(neueKarte.size() + 64, neuerExport.size());
  const rlim_t zwischen = std::max(neueKarte.size(), alteKarte.size()) + 32;

  const QString voll = "Der Datenträger ist voll !";
  const QString zugriff = "Fehler :  75\r\nFehler beim Zugriff auf Pfad/Datei";
  enum Fehlerort { Karte_, Sicherung_, Export_, Exportsicherung_, Ordner_ };
  const struct {
    const char* was;
    bool backUp;
    rlim_t grenze;      // 0: no limit
    Fehlerort ordnerDa;  // a folder where that file should be (Ordner_: none)
    bool schreibgeschuetzt;
    bool karteGeschrieben;
    QString meldung;
  } faelle[] = {
      {"a file-size limit below the card's size", true, 256, Ordner_, false, false,
       "DATEI : SchreibenKarteikarte :\r\n" + voll},
      {"the same without backups", false, 256, Ordner_, false, false, "DATEI : SchreibenKarteikarte :\r\n" + voll},
      // The backup of the old card would fit: it is not made before the
      // new card is on the disk.
      {"a file-size limit between the old card's size and the new one's", true, rlim_t(alteKarte.size()) + 8,
       Ordner_, false, false, "DATEI : SchreibenKarteikarte :\r\n" + voll},
      {"a file-size limit below the export record's size", true, zwischen, Ordner_, false, true,
       "DATEI : SpeichernDatenbanksatz :\r\n" + voll},
      {"a folder where the card should be", true, 0, Karte_, false, false,
       "DATEI : SchreibenKarteikarte :\r\n" + zugriff},
      {"a folder where the card's backup should be", true, 0, Sicherung_, false, false,
       "DATEI : BackUp :\r\n" + zugriff},
      {"a folder where the export record should be", true, 0, Export_, false, true,
       "DATEI : SpeichernDatenbanksatz :\r\n" + zugriff},
      {"a folder where the export record's backup should be", true, 0, Exportsicherung_, false, true,
       "DATEI : BackUp :\r\n" + zugriff},
      {"a read-only folder", true, 0, Ordner_, true, false,
       "DATEI : SchreibenKarteikarte :\r\nFehler :  70\r\nZugriff verweigert"},
  };
  const QString pfade[] = {karte, sicherung, export_, exportsicherung};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.schreibgeschuetzt && geteuid() == 0) {
      std::printf("Row left out: %s (running as root, which writes into a read-only folder all the same)\n", f.was);
      continue;
    }
    Kartenordner eigene;  // every case from the sample folder
    const auto bei = [&](const QString& p) { return eigene.pfad + p.mid(karten.pfad.size()); };
    if (f.ordnerDa != Ordner_) {
      QFile::remove(bei(pfade[f.ordnerDa]));
      QDir().mkpath(bei(pfade[f.ordnerDa]) + "/darin");
    }
    for (int i : {1, 3})
      if (f.ordnerDa != i) Schreiben(bei(pfade[i]), i == 1 ? "die vorige Karte" : "der vorige Export");
    const auto vorher = Dateien(eigene.pfad);
    auto erwartet = vorher;
    if (f.karteGeschrieben) {
      const QString rel = QDir(eigene.pfad).relativeFilePath(bei(karte));
      erwartet[rel] = neueKarte;
      erwartet[QDir(eigene.pfad).relativeFilePath(bei(sicherung))] = alteKarte;
    }

    strKarteikartenpfad = eigene.pfad;
    Karte = neu;
    strDateiname = bei(pfade[Karte_]);
    strTxtDateiname = Exportdateiname(strDateiname);
    blnBackUp = f.backUp;
    blnOhnePruefung = true;
    SetzenGeaendert(true);
    klang.played.clear();
    QFile::Permissions rechte;
    if (f.schreibgeschuetzt) {
      rechte = QFile::permissions(bei(ordner));
      QFile::setPermissions(bei(ordner), QFile::ReadOwner | QFile::ExeOwner);
    }
    ScriptedAnswers antworten;
    antworten.defaultAnswer = QVariant();
    {
      std::optional<Dateigroessengrenze> grenze;
      if (f.grenze) grenze.emplace(f.grenze);
      Befehl("speichernblau");
    }
    if (f.schreibgeschuetzt) QFile::setPermissions(bei(ordner), rechte);

    EXPECT_EQ(Text(Gefragt(antworten)), Text("frmMeldung: " + f.meldung));
    EXPECT_EQ(Dateien(eigene.pfad), erwartet) << "no file torn, emptied or replaced, no file left over";
    if (f.ordnerDa != Ordner_) {
      EXPECT_TRUE(QFileInfo(bei(pfade[f.ordnerDa])).isDir());
    }
    EXPECT_EQ(blnGeaendert, !f.karteGeschrieben) << "a card not written stays marked changed";
    EXPECT_EQ(Klaenge(), QStringList{"ouch"}) << "the error's sound and no other";
  }
}

TEST_F(Speichern, ATitleWithCharactersTheCardCannotKeepIsSavedUnderTheNameItKeeps) {
  const QString ordner = karten("M 03 Zeitungen");
  Karte.strTitel = QString::fromUtf8("Staffel\t\xF0\x9F\x98\x80 \xE4\xB8\xAD\xE4\xB8\xAD") + QChar(0) + "Ende";
  Karte.strMaterial = QString::fromUtf8("Zeitung \xF0\x9F\x98\x80, \xE2\x82\xAC 1");  // "€" the card keeps
  blnMeldungenImmer = false;
  ScriptedAnswers antworten;
  antworten.defaultAnswer = QVariant();
  const QString vorschlag = "M 03-01 Staffel ? ?? Ende";
  antworten.then(ordner + "/" + vorschlag);  // the proposed name, as the user accepts it
  Befehl("speichernunter");

  const QStringList gefragt = Gefragt(antworten);
  ASSERT_GE(gefragt.size(), 3) << Text(gefragt);
  EXPECT_EQ(antworten.asked()[0].details.value("fileName").toString(), vorschlag);
  const QString karte = ordner + "/" + vorschlag + ".tmb";
  EXPECT_EQ(gefragt[1], "MsgBox: Dateiname = \r\n" + karte);
  EXPECT_EQ(gefragt[2], QString::fromUtf8("frmMeldung: Diese Zeichen kann ich auf der\r\nTumbolinkarte nicht speichern:\r\n"
                                          "[ \xF0\x9F\x98\x80 \xE4\xB8\xAD ]\r\n\r\n"
                                          "Ich schreibe dafür ein [ ? ] hin."));
  EXPECT_EQ(gefragt.size(), 3) << Text(gefragt);

  // Title and file name agree: the title as the card file holds it, and
  // in the file name also without its control characters.
  const Karteikartensatz gelesen = Gelesen(Inhalt(karte));
  EXPECT_EQ(gelesen.strTitel, QString("Staffel\t? ??") + QChar(0) + "Ende");
  EXPECT_EQ(SichererDateiname(gelesen.strSpielnummer + " " + gelesen.strTitel), vorschlag);
  EXPECT_EQ(gelesen.strMaterial, QString::fromUtf8("Zeitung ?, \xE2\x82\xAC 1"));
  EXPECT_TRUE(QFileInfo::exists(ordner + "/M 03-01 STAFFEL ? ?? ENDE.TXT"));
  EXPECT_FALSE(blnGeaendert);
}
