// The tests' own home folder (testheim.h): the tests and what they start
// use one temporary home, made in $TMPDIR or else in /tmp, and a run
// leaves the home it was given as it was.

#include "kindprozess.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sounddevice.h"
#include "testheim.h"
#include "tonserver.h"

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
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* const kOrte[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};

// The home's folders and the temporary folder, as "NAME=value" lines.
QStringList Orte() {
  QStringList orte;
  for (const char* name : kOrte) orte << QString::fromUtf8(name) + '=' + qEnvironmentVariable(name);
  return orte << QStringLiteral("TMPDIR=") + qEnvironmentVariable("TMPDIR")
              << QStringLiteral("PULSE_SERVER=") + qEnvironmentVariable("PULSE_SERVER");
}

// The value of the line "NAME=value" among `zeilen`; empty without one.
QString Wert(const QStringList& zeilen, const QString& name) {
  for (const QString& zeile : zeilen)
    if (zeile.startsWith(name + '=')) return zeile.mid(name.size() + 1);
  return QString();
}

// The folder the home folder HOME is in, made by a test binary.
QString Heim(const QStringList& orte) { return QFileInfo(Wert(orte, QStringLiteral("HOME"))).path(); }

const bool registriert = kindprozess::Registrieren("testheim", [](const QStringList&) {
  for (const QString& ort : Orte()) kindprozess::Melden(ort.toUtf8());
  return 0;
});

// Sets up a home of its own in the folders given, none of which takes one:
// ends with the message, which goes to the standard output.
const bool ohneOrt = kindprozess::Registrieren("testheim-ohne-ort", [](const QStringList& orte) {
  const rlimit keinAbbild{0, 0};  // an end it is meant to come to
  setrlimit(RLIMIT_CORE, &keinAbbild);
  dup2(STDOUT_FILENO, STDERR_FILENO);
  qunsetenv(testheim::kVariable);
  const testheim::Testheim heim(orte);
  return 0;
});

// What the child "testheim" started with `umgebung` reported, once it ended;
// nothing where it failed.
QStringList KindOrte(const QProcessEnvironment& umgebung) {
  QProcess kind;
  kind.setProcessEnvironment(umgebung);
  if (!kindprozess::Starten(kind, "testheim", {})) return {};
  QStringList orte;
  while (const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(kind)) orte << QString::fromUtf8(*zeile);
  if (kind.state() != QProcess::NotRunning && !kind.waitForFinished(30000)) return {};
  return kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 ? orte : QStringList();
}

// Where a home can and cannot be made: a folder, a file and a name that
// names nothing, in a folder of their own.
struct Ordner {
  QTemporaryDir tmp;
  const QString ordner = tmp.filePath(QStringLiteral("ordner"));
  const QString datei = tmp.filePath(QStringLiteral("datei"));
  const QString fehlt = tmp.filePath(QStringLiteral("fehlt"));
  Ordner() {
    QDir().mkdir(ordner);
    QFile(datei).open(QIODevice::WriteOnly);
  }
  QString Inhalt() const { return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' '); }
};

}  // namespace

TEST(Testheim, TheTestsAndTheProgramsTheyStartShareOneTemporaryHome) {
  const QString home = QDir::homePath();
  ASSERT_TRUE(home.startsWith(QDir::tempPath() + "/tumbolin-testheim-")) << home.toStdString();
  if (const passwd* benutzer = getpwuid(getuid())) {
    EXPECT_NE(home, QString::fromLocal8Bit(benutzer->pw_dir));
  }
  for (auto ort : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericCacheLocation,
                   QStandardPaths::GenericDataLocation, QStandardPaths::AppLocalDataLocation})
    EXPECT_TRUE(QStandardPaths::writableLocation(ort).startsWith(home + '/'))
        << QStandardPaths::writableLocation(ort).toStdString();
  EXPECT_TRUE(qEnvironmentVariable("XDG_STATE_HOME").startsWith(home + '/'));
  EXPECT_TRUE(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).isDir());

  EXPECT_EQ(KindOrte(QProcessEnvironment::systemEnvironment()).join('\n').toStdString(),
            Orte().join('\n').toStdString());
}

TEST(Testheim, AHomeIsMadeInTheFirstOfTheFoldersThatTakesOne) {
  const Ordner o;
  const std::unique_ptr<QTemporaryDir> heim = testheim::Anlegen({QString(), o.fehlt, o.datei, o.ordner});
  ASSERT_NE(heim, nullptr);
  EXPECT_EQ(QFileInfo(heim->path()).path(), o.ordner);
  EXPECT_TRUE(testheim::IstTestheim(heim->path()));
  EXPECT_EQ(testheim::Anlegen({QString(), o.fehlt, o.datei}), nullptr);
  EXPECT_EQ(o.Inhalt().toStdString(), "datei ordner");
}

TEST(Testheim, WhereNoFolderTakesTheHomeTheMessageNamesTheFoldersTried) {
  const Ordner o;
  QProcess kind;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
  kind.setProcessEnvironment(umgebung);
  ASSERT_TRUE(kindprozess::Starten(kind, "testheim-ohne-ort", {o.fehlt, o.datei}));
  ASSERT_TRUE(kind.waitForFinished(30000));
  const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
  EXPECT_FALSE(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0);
  EXPECT_TRUE(ausgabe.contains("no temporary home folder for the tests in " + o.fehlt + " or " + o.datei))
      << ausgabe.toStdString();
  EXPECT_EQ(o.Inhalt().toStdString(), "datei ordner");
}

