// Runs the tests inside a QApplication on the offscreen platform, with the
// program folder laid out by the build, German as the program is.
#include "platform/germanlocale.h"
#include "platform/paths.h"
#include "platform/webengine.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::prepareWebEngine();  // as the program does: the engine comes later, from its module
  QApplication app(argc, argv);
  platform::installGerman(app);
  platform::setProgramFolder(QStringLiteral(TUMBOLIN_PROGRAM_DIR));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
