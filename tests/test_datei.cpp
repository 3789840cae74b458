// Saving a card: the name and folder it goes to, the backup of the file it
// replaces, the file written whole or not at all, the export record beside
// it, and the save commands of the main window with scripted dialogs.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "games/Datensatz.h"
#include "hauptfenster_fixture.h"
#include "platform/filedialog.h"
#include "platform/modal.h"
#include "platform/sound.h"
#include "platform/vberror.h"
#include "test_datei_helfer.h"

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
  SchreibenDateiSicher(datei, "neu\r\n");
  EXPECT_EQ(Inhalt(datei), "neu\r\n");
  EXPECT_EQ(Dateien(tmp.path()).keys(), QStringList{"karte.tmb"}) << "no temporary file is left";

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

TEST(SicheresSchreiben, QuotesInTextsCannotBreakTheCardFile) {
  Karteikartensatz s = Gelesen(Inhalt(kBeispiele + '/' + kZeitungsstaffel));
  s.strTitel = "Die \"Blinde\" Kuh";
  s.strMaterial = "ein \"Tuch\", zwei Stühle";
  s.strSpielregel = "Einer ruft \"Halt!\"\r\nAlle bleiben stehen.";
  const Karteikartensatz geschrieben = OhneAnfuehrungszeichen(s);
  const Karteikartensatz gelesen = Gelesen(Karteikartendatei(geschrieben));
  EXPECT_EQ(gelesen, geschrieben) << "the file reads back item for item";
  EXPECT_EQ(gelesen.strTitel, QString::fromUtf8("Die “Blinde“ Kuh"));
  EXPECT_EQ(gelesen.strSpielregel, QString::fromUtf8("Einer ruft “Halt!“\r\nAlle bleiben stehen."));
  EXPECT_EQ(Exportzeilen(geschrieben).at(96), QString::fromUtf8("\"Titel;Die “Blinde“ Kuh\""));
  // A card without quotes is written exactly as before.
  const Karteikartensatz ohne = Gelesen(Inhalt(kBeispiele + '/' + kZeitungsstaffel));
  EXPECT_EQ(Karteikartendatei(OhneAnfuehrungszeichen(ohne)), Inhalt(kBeispiele + '/' + kZeitungsstaffel));
}

// --- The save commands of the main window -----------------------------------------------------

namespace {

struct Speichern : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    Karte = Gelesen(Inhalt(karten(kZeitungsstaffel)));
    strDateiname.clear();
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnBackUp = true;
    blnMeldungenImmer = false;
    blnSpezialmeldungen = false;
    blnSound = true;
    blnSprache = false;
    blnOhnePruefung = false;
    blnSpeichernAbbruch = false;
    blnGeaendert = true;
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnGeaendert = blnOhnePruefung = blnSpeichernAbbruch = false;
  }
  void Befehl(const char* schluessel) { mdi->tbrHaupttoolbar_ButtonClick(QString::fromLatin1(schluessel)); }
  QStringList Klaenge() const {
    QStringList l;
    for (const auto& p : klang.played) l << QFileInfo(p.file).completeBaseName();
    return l;
  }

  Kartenordner karten;
  platform::RecordingSound klang;
};

}  // namespace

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
       {QVariant(), QVariant(), QVariant()},
       {"frmMeldung: Ich konnte kein BackUp anlegen von :\r\n[ X ]", "MsgBox: Fehler beim Speichern der Karteikarte!",
        "MsgBox: Pfad nicht gefunden"}},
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
