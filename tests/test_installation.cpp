// Installing the program (make install, make run): the program folder is
// laid out and renewed each time, the card folder beside it is filled from
// the sample cards once and never touched again.
#include "test_datei_helfer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dateitest;

namespace {

const QString kProgrammordner = QStringLiteral(TUMBOLIN_PROGRAM_DIR);

// Runs the build's installation into `ziel`; "" when it went well, else
// what it said.
QString Installieren(const QString& ziel) {
  QProcess cmake;
  cmake.setProcessChannelMode(QProcess::MergedChannels);
  cmake.start(QStringLiteral("cmake"),
              {"--install", QFileInfo(kProgrammordner).path(), "--prefix", ziel});
  if (!cmake.waitForFinished(120000)) return QStringLiteral("cmake did not finish");
  const QString ausgabe = QString::fromLocal8Bit(cmake.readAll());
  return cmake.exitCode() == 0 ? QString() : ausgabe;
}

}  // namespace

TEST(Installation, TheProgramFolderIsRenewedAndTheCardFolderNeverTouchedAgain) {
  if (!QFileInfo::exists(kProgrammordner + "/tumbolin-designer"))
    GTEST_SKIP() << "the program is not built in this build folder";
  QTemporaryDir ziel;
  const QString programm = ziel.filePath("Tumbolin");
  const QString karten = ziel.filePath("Tumbolinkarten");

  ASSERT_EQ(Installieren(ziel.path()).toStdString(), "");
  // The program folder as the build laid it out, the program among it.
  EXPECT_TRUE(QFileInfo(programm + "/tumbolin-designer").isExecutable());
  EXPECT_EQ(Dateien(programm), Dateien(kProgrammordner));
  // The card folder: the sample cards, and a folder for every material
  // category, also those without a sample card.
  EXPECT_EQ(Dateien(karten), Dateien(kBeispiele));
  EXPECT_TRUE(QFileInfo(karten + "/M 00 Spiele ohne Namen").isDir());
  EXPECT_TRUE(QFileInfo(karten + "/M 15 ohne besonderes Material").isDir());
  EXPECT_FALSE(QFileInfo::exists(karten + ".neu")) << "no half-made card folder stays";

  // A week's work: a sample card changed, one deleted, a card of one's own,
  // the game database extended; and a program file gone astray.
  const QString geaendert = karten + "/" + kZeitungsstaffel;
  Schreiben(geaendert, "geändert\r\n");
  ASSERT_TRUE(QFile::remove(karten + "/M 01 Luftballons/M 01-02 Ballonstampfen.tmb"));
  Schreiben(karten + "/M 00 Spiele ohne Namen/Eigene.tmb", "eigene\r\n");
  Schreiben(karten + "/Daten/Spieledatenbank.TXT", Inhalt(karten + "/Daten/Spieledatenbank.TXT") + "-;-\r\n");
  const QMap<QString, QByteArray> arbeit = Dateien(karten);
  ASSERT_TRUE(QFile::remove(programm + "/Hilfe/Tumbolinprogramm.pdf"));

  ASSERT_EQ(Installieren(ziel.path()).toStdString(), "");
  EXPECT_EQ(Dateien(karten), arbeit) << "not a single card file is put back or replaced";
  EXPECT_EQ(Dateien(programm), Dateien(kProgrammordner)) << "the program folder is whole again";
}