// $TMPDIR where it names a folder a home can be made in, else /tmp; the
// tests' temporary folder is the one their home is in.
TEST(Testheim, TheHomeIsMadeInTmpdirWhereItCanBeElseInTmp) {
  if (!testheim::Anlegen({QStringLiteral("/tmp")})) GTEST_SKIP() << "no home can be made in /tmp";
  const QString tmp = QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();
  const Ordner o;
  const struct {
    QString tmpdir, ordner;
  } faelle[] = {{QString(), tmp}, {o.fehlt, tmp}, {o.datei, tmp}, {o.ordner, o.ordner}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.tmpdir.toStdString());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QString::fromUtf8(testheim::kVariable));
    umgebung.insert(QStringLiteral("TMPDIR"), fall.tmpdir);
    const QStringList orte = KindOrte(umgebung);
    ASSERT_FALSE(orte.isEmpty());
    const QString heim = Heim(orte);
    EXPECT_TRUE(heim.startsWith(fall.ordner + "/tumbolin-testheim-")) << heim.toStdString();
    EXPECT_EQ(Wert(orte, QStringLiteral("TMPDIR")).toStdString(), fall.ordner.toStdString());
    EXPECT_FALSE(QFileInfo::exists(heim)) << "removed when the child ended";
  }
}

// The tests' sound server's socket fits a socket's address however long
// the home's path: in the home where it fits, else in a short folder of
// its own in /tmp, gone with the home.
TEST(Testheim, TheSoundServersSocketFitsWhateverTheHomesPath) {
  if (!testheim::Anlegen({QStringLiteral("/tmp")})) GTEST_SKIP() << "no home can be made in /tmp";
  const Ordner o;
  const QString lang = o.ordner + '/' + QString(100, QLatin1Char('x'));
  ASSERT_TRUE(QDir().mkpath(lang));
  for (const QString& tmpdir : {QStringLiteral("/tmp"), lang}) {
    SCOPED_TRACE(tmpdir.toStdString());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QString::fromUtf8(testheim::kVariable));
    umgebung.insert(QStringLiteral("TMPDIR"), tmpdir);
    const QStringList orte = KindOrte(umgebung);
    ASSERT_FALSE(orte.isEmpty());
    const QString server = Wert(orte, QStringLiteral("PULSE_SERVER"));
    ASSERT_TRUE(server.startsWith("unix:")) << server.toStdString();
    const QString socket = server.mid(5);
    EXPECT_TRUE(testheim::PasstInSocketadresse(socket)) << socket.toStdString();
    if (tmpdir == lang)
      EXPECT_TRUE(socket.startsWith("/tmp/tumbolin-ton-")) << socket.toStdString();
    else
      EXPECT_EQ(socket.toStdString(), (Heim(orte) + "/tonserver/native").toStdString());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(socket).path())) << "removed when the child ended";
  }
}

// A folder handed on that no test binary made is left alone: the root
// folder, a user's folder with a home/ in it, or one only named so.
TEST(Testheim, OnlyAHomeATestBinaryMadeIsTakenOver) {
  const Ordner o;
  const QString benannt = o.tmp.filePath(QStringLiteral("tumbolin-testheim-abcdef"));
  ASSERT_TRUE(QDir().mkpath(o.ordner + "/home") && QDir().mkpath(benannt + "/home"));
  for (const QString& gegeben : {QStringLiteral("/"), o.ordner, benannt}) {
    SCOPED_TRACE(gegeben.toStdString());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromUtf8(testheim::kVariable), gegeben);
    const QStringList orte = KindOrte(umgebung);
    ASSERT_FALSE(orte.isEmpty());
    const QString heim = Heim(orte);
    EXPECT_TRUE(heim.startsWith(QDir::tempPath() + "/tumbolin-testheim-")) << heim.toStdString();
    EXPECT_FALSE(QFileInfo::exists(heim)) << "its own, removed when the child ended";
  }
}

// Run only in the test binary started by the next test: uses what keeps
// something in a home or runtime folder (Qt's settings, a sound played
// through the tests' sound server where it starts, else the sound
// library's search for a server) and names its home and runtime folder.
TEST(Testheim, DISABLED_GebrauchtDasHeim) {
  QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("testheim"), 1);
  const tonserver::Tonserver tonserver;
  const platform::SoundEffectsScope klaenge;  // they end before the server
  ASSERT_NE(platform::soundDevice(), nullptr);
  platform::sndPlaySound(platform::programFolder() + QStringLiteral("/Sound/click.wav"), platform::SND_SYNC);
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

    const QStringList zeilen = ausgabe.split('\n');
    const QString home = Wert(zeilen, QStringLiteral("HOME"));
    const QString eigener = QFileInfo(home).path();
    EXPECT_TRUE(eigener.startsWith(QDir::tempPath() + "/tumbolin-testheim-")) << home.toStdString();
    EXPECT_FALSE(QFileInfo::exists(eigener)) << "removed when the run ended";
    EXPECT_EQ(Wert(zeilen, QStringLiteral("XDG_RUNTIME_DIR")).toStdString(), (eigener + "/laufzeit").toStdString());
    for (const QTemporaryDir* gegeben : {&echt, &laufzeit})
      EXPECT_EQ(QDir(gegeben->path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .join(' ')
                    .toStdString(),
                "")
          << gegeben->path().toStdString();
  }
}
