// Saving a card at the edges of the file system: links at the names a save
// writes, names longer than a file name may be, and saves killed halfway
// with the hidden files they leave behind.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "card/frmKarteikarte.h"
#include "frame/Nachbarn.h"
#include "games/Datensatz.h"
#include "kindprozess.h"
#include "platform/modal.h"
#include "test_datei_helfer.h"
#include "test_speichern_helfer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <chrono>
#include <deque>
#include <cstdio>
#include <linux/magic.h>
#include <memory>
#include <sys/statfs.h>
#include <thread>
#include <unistd.h>

using namespace dateitest;
using platform::ScriptedAnswers;

namespace {

// The hidden files of saves in a folder.
QStringList Entwuerfe(const QString& ordner) {
  return QDir(ordner).entryList({".tumbolin-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// A title of `n` characters, with umlauts, so that it has more bytes than
// characters.
QString LangerTitel(int n) {
  QString t;
  while (t.size() < n) t += QString::fromUtf8("Schöne lange Überschrift ");
  return t.left(n);
}

}  // namespace

// --- Names ---------------------------------------------------------------------------------

TEST(Dateiablage, ALongProposedNameIsCutToWhatTheFileSystemTakes) {
  const auto bytes = [](const QString& s) { return QFile::encodeName(s).size(); };
  const struct {
    const char* was;
    QString titel;
  } faelle[] = {
      {"ASCII", QString(300, 'a')},
      {"umlauts, two bytes each", QString(300, QChar(0xE4))},
      {"a blank at the cut", QString(238, 'a') + "      " + QString(60, 'b')},
      {"the title with umlauts", LangerTitel(300)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const QString name = Namensvorschlag("M 03-11", f.titel);
    EXPECT_TRUE(name.startsWith("M 03-11 " + f.titel.left(100))) << "the number and the start of the title stay";
    EXPECT_FALSE(name.endsWith(' '));
    EXPECT_TRUE(PasstKartenname(name + ".tmb"));
    EXPECT_GE(bytes(name), 240) << "cut no shorter than it must be";
    // A game list finds the card under the name it was saved by.
    EXPECT_EQ(DateiAusListeneintrag("M 03-11 : " + f.titel, "/k").pfad, "/k/M 03 Zeitungen/" + name + ".tmb");
  }
  EXPECT_EQ(Namensvorschlag("M 03-11", "Blinde Kuh"), "M 03-11 Blinde Kuh");

  // The names beside the card count as well: a letter whose capital is
  // longer makes the export record's name longer than the card's.
  const struct {
    QString name;
    bool passt;
  } namen[] = {
      {QString(247, 'a') + ".tmb", true},  // 251 bytes: its backup has 255
      {QString(248, 'a') + ".tmb", false},
      {"/ein/langer/Ordner" + QString(200, 'o') + "/kurz.tmb", true},  // only the file name counts
      {QString(120, QChar(0xE4)) + ".tmb", true},
      {QString(124, QChar(0xE4)) + ".tmb", false},
      {QString(82, QChar(0x0250)) + ".tmb", true},   // 168 bytes; the export record's backup 254
      {QString(83, QChar(0x0250)) + ".tmb", false},  // 170 bytes; the export record's backup 257
  };
  for (const auto& n : namen) EXPECT_EQ(PasstKartenname(n.name), n.passt) << bytes(n.name);
}

// --- Links ---------------------------------------------------------------------------------

TEST_F(Speichern, NoFileIsWrittenThroughALinkToAPlaceOutsideTheCardFolder) {
  const QString ordner = karten("M 03 Zeitungen");
  const QString karte = karten(kZeitungsstaffel), neu = ordner + "/Neu.tmb";
  const QString draussen = karten.tmp.path() + "/draussen";
  enum Name { Karte_, Datensatz_, Sicherung_, Datensatzsicherung_ };
  const struct {
    const char* was;
    QString karte;       // the card saved
    Name verweis;        // the name that is a link
    const char* ziel;    // where it points, in the folder outside
    bool gefolgt;        // the card is written through the link
  } faelle[] = {
      {"a link at the card's backup", karte, Sicherung_, "fremd.txt", false},
      {"a link at the export record's backup", karte, Datensatzsicherung_, "fremd.txt", false},
      {"a link at the export record", karte, Datensatz_, "fremd.txt", false},
      {"a dangling link at the card's backup", karte, Sicherung_, "neu.txt", false},
      {"a dangling link at the export record", karte, Datensatz_, "neu.txt", false},
      {"a new card whose name is a dangling link", neu, Karte_, "neu.tmb", false},
      {"the user's link from the card's name to a card outside", karte, Karte_, "karte.tmb", true},
  };
  const QByteArray beispielkarte = Inhalt(karte), beispieldatensatz = Inhalt(Exportdateiname(karte));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    QDir(draussen).removeRecursively();
    Schreiben(draussen + "/fremd.txt", "nicht anfassen");
    Schreiben(draussen + "/karte.tmb", beispielkarte);
    const QString pfade[] = {f.karte, Exportdateiname(f.karte), Sicherungsname(f.karte),
                             Sicherungsname(Exportdateiname(f.karte))};
    for (const QString& p : pfade) QFile::remove(p);
    Schreiben(karte, beispielkarte);
    Schreiben(Exportdateiname(karte), beispieldatensatz);
    const QString verweis = pfade[f.verweis];
    QFile::remove(verweis);
    ASSERT_TRUE(QFile::link(draussen + "/" + f.ziel, verweis));
    const QByteArray alteKarte = Inhalt(f.karte);
    const auto vorher = Dateien(draussen);

    Karte.strTitel = QString::fromUtf8(f.was);
    strDateiname = f.karte;
    strTxtDateiname = Exportdateiname(f.karte);
    blnOhnePruefung = true;
    SetzenGeaendert(true);
    ScriptedAnswers antworten;
    Befehl("speichernblau");
    EXPECT_EQ(Text(Gefragt(antworten)), "");
    EXPECT_FALSE(blnGeaendert);

    auto erwartet = vorher;
    if (f.gefolgt) erwartet["karte.tmb"] = Karteikartendatei(Karte);
    EXPECT_EQ(Dateien(draussen), erwartet) << "nothing written outside but the card the user linked";
    EXPECT_EQ(QFileInfo(verweis).isSymLink(), f.gefolgt);
    for (const QString& p : pfade)
      if (!(f.gefolgt && p == f.karte)) {
        EXPECT_FALSE(QFileInfo(p).isSymLink()) << p.toStdString();
      }
    EXPECT_EQ(Inhalt(f.karte), Karteikartendatei(Karte));
    EXPECT_EQ(Inhalt(pfade[Datensatz_]), SchreibenDatensatz(Karte));
    if (f.karte == karte) {
      EXPECT_EQ(Inhalt(pfade[Sicherung_]), alteKarte) << "the backup holds the card before";
    }
    for (const QString& p : pfade)
      EXPECT_NE(Inhalt(p), "nicht anfassen") << p.toStdString() << ": nothing from outside copied in";
    EXPECT_EQ(Text(Entwuerfe(ordner)), "");
  }
}

// --- Long names ----------------------------------------------------------------------------

TEST_F(Speichern, ACardWithATitleOf300CharactersSavesAndOpensWithTheWholeTitle) {
  const QString ordner = karten("M 03 Zeitungen");
  const QString titel = LangerTitel(300);
  Karte.strTitel = titel;
  const QString vorschlag = Namensvorschlag(Karte.strSpielnummer, titel);
  {
    ScriptedAnswers antworten;
    antworten.defaultAnswer = QVariant();
    antworten.then(ordner + "/" + vorschlag);  // the proposed name, as the user takes it
    Befehl("speichernunter");
    ASSERT_GE(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].details.value("fileName").toString(), vorschlag);
    EXPECT_EQ(Text(Gefragt(antworten, 1)), Text("MsgBox: Dateiname = \r\n" + ordner + "/" + vorschlag + ".tmb"));
  }
  const QString karte = ordner + "/" + vorschlag + ".tmb";
  EXPECT_EQ(Inhalt(karte), Karteikartendatei(Karte));
  EXPECT_EQ(Inhalt(Exportdateiname(karte)), SchreibenDatensatz(Karte));
  EXPECT_FALSE(blnGeaendert);

  // Saved once more: the backups beside it fit as well.
  SetzenGeaendert(true);
  {
    ScriptedAnswers antworten;
    Befehl("speichernblau");
    EXPECT_EQ(Text(Gefragt(antworten)), "");
  }
  EXPECT_EQ(Inhalt(Sicherungsname(karte)), Karteikartendatei(Karte));
  EXPECT_EQ(Inhalt(Sicherungsname(Exportdateiname(karte))), SchreibenDatensatz(Karte));

  Karte = {};
  {
    ScriptedAnswers antworten;
    antworten.then(karte);
    Befehl("oeffnen");
    EXPECT_EQ(Gefragt(antworten).size(), 1) << Text(Gefragt(antworten));
  }
  EXPECT_EQ(Karte.strTitel, titel);
  frmKarteikarte* designer = platform::FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(designer, nullptr);
  EXPECT_EQ(designer->txtTitel->text(), titel);
}

TEST_F(Speichern, ANameTypedTooLongIsRefusedWithANoticeAndTheCardStaysChanged) {
  const QString ordner = karten("M 03 Zeitungen");
  const struct {
    const char* was;
    QString name;  // typed in the save dialog
    bool gespeichert;
  } faelle[] = {
      {"as long as may be", QString(247, 'a') + ".tmb", true},
      {"one byte more", QString(248, 'a') + ".tmb", false},
      {"300 characters without extension", LangerTitel(300), false},
      {"an export record's name that grows in capitals", QString(83, QChar(0x0250)), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Karte.strTitel = "Kurz";
    strDateiname = karten(kZeitungsstaffel);
    strTxtDateiname = Exportdateiname(strDateiname);
    blnOhnePruefung = true;
    SetzenGeaendert(true);
    const auto vorher = Dateien(karten.pfad);
    ScriptedAnswers antworten;
    antworten.defaultAnswer = QVariant();
    antworten.then(ordner + "/" + f.name);
    Befehl("speichernunter");

    const QStringList gefragt = Gefragt(antworten, 1);
    const QString karte = MitKartenendung(ordner + "/" + f.name);
    if (f.gespeichert) {
      EXPECT_EQ(Inhalt(karte), Karteikartendatei(Karte));
      EXPECT_EQ(strDateiname, karte);
      QFile::remove(karte);
      QFile::remove(Exportdateiname(karte));
      continue;
    }
    ASSERT_EQ(gefragt.size(), 1) << Text(gefragt);
    EXPECT_TRUE(gefragt[0].startsWith("frmMeldung: Der Dateiname\r\n[ ")) << Text(gefragt[0]);
    EXPECT_TRUE(gefragt[0].endsWith(" ]\r\nist zu lang!\r\n\r\nIch habe die Tumbolinkarte noch nicht gespeichert.\r\n"
                                    "Nimm bitte einen kürzeren Namen."))
        << Text(gefragt[0]);
    EXPECT_EQ(Dateien(karten.pfad), vorher) << "no file written";
    EXPECT_TRUE(blnGeaendert);
    EXPECT_EQ(strDateiname, karten(kZeitungsstaffel)) << "the card keeps its file";
    EXPECT_EQ(Karte.strTitel, "Kurz");
  }
}

// --- Hidden files of killed saves ---------------------------------------------------------------

namespace {

// Work of the test binary started again (kindprozess.h).

// Leaves the hidden file of a save whose process ends before it is put in.
const bool kLiegenlassen = kindprozess::Registrieren("entwurf-liegenlassen", [](const QStringList& a) -> int {
  new Dateientwurf(a.value(0) + "/karte.tmb", "halb");
  ::_exit(0);
});

// Holds as many hidden files of saves in the folder as asked, as saves do
// while they write them, until the parent says; then ends without
// removing them.
const bool kHalten = kindprozess::Registrieren("entwuerfe-halten", [](const QStringList& a) -> int {
  for (int i = 0; i < a.value(1).toInt(); ++i) new Dateientwurf(a.value(0) + QStringLiteral("/karte%1.tmb").arg(i), "halb");
  kindprozess::Melden("bereit");
  kindprozess::WartenAufEltern();
  ::_exit(0);
});

// The hidden files that the work `name` of a child process leaves in the
// folder, with the child still running (and holding them) when `laufend`
// is given.
QStringList EntwuerfeEinesKindes(const QString& ordner, const char* name, const QStringList& argumente,
                                 QProcess* laufend = nullptr) {
  const QStringList vorher = Entwuerfe(ordner);
  QProcess eigener;
  QProcess& p = laufend ? *laufend : eigener;
  if (!kindprozess::Starten(p, name, argumente)) ADD_FAILURE() << "the child did not start";
  if (laufend) {
    if (kindprozess::ZeileLesen(p) != "bereit") ADD_FAILURE() << "the child did not make its files";
  } else if (!p.waitForFinished(30000)) {
    ADD_FAILURE() << "the child did not end";
  }
  QStringList neu = Entwuerfe(ordner);
  for (const QString& n : vorher) neu.removeOne(n);
  return neu;
}

QString ZurueckgelassenerEntwurf(const QString& ordner) {
  return EntwuerfeEinesKindes(ordner, "entwurf-liegenlassen", {ordner}).value(0);
}

void Aelter(const QString& pfad, int tage) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << pfad.toStdString();
  f.setFileTime(QDateTime::currentDateTime().addDays(-tage), QFileDevice::FileModificationTime);
}

}  // namespace

TEST(Entwuerfe, OnlyHiddenFilesThatNoSaveHoldsAreRemoved) {
  QTemporaryDir tmp;
  const QString ordner = tmp.path();
  Schreiben(tmp.filePath("draussen/fremd.txt"), "nicht anfassen");
  const QString tot = ZurueckgelassenerEntwurf(ordner);
  static const QRegularExpression muster("^\\.tumbolin-([0-9a-f]{8})-([0-9]+)-([0-9a-f]+)\\.tmp$");
  const QRegularExpressionMatch m = muster.match(tot);
  ASSERT_TRUE(m.hasMatch()) << tot.toStdString();
  const QString rechner = m.captured(1), totePid = m.captured(2);
  const auto name = [&](const QString& r, const QString& pid, const char* zufall = "1f") {
    return ".tumbolin-" + r + "-" + pid + "-" + zufall + ".tmp";
  };
  const QString fremderRechner = rechner == "00000000" ? "11111111" : "00000000";

  // Two hidden files that a save of another process holds, under the
  // names a save in a sandbox gives them: its process number is none of
  // this machine's as this process sees it (that of the ended child).
  QProcess halter;
  const QStringList gehalten = EntwuerfeEinesKindes(ordner, "entwuerfe-halten", {ordner, "2"}, &halter);
  ASSERT_EQ(gehalten.size(), 2);
  const QString imSandkasten = name(rechner, totePid, "4f"), vonFern = name(fremderRechner, totePid, "5f");
  ASSERT_TRUE(QFile::rename(tmp.filePath(gehalten[0]), tmp.filePath(imSandkasten)));
  ASSERT_TRUE(QFile::rename(tmp.filePath(gehalten[1]), tmp.filePath(vonFern)));

  const struct {
    QString name;
    int tage;  // how old
    bool entfernt;
  } faelle[] = {
      {tot, 0, true},
      {name(rechner, totePid), 0, true},
      {name(rechner, QString::number(getpid())), 3, true},  // a process number says nothing: no save holds it
      {imSandkasten, 0, false},                             // a save holds it
      {vonFern, 2, false},                                  // held, a day old as it may be
      {name(fremderRechner, totePid), 0, false},            // another machine knows
      {name(fremderRechner, totePid, "2f"), 2, true},
      {".tumbolin-3a4f9c.tmp", 0, false},  // an earlier version's, maybe running
      {".tumbolin-3a4f9c0d.tmp", 2, true},
      {".tumbolin-xyz.tmp", 2, false},
      {".tumbolin-3a4f9c.tmp~", 2, false},
      {name(rechner, totePid) + ".bak", 2, false},
      {name(rechner, totePid).mid(1), 2, false},  // not hidden
      {name(rechner, totePid).toUpper(), 2, false},
      {"M 03-01 Zeitungsstaffel.tmb", 2, false},
  };
  for (const auto& f : faelle) {
    if (!QFile::exists(tmp.filePath(f.name))) Schreiben(tmp.filePath(f.name), "etwas");
    if (f.tage) Aelter(tmp.filePath(f.name), f.tage);
  }
  // Not files of a save: a folder and a link by the name of a left one.
  QDir(ordner).mkdir(name(rechner, totePid, "2f"));
  ASSERT_TRUE(QFile::link(tmp.filePath("draussen/fremd.txt"), tmp.filePath(name(rechner, totePid, "3f"))));

  const auto alles = [&] {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  QStringList erwartet = alles();
  EXPECT_EQ(AufraeumenEntwuerfe(ordner), 5);
  for (const auto& f : faelle)
    if (f.entfernt) erwartet.removeOne(f.name);
  EXPECT_EQ(Text(alles()), Text(erwartet));
  EXPECT_EQ(Inhalt(tmp.filePath("draussen/fremd.txt")), "nicht anfassen");

  // Once the process that held them has ended, however it ended, they are
  // left behind: the one of this machine goes, the other waits for its day.
  halter.closeWriteChannel();
  ASSERT_TRUE(halter.waitForFinished(30000));
  EXPECT_EQ(AufraeumenEntwuerfe(ordner), 2);
  erwartet.removeOne(imSandkasten);
  erwartet.removeOne(vonFern);
  EXPECT_EQ(Text(alles()), Text(erwartet));

  // A save of this process keeps its hidden file while another one in the
  // folder clears up.
  Dateientwurf laufend(tmp.filePath("a.tmb"), "a");
  SchreibenDateiSicher(tmp.filePath("b.tmb"), "b");
  laufend.einsetzen();
  EXPECT_EQ(Inhalt(tmp.filePath("a.tmb")), "a");
}

// The card's name a link to a card in another folder: the card is written
// there, and the clearing up keeps to the card's own folder.
TEST_F(Speichern, ClearingUpLeavesTheFolderALinkLeadsTo) {
  const QString ordner = karten("M 03 Zeitungen");
  const QString draussen = karten.tmp.path() + "/draussen";
  const QString karte = karten(kZeitungsstaffel);
  Schreiben(draussen + "/karte.tmb", Inhalt(karte));
  ASSERT_TRUE(QFile::remove(karte));
  ASSERT_TRUE(QFile::link(draussen + "/karte.tmb", karte));
  // In each folder a hidden file two days old that no save holds, and a
  // left one of this machine.
  for (const QString& f : {ordner, draussen}) {
    ZurueckgelassenerEntwurf(f);
    Schreiben(f + "/.tumbolin-3a4f9c0d.tmp", "alt");
    Aelter(f + "/.tumbolin-3a4f9c0d.tmp", 2);
    ASSERT_EQ(Entwuerfe(f).size(), 2);
  }
  const QStringList draussenVorher = Entwuerfe(draussen);

  strDateiname = karte;
  blnOhnePruefung = true;
  ScriptedAnswers antworten;
  Befehl("speichernblau");
  EXPECT_EQ(Text(Gefragt(antworten)), "");
  EXPECT_EQ(Inhalt(draussen + "/karte.tmb"), Karteikartendatei(Karte)) << "written through the link";
  EXPECT_EQ(Text(Entwuerfe(ordner)), "");
  EXPECT_EQ(Text(Entwuerfe(draussen)), Text(draussenVorher));
}

// --- Killed saves ------------------------------------------------------------------------------

namespace {

// The version a file holds, its title ("" when it is torn).
QString VersionDerKarte(const QByteArray& bytes, const Karteikartensatz& basis) {
  try {
    Karteikartensatz k = basis;
    k.strTitel = Gelesen(bytes).strTitel;
    return Karteikartendatei(k) == bytes ? k.strTitel : QString();
  } catch (...) {
    return QString();
  }
}

QString VersionDesDatensatzes(const QByteArray& bytes, const Karteikartensatz& basis) {
  static const QRegularExpression titel("\r\n\"Titel;([^\"\r\n]*)\"\r\n");
  const QRegularExpressionMatch m = titel.match(platform::fromCp1252(bytes));
  if (!m.hasMatch()) return QString();
  Karteikartensatz k = basis;
  k.strTitel = m.captured(1);
  return SchreibenDatensatz(k) == bytes ? k.strTitel : QString();
}

}  // namespace

// A folder on a disk for the card folder of the kill loop: the system's
// temporary folder, or where the tests run when that one is in memory. On
// a disk a save waits for its syncs, as it does in use; in memory the
// syncs cost nothing, and the instant between the two renames would be
// many times the share of a save it is on a disk.
QString AufDerPlatte() {
  for (const QString& ordner : {QDir::tempPath(), QDir::currentPath()}) {
    struct statfs fs {};
    if (::statfs(QFile::encodeName(ordner).constData(), &fs) == 0 && fs.f_type != TMPFS_MAGIC &&
        fs.f_type != RAMFS_MAGIC && QFileInfo(ordner).isWritable())
      return ordner;
  }
  return QDir::tempPath();
}

namespace {

// The save loop of the kill test, in a child process: saves the card
// "Zeitungsstaffel" of the card folder given, with its export record, as
// the save command does, titled "Lauf <run> Nr <n>" for the n-th save,
// once the parent says, as often as asked or until the parent is gone.
// Each save done is reported as its number and its duration in
// microseconds, and " fehler" where it failed.
const bool kSpeichern = kindprozess::Registrieren("speichern", [](const QStringList& a) -> int {
  strKarteikartenpfad = a.value(0);
  const QString karte = strKarteikartenpfad + "/" + kZeitungsstaffel;
  const Karteikartensatz basis = Gelesen(Inhalt(kBeispiele + "/" + kZeitungsstaffel));
  const int anzahl = a.value(2).toInt();
  blnOhnePruefung = true;
  blnBackUp = true;
  blnSound = blnMeldungenImmer = blnSpezialmeldungen = false;
  ScriptedAnswers antworten;  // a notice of a failed save, answered at once
  antworten.defaultAnswer = QVariant();
  if (!kindprozess::WartenAufEltern()) return 1;
  for (int n = 1; anzahl == 0 || n <= anzahl; ++n) {
    const auto gefragt = antworten.asked().size();
    QElapsedTimer uhr;
    uhr.start();
    Karte = basis;
    Karte.strTitel = QStringLiteral("Lauf %1 Nr %2").arg(a.value(1)).arg(n);
    strDateiname = karte;
    SpeichernMitDatensatz(false);
    const bool gescheitert = blnSpeichernAbbruch || antworten.asked().size() != gefragt;
    kindprozess::Melden(QByteArray::number(n) + ' ' + QByteArray::number(uhr.nsecsElapsed() / 1000) +
                        (gescheitert ? " fehler" : ""));
  }
  return 0;
});

// The number of the save of run `lauf` that a file's version is, -1 for
// another.
int Speicherung(const QString& version, int lauf) {
  const QRegularExpressionMatch m = QRegularExpression("^Lauf (\\d+) Nr (\\d+)$").match(version);
  return m.hasMatch() && m.captured(1).toInt() == lauf ? m.captured(2).toInt() : -1;
}

}  // namespace

// A save killed at a random moment, a hundred times: the save loop runs in
// a child process, which reports each save it finished; after a few, the
// child is killed at a random moment of the next one. Each file is whole;
// the card holds the last save reported or the one after it, and the
// export record the same one or, killed between the two renames, the one
// before; the hidden files of killed saves go with the next save.
TEST_F(Speichern, KilledSavesLeaveTheCardAndItsExportRecordWholeAndOfOneVersion) {
  const Kartenordner eigene(AufDerPlatte());
  strKarteikartenpfad = eigene.pfad;
  const QString ordner = eigene("M 03 Zeitungen");
  const QString karte = eigene(kZeitungsstaffel);
  const Karteikartensatz basis = Karte;
  blnOhnePruefung = true;
  blnSound = false;
  const auto speichern = [&](const QString& titel) {
    Karte = basis;
    Karte.strTitel = titel;
    strDateiname = karte;
    SpeichernMitDatensatz(false);
  };
  // Every file as this program writes it.
  for (int i = 0; i < 5; ++i) speichern("Anfang");
  const QString datensatz = strTxtDateiname;
  ASSERT_EQ(VersionDesDatensatzes(Inhalt(datensatz), basis), "Anfang");

  // The children start a few runs ahead, while the ones before save, and
  // wait for their turn: starting takes longer than the saves of a run.
  constexpr int kMal = 100, kVoraus = 6;
  std::deque<std::unique_ptr<QProcess>> wartende;
  int gestartet = 0;
  const auto nachstarten = [&] {
    for (; gestartet < kMal && int(wartende.size()) < kVoraus; ++gestartet) {
      wartende.push_back(std::make_unique<QProcess>());
      EXPECT_TRUE(kindprozess::Starten(*wartende.back(), "speichern", {eigene.pfad, QString::number(gestartet)}));
    }
  };
  int zerrissen = 0, verschieden = 0, liegengelassen = 0, gemeldet = 0;
  for (int lauf = 0; lauf < kMal; ++lauf) {
    SCOPED_TRACE(lauf);
    nachstarten();
    const std::unique_ptr<QProcess> p = std::move(wartende.front());
    wartende.pop_front();
    nachstarten();
    p->write("los\n");
    // Killed after two to four saves, within the next one: a random
    // moment of the time the last one took.
    const int bisKill = QRandomGenerator::global()->bounded(2, 5);
    int fertig = 0;
    qint64 dauer = 0;
    while (fertig < bisKill) {
      const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(*p);
      ASSERT_TRUE(zeile) << "no save reported in time";
      const QList<QByteArray> teile = zeile->split(' ');
      ASSERT_EQ(teile.size(), 2) << "a failed save: " << zeile->toStdString();
      fertig = teile[0].toInt();
      dauer = teile[1].toLongLong();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(dauer + 1)));
    p->kill();
    ASSERT_TRUE(p->waitForFinished(30000)) << "the killed child did not end";
    while (const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(*p, QDeadlineTimer(0)))
      fertig = zeile->split(' ')[0].toInt();  // the saves it finished before it died
    gemeldet += fertig;

    const QString s[] = {VersionDerKarte(Inhalt(karte), basis), VersionDesDatensatzes(Inhalt(datensatz), basis),
                         VersionDerKarte(Inhalt(Sicherungsname(karte)), basis),
                         VersionDesDatensatzes(Inhalt(Sicherungsname(datensatz)), basis)};
    for (const QString& v : s) zerrissen += v.isEmpty();
    const int k = Speicherung(s[0], lauf), d = Speicherung(s[1], lauf);
    EXPECT_TRUE(k == fertig || k == fertig + 1) << "card " << Text(s[0]) << " after " << fertig << " saves";
    EXPECT_TRUE(d == k || (d == k - 1 && d == fertig)) << "export record " << Text(s[1]) << ", card " << Text(s[0]);
    verschieden += k != d;
    liegengelassen += !Entwuerfe(ordner).isEmpty();
  }
  speichern("Danach");
  const QStringList uebrig = Entwuerfe(ordner);
  std::printf("%d kills after %d saves reported: %d files torn, %d with the card one save ahead of its export "
              "record, %d leaving hidden files; %lld left after the next save\n",
              kMal, gemeldet, zerrissen, verschieden, liegengelassen, static_cast<long long>(uebrig.size()));

  EXPECT_EQ(zerrissen, 0);
  EXPECT_GT(liegengelassen, 0) << "the next save had hidden files to remove";
  EXPECT_EQ(Text(uebrig), "");
  EXPECT_EQ(VersionDerKarte(Inhalt(karte), basis), "Danach");
  EXPECT_EQ(VersionDesDatensatzes(Inhalt(datensatz), basis), "Danach");
}
