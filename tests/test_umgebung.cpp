// The environment is the program's to write only at its start: once the
// application object exists, threads run (Qt's, the sound server's, the
// thread pool's) that read it, and the C library does not make writing it
// while others read it safe.

#include "frame/frmMDI.h"
#include "kindprozess.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/programstart.h"
#include "platform/sound.h"
#include "testheim.h"
#include "tonserver.h"
#include "umgebungswaechter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Does what the program does after its start: its main window, the
// card designer and the game list open, sounds play and the mail link
// goes to the desktop's opener; then names the writes to the environment
// since the application object was made, and those after one of its own.
// The help viewer stays shut: the web engine's Chromium sets a variable
// of its own for the system's OpenGL (force_s3tc_enable) when it first
// draws, which the program cannot keep it from.
const bool kUmgebungStill = kindprozess::Registrieren("umgebung-still", [](const QStringList&) -> int {
  platform::ScriptedAnswers antworten;  // no question waits for a user
  auto* hauptfenster = new frmMDI;
  hauptfenster->show();
  static_cast<void>(QTest::qWaitForWindowExposed(hauptfenster));
  hauptfenster->tbrHaupttoolbar_ButtonClick(QStringLiteral("neu"));
  hauptfenster->tbrHaupttoolbar_ButtonClick(QStringLiteral("spieleliste"));
  const QString klang = platform::programFolder() + QStringLiteral("/Sound/click.wav");
  platform::sndPlaySound(klang, platform::SND_ASYNC);
  platform::sndPlaySound(klang, platform::SND_SYNC);
  hauptfenster->mnueMail_Click();
  delete hauptfenster;
  kindprozess::Melden(umgebungswaechter::Geschrieben().join(' ').toUtf8());
  qputenv("TUMBOLIN_UMGEBUNGSPROBE", "1");
  kindprozess::Melden(umgebungswaechter::Geschrieben().join(' ').toUtf8());
  return 0;
});

}  // namespace

// Checked in a fresh process, started as the program starts (the watch
// begins as soon as the start has made the application object); the write
// the child makes at its end shows that the watch sees what Qt writes. The
// sounds play on the tests' own sound server where it starts.
TEST(Environment, NothingWritesItOnceTheApplicationExists) {
  const tonserver::Tonserver tonserver;
  // The desktop's opener, for the mail link: one that does nothing.
  QTemporaryDir oeffner;
  QFile xdgOpen(oeffner.filePath(QStringLiteral("xdg-open")));
  ASSERT_TRUE(xdgOpen.open(QIODevice::WriteOnly));
  xdgOpen.write("#!/bin/sh\n");
  xdgOpen.close();
  xdgOpen.setPermissions(xdgOpen.permissions() | QFile::ExeOwner);
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("PATH"), oeffner.path() + ':' + umgebung.value(QStringLiteral("PATH")));
  QProcess kind;
  kind.setProcessEnvironment(umgebung);
  ASSERT_TRUE(kindprozess::Starten(kind, "umgebung-still", {}));
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "");
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "TUMBOLIN_UMGEBUNGSPROBE");
  ASSERT_TRUE(kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitCode(), 0);
}

namespace {

// The variables of an environment's list, "NAME=value" each, sorted.
std::vector<std::string> Variablen(const QByteArrayList& liste) {
  std::vector<std::string> variablen;
  for (const QByteArray& v : liste)
    if (!v.isEmpty()) variablen.push_back(v.toStdString());
  std::sort(variablen.begin(), variablen.end());
  return variablen;
}

// The variables of `a` that are not in `b` as they are there.
std::vector<std::string> Ohne(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> ohne;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ohne));
  return ohne;
}

using kindprozess::FuerDieShell;
using kindprozess::Skript;

