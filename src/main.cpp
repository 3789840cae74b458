// The program starts into its main window.
#include "frame/frmMDI.h"
#include "platform/erstemalung.h"
#include "platform/germanlocale.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/webengine.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // The environment is written here only, before any thread starts: the
  // help viewer and the web page window load the web engine when they
  // first open, what it needs from the start is set now; and the name the
  // sound server knows the program by.
  platform::prepareWebEngine();
  platform::prepareSoundServer();
  // German whatever the system's locale: the dialogs, dates and numbers
  // of Qt and the web engine's controls, like the program.
  QApplication app(argc, argv);
  platform::installGerman(app);
  platform::installInputRules(app);
  platform::SoundEffectsScope soundEffects;  // they end before the application does
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  platform::endAfterFirstPaint(hauptfenster);  // only for the benchmark
  hauptfenster->show();
  return app.exec();
}
