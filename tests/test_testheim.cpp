// The tests' own home folder (testheim.h): the tests and what they start
// use one temporary home, and a run leaves the home it was given as it was.

#include "kindprozess.h"
#include "platform/sounddevice.h"
#include "testheim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

const char* const kOrte[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};

QStringList Orte() {
  QStringList orte;
  for (const char* name : kOrte) orte << QString::fromUtf8(name) + '=' + qEnvironmentVariable(name);
  return orte;
}

const bool registriert = kindprozess::Registrieren("testheim", [](const QStringList&) {
  for (const QString& ort : Orte()) kindprozess::Melden(ort.toUtf8());
  return 0;
});

}  // namespace

TEST(Testheim, TheTestsAndTheProgramsTheyStartShareOneTemporaryHome) {
  const QString home = QDir::homePath();
  ASSERT_TRUE(home.startsWith(QDir::tempPath() + "/tumbolin-testheim-")) << home.toStdString();
  if (const passwd* benutzer = getpwuid(getuid())) EXPECT_NE(home, QString::fromLocal8Bit(benutzer->pw_dir));
  for (auto ort : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericCacheLocation,
                   QStandardPaths::GenericDataLocation, QStandardPaths::AppLocalDataLocation})
    EXPECT_TRUE(QStandardPaths::writableLocation(ort).startsWith(home + '/'))
        << QStandardPaths::writableLocation(ort).toStdString();
  EXPECT_TRUE(qEnvironmentVariable("XDG_STATE_HOME").startsWith(home + '/'));
  EXPECT_TRUE(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).isDir());

  QProcess kind;
  ASSERT_TRUE(kindprozess::Starten(kind, "testheim", {}));
  QStringList orte;
  while (const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(kind)) orte << QString::fromUtf8(*zeile);
  ASSERT_TRUE(kind.state() == QProcess::NotRunning || kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitCode(), 0);
  EXPECT_EQ(orte.join('\n').toStdString(), Orte().join('\n').toStdString());
}

// Run only in the test binary started by the next test: uses what keeps
// something in a home folder (Qt's settings, the audio device, which
// PulseAudio serves) and names its home and runtime folder.
TEST(Testheim, DISABLED_GebrauchtDasHeim) {
  QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("testheim"), 1);
  ASSERT_NE(platform::soundDevice(), nullptr);
  platform::soundDevice()->hasOutput();
  std::printf("HOME=%s\nXDG_RUNTIME_DIR=%s\n", qgetenv("HOME").constData(), qgetenv("XDG_RUNTIME_DIR").constData());
  std::fflush(stdout);
}

TEST(Testheim, ARunLeavesTheHomeItIsGivenAsItWasAndRemovesItsOwn) {
  for (const bool laufzeitGegeben : {false, true}) {
    SCOPED_TRACE(laufzeitGegeben ? "runtime folder given" : "no runtime folder");
    QTemporaryDir echt, laufzeit;  // the user's home and session
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QString::fromUtf8(testheim::kVariable));
    for (const char* name : kOrte) umgebung.remove(QString::fromUtf8(name));
    umgebung.insert(QStringLiteral("HOME"), echt.path());
    if (laufzeitGegeben) umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=Testheim.DISABLED_GebrauchtDasHeim"});
    ASSERT_TRUE(lauf.waitForFinished(60000));
    const QString ausgabe = QString::fromLocal8Bit(lauf.readAll());
    ASSERT_TRUE(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0 &&
                ausgabe.contains("[  PASSED  ] 1 test."))
        << ausgabe.toStdString();

    const auto wert = [&ausgabe](const QString& name) {
      for (const QString& zeile : ausgabe.split('\n'))
        if (zeile.startsWith(name + '=')) return zeile.mid(name.size() + 1);
      return QString();
    };
    const QString home = wert(QStringLiteral("HOME"));
    const QString eigener = QFileInfo(home).path();
    EXPECT_TRUE(eigener.startsWith(QDir::tempPath() + "/tumbolin-testheim-")) << home.toStdString();
    EXPECT_FALSE(QFileInfo::exists(eigener)) << "removed when the run ended";
    EXPECT_EQ(wert(QStringLiteral("XDG_RUNTIME_DIR")).toStdString(),
              (laufzeitGegeben ? laufzeit.path() : eigener + "/laufzeit").toStdString());
    EXPECT_EQ(QDir(echt.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .join(' ')
                  .toStdString(),
              "");
  }
}