// The program's start with the user's environment given, then the mail
// link of its toolbar, a web address and a file to the desktop's opener.
const bool kUmgebungWeitergeben = kindprozess::Registrieren("umgebung-weitergeben", [](const QStringList&) -> int {
  platform::ScriptedAnswers antworten;  // no question waits for a user
  auto* hauptfenster = new frmMDI;
  hauptfenster->show();
  static_cast<void>(QTest::qWaitForWindowExposed(hauptfenster));
  hauptfenster->tbrHaupttoolbar_ButtonClick(QStringLiteral("email"));
  platform::ShellExecuteOpen(QStringLiteral("https://example.org/spiele?gruppe=jugend"));
  platform::ShellExecuteOpen(QStringLiteral("file:///tmp/Spiele für Gruppen.pdf"));
  delete hauptfenster;
  return 0;
});

}  // namespace

// What a program that the program starts gets (the mail program, the
// browser, through the desktop's opener) is the environment the user
// started the program with, every variable byte for byte: none of what
// the program put into its own (the web engine's flags), and what is no
// text kept as it is (a Latin-1 byte, also in the sound server's
// properties, a name no shell takes, a line end, an empty value). The child is given its environment through `env -i`
// (QProcess takes a variable's value as text, in UTF-8); the stand-in for
// the desktop's opener notes its own as the system gave it, before its
// shell adds PWD.
TEST(Environment, AProgramItStartsGetsTheUsersEnvironmentByteForByte) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QByteArray berichte = QFile::encodeName(ordner.filePath(QStringLiteral("berichte")));
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("berichte")));
  const QByteArray neu = FuerDieShell(berichte + "/.neu") + ".$$";
  const QByteArray fertig = FuerDieShell(berichte + "/umgebung") + ".$$";
  const QByteArray xdgOpen = "cat /proc/$$/environ > " + neu + " && mv " + neu + ' ' + fertig + '\n';
  ASSERT_TRUE(Skript(ordner.filePath(QStringLiteral("xdg-open")), xdgOpen));

  // The user's: the tests' own (their home), the stand-in first on the
  // PATH, without what the program writes; of the web engine's flags only
  // the tests' own, which keeps the engine off the network (main.cpp).
  QByteArrayList umgebung;
  for (char** v = environ; *v; ++v) {
    const QByteArray variable(*v);
    const QByteArray name = variable.left(variable.indexOf('='));
    if (name == "PATH")
      umgebung << "PATH=" + QFile::encodeName(ordner.path()) + ':' + variable.mid(5);
    else if (name != "QTWEBENGINE_CHROMIUM_FLAGS" && name != "PULSE_PROP" && name != "PULSE_PROP_OVERRIDE")
      umgebung << variable;
  }
  umgebung << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS=") + testheim::kOhneNetz;
  umgebung << "PULSE_PROP=media.role=event application.icon_name=kl\xE4nge" << "TUMBOLIN-PROBE.\xE4=a=b\nc \xFF"
           << "TUMBOLIN_LEER=";
  QByteArray start = "exec env -i";
  for (const QByteArray& variable : umgebung) start += ' ' + FuerDieShell(variable);
  ASSERT_TRUE(Skript(ordner.filePath(QStringLiteral("start")), start + " \"$@\"\n"));

  QProcess kind;
  kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  kind.start(ordner.filePath(QStringLiteral("start")), kindprozess::Befehl("umgebung-weitergeben", {}));
  ASSERT_TRUE(kind.waitForStarted(30000));
  ASSERT_TRUE(kind.waitForFinished(30000));
  EXPECT_EQ(kind.exitCode(), 0);

  // One for each link, once the stand-ins have ended.
  const auto gegeben = [&berichte] {
    return QDir(QFile::decodeName(berichte)).entryList({QStringLiteral("umgebung.*")}, QDir::Files);
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return gegeben().size() >= 3; }, 30000));
  EXPECT_EQ(gegeben().size(), 3);
  for (const QString& bericht : gegeben()) {
    QFile f(QFile::decodeName(berichte) + '/' + bericht);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<std::string> bekommen = Variablen(f.readAll().split('\0')), erwartet = Variablen(umgebung);
    EXPECT_EQ(Ohne(bekommen, erwartet), std::vector<std::string>()) << "not the user's";
    EXPECT_EQ(Ohne(erwartet, bekommen), std::vector<std::string>()) << "the user's, not given";
  }
}
