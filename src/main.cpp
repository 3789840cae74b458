// The program starts into its main window.
#include "frame/frmMDI.h"
#include "platform/sound.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <unistd.h>

int main(int argc, char* argv[]) {
  // The help viewer and the web page window embed a web engine, which
  // wants its contexts shared from the start; run by root, the engine's
  // sandbox refuses to start unless it is switched off.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
  QApplication app(argc, argv);
  platform::SoundEffectsScope soundEffects;  // they end before the application does
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
  // The system's dialogs (printer, files) in German, like the program.
  QTranslator qtTexte;
  if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtTexte);
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  hauptfenster->show();
  return app.exec();
}
