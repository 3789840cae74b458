// German whatever the system's locale: the tests start as the program
// does (tests/main.cpp), so what holds here holds in the program.

#include "platform/filedialog.h"
#include "platform/germanlocale.h"
#include "platform/vbnumber.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Deutsch, NumbersAndDatesInGermanForm) {
  // The default locale must already be German when a test runs, since the number and date checks
  // below rely on QLocale() without naming a locale.
  EXPECT_EQ(QLocale().name(), "de_DE");
  // The pattern "0.0" keeps one decimal place, and German form writes a comma where the point
  // stood, so 148.5 becomes "148,5".
  EXPECT_EQ(platform::vbFormat(148.5, "0.0"), "148,5");
  // German short form is day.month.two-digit year, then 24-hour time, so 14 December 2026 at 9:30
  // gives "14.12.26 09:30".
  EXPECT_EQ(QLocale().toString(QDateTime(QDate(2026, 12, 14), QTime(9, 30)), QLocale::ShortFormat),
            "14.12.26 09:30");
}

TEST(Deutsch, QtsOwnTextsAreGerman) {
  QDialogButtonBox knoepfe(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  // Button texts may carry an '&' mnemonic marker, which is removed before comparing.
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove('&'), "Ja");
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::No)->text().remove('&'), "Nein");
  EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
  // Every catalogue is there (qt6-translations-l10n).
  EXPECT_EQ(platform::installGerman(*QCoreApplication::instance()), QStringList());
}

// The file dialogs list sizes and dates in German form and kinds of files
// in German words (the system's file type names), whatever the system's
// locale.
TEST(Deutsch, FileListsShowGermanSizesDatesAndKinds) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath("M 03-02 Zeitungsstaffel.tmb");
  {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1536, 'x'));
  }
  QDir().mkdir(ordner.filePath("Daten"));
  QFileSystemModel dateien;
  platform::GermanFileList liste;
  liste.setSourceModel(&dateien);
  // The spy is attached before setRootPath, so a directoryLoaded emitted during that call is still
  // caught; the assert accepts an earlier signal or one within five seconds.
  QSignalSpy geladen(&dateien, &QFileSystemModel::directoryLoaded);
  dateien.setRootPath(ordner.path());
  ASSERT_TRUE(!geladen.isEmpty() || geladen.wait(5000));
  // Indexes come from the source model and must be mapped into the proxy before its cells are
  // read.
  const QModelIndex datei = liste.mapFromSource(dateien.index(pfad));
  const QModelIndex unterordner = liste.mapFromSource(dateien.index(ordner.filePath("Daten")));
  ASSERT_TRUE(datei.isValid() && unterordner.isValid());
  const auto zelle = [&](const QModelIndex& zeile, int spalte) {
    return liste.index(zeile.row(), spalte, zeile.parent()).data().toString();
  };
  EXPECT_EQ(zelle(datei, 0), "M 03-02 Zeitungsstaffel.tmb");
  EXPECT_EQ(zelle(datei, 1), "1,5 kB");
  // The expected text is built from the file's own modification time, because that time differs on
  // each run.
  EXPECT_EQ(zelle(datei, 3), QLocale().toString(QFileInfo(pfad).lastModified(), QLocale::ShortFormat));
  EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$").match(zelle(datei, 3)).hasMatch());
  // A folder's size cell is expected to be the same text the source model gives.
  EXPECT_EQ(zelle(unterordner, 1), dateien.index(ordner.filePath("Daten"), 1).data().toString());
  EXPECT_EQ(zelle(unterordner, 2), "Verzeichnis");
  EXPECT_EQ(liste.headerData(3, Qt::Horizontal).toString(), "Änderungsdatum");
}
