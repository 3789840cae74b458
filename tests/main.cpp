// Runs the tests inside a QApplication on the offscreen platform, started
// as the program starts (programstart.h), with the program folder laid out
// by the build, in a home folder of their own (testheim.h). Each test
// begins from the program's start: whatever the tests before it left (open
// windows, globals, the current folder), in whatever order they ran.
#include "frame/Startzustand.h"
#include "kindprozess.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/programstart.h"
#include "testheim.h"
#include "umgebungswaechter.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

class AmStartBeginnen : public ::testing::EmptyTestEventListener {
 public:
  AmStartBeginnen() : ordner_(QDir::currentPath()) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    ZuruecksetzenStartzustand();
    QLocale::setDefault(sprache_);
    QDir::setCurrent(ordner_);
    platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  }

 private:
  const QString ordner_;
  const QLocale sprache_;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
// The web engine library (Qt's Chromium, not built with the sanitizer)
// frees objects of its own with a size other than the one they were made
// with; the check of that pair is off, every other check on. The locals
// of a function that has returned stay poisoned, so that a slot still
// writing into a test body that has ended is reported, not let pass.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0:detect_stack_use_after_return=1";
}
// What the web engine and the system libraries under it keep until the
// process ends is theirs.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libudev.so\n";
}
#endif

int main(int argc, char* argv[]) {
  // The home first, before anything looks at the home folder: its
  // variables are the environment the user started the tests with.
  // Removed after everything else.
  const testheim::Testheim heim;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The web engine resolves no host name in the tests: a page on the
  // network (the web page window's start page) fails at once, and no test
  // reaches a network through it. A test binary started by a test has it
  // from its parent.
  if (const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"); !flags.contains("--host-resolver-rules="))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + ' ' + testheim::kOhneNetz).trimmed());
  // Started as the program starts; from the moment the application
  // object exists every write to the environment is noted.
  const platform::ProgramStart start(argc, argv, umgebungswaechter::Beginnen);
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  // A test's work in a fresh process of its own (kindprozess.h).
  if (const std::optional<int> kind = kindprozess::AusfuehrenFallsVerlangt(argc, argv)) return *kind;
  // The window font loads from the program folder when it is first asked
  // for, as the main window does at the program's start; here before any
  // test puts the program folder elsewhere.
  platform::windowFont();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new AmStartBeginnen);
  return RUN_ALL_TESTS();
}
