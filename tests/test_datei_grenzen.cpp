// Saving a card at the edges of the file system: links at the names a save
// writes, names longer than a file name may be, and saves killed halfway
// with the hidden files they leave behind.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "card/frmKarteikarte.h"
#include "frame/Nachbarn.h"
#include "games/Datensatz.h"
#include "platform/modal.h"
#include "test_datei_helfer.h"
#include "test_speichern_helfer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/wait.h>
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
      if (!(f.gefolgt && p == f.karte)) EXPECT_FALSE(QFileInfo(p).isSymLink()) << p.toStdString();
    EXPECT_EQ(Inhalt(f.karte), Karteikartendatei(Karte));
    EXPECT_EQ(Inhalt(pfade[Datensatz_]), SchreibenDatensatz(Karte));
    if (f.karte == karte) EXPECT_EQ(Inhalt(pfade[Sicherung_]), alteKarte) << "the backup holds the card before";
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

// The hidden file a save leaves when its process ends before it is put in:
// a child process writes it and ends at once.
QString ZurueckgelassenerEntwurf(const QString& ordner) {
  const QStringList vorher = Entwuerfe(ordner);
  const pid_t pid = fork();
  if (pid == 0) {
    new Dateientwurf(ordner + "/karte.tmb", "halb");
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  for (const QString& name : Entwuerfe(ordner))
    if (!vorher.contains(name)) return name;
  return QString();
}

void Aelter(const QString& pfad, int tage) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << pfad.toStdString();
  f.setFileTime(QDateTime::currentDateTime().addDays(-tage), QFileDevice::FileModificationTime);
}

}  // namespace

TEST(Entwuerfe, OnlyHiddenFilesOfSavesThatEndedAreRemoved) {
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

  const struct {
    QString name;
    int tage;  // how old
    bool entfernt;
  } faelle[] = {
      {tot, 0, true},
      {name(rechner, totePid), 0, true},
      {name(rechner, QString::number(getpid())), 3, false},  // a save running now
      {name(rechner, "1"), 3, false},                        // a process that runs
      {name(fremderRechner, totePid), 0, false},             // another machine knows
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
    if (f.name != tot) Schreiben(tmp.filePath(f.name), "etwas");
    if (f.tage) Aelter(tmp.filePath(f.name), f.tage);
  }
  // Not files of a save: a folder and a link by the name of a left one.
  QDir(ordner).mkdir(name(rechner, totePid, "2f"));
  ASSERT_TRUE(QFile::link(tmp.filePath("draussen/fremd.txt"), tmp.filePath(name(rechner, totePid, "3f"))));

  const auto alles = [&] {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  QStringList erwartet = alles();
  EXPECT_EQ(AufraeumenEntwuerfe(ordner), 4);
  for (const auto& f : faelle)
    if (f.entfernt) erwartet.removeOne(f.name);
  EXPECT_EQ(Text(alles()), Text(erwartet));
  EXPECT_EQ(Inhalt(tmp.filePath("draussen/fremd.txt")), "nicht anfassen");

  // A save of this process keeps its hidden file while another one in the
  // folder clears up.
  Dateientwurf laufend(tmp.filePath("a.tmb"), "a");
  SchreibenDateiSicher(tmp.filePath("b.tmb"), "b");
  laufend.einsetzen();
  EXPECT_EQ(Inhalt(tmp.filePath("a.tmb")), "a");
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

// A save killed at a random moment of a save loop, a hundred times: each
// file whole, the card and its export record of one version but for a
// kill between their two renames, and the hidden files of killed saves
// gone after the next save.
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
  // Every file as this program writes it, and about the time a save takes.
  QElapsedTimer uhr;
  uhr.start();
  for (int i = 0; i < 5; ++i) speichern("Anfang");
  const int saveMikro = int(std::clamp<qint64>(uhr.nsecsElapsed() / 5000, 200, 10000));
  const QString datensatz = strTxtDateiname;
  ASSERT_EQ(VersionDesDatensatzes(Inhalt(datensatz), basis), "Anfang");

  constexpr int kMal = 100;
  int zerrissen = 0, verschieden = 0, kartenVoraus = 0, gespeichert = 0, liegengelassen = 0;
  for (int mal = 0; mal < kMal; ++mal) {
    int bereit[2];
    ASSERT_EQ(pipe(bereit), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(bereit[0]);
      try {
        for (int n = 1;; ++n) {
          speichern(QStringLiteral("Lauf %1 Nr %2").arg(mal).arg(n));
          if (n == 1) (void)!write(bereit[1], "x", 1);  // the first save, slow in a new process, is done
        }
      } catch (...) {
      }
      _exit(1);
    }
    close(bereit[1]);
    char x = 0;
    (void)!read(bereit[0], &x, 1);
    close(bereit[0]);
    // Within the next few saves.
    usleep(QRandomGenerator::global()->bounded(0, 2 * saveMikro));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    const QString s[] = {VersionDerKarte(Inhalt(karte), basis), VersionDesDatensatzes(Inhalt(datensatz), basis),
                         VersionDerKarte(Inhalt(Sicherungsname(karte)), basis),
                         VersionDesDatensatzes(Inhalt(Sicherungsname(datensatz)), basis)};
    for (const QString& v : s) zerrissen += v.isEmpty();
    const QRegularExpression lauf("^Lauf (\\d+) Nr (\\d+)$");
    const QRegularExpressionMatch k = lauf.match(s[0]), d = lauf.match(s[1]);
    if (s[0] != s[1]) {
      ++verschieden;
      // Killed between the card's rename and its export record's: the
      // card one save ahead.
      kartenVoraus += k.hasMatch() && d.hasMatch() && k.captured(1) == d.captured(1) &&
                      k.captured(2).toInt() == d.captured(2).toInt() + 1;
    }
    gespeichert += s[0] != QStringLiteral("Lauf %1 Nr 1").arg(mal);
    liegengelassen += !Entwuerfe(ordner).isEmpty();
  }
  speichern("Danach");
  const QStringList uebrig = Entwuerfe(ordner);
  std::printf("%d kills (a save taking about %d us): %d files torn, %d with card and export record of different "
              "versions (%d of them the card one save ahead), %d after more than one save, %d leaving hidden "
              "files; %lld left after the next save\n",
              kMal, saveMikro, zerrissen, verschieden, kartenVoraus, gespeichert, liegengelassen,
              static_cast<long long>(uebrig.size()));

  EXPECT_EQ(zerrissen, 0);
  EXPECT_LE(verschieden, 2);
  EXPECT_EQ(verschieden, kartenVoraus) << "no other difference than the instant between the renames";
  EXPECT_GT(gespeichert, 0) << "the saves were killed while they ran, not only between them";
  EXPECT_GT(liegengelassen, 0) << "the next save had hidden files to remove";
  EXPECT_EQ(Text(uebrig), "");
  EXPECT_EQ(VersionDerKarte(Inhalt(karte), basis), "Danach");
  EXPECT_EQ(VersionDesDatensatzes(Inhalt(datensatz), basis), "Danach");
}
