// The program starts into its main window.
#include "frame/frmMDI.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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
