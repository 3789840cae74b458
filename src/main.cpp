// The program starts into its main window.
#include "frame/frmMDI.h"
#include "platform/germanlocale.h"
#include "platform/sound.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char* argv[]) {
  // The help viewer and the web page window embed a web engine, which
  // wants its contexts shared from the start; run by root, the engine's
  // sandbox refuses to start unless it is switched off.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
  // German whatever the system's locale: the dialogs, dates and numbers
  // of Qt and the web engine's controls, like the program.
  QApplication app(argc, argv);
  platform::installGerman(app);
  platform::SoundEffectsScope soundEffects;  // they end before the application does
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  hauptfenster->show();
  return app.exec();
}
