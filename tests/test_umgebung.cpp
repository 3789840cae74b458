// The environment is the program's to write only at its start: once the
// application object exists, threads run (Qt's, the sound server's, the
// thread pool's) that read it, and the C library does not make writing it
// while others read it safe.

#include "frame/frmMDI.h"
#include "kindprozess.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "tonserver.h"
#include "umgebungswaechter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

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

// Checked in a fresh process, set up as the program is; the write the
// child makes at its end shows that the watch sees what Qt writes. The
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
