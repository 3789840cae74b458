/*
 * Makes German the default locale and installs German translators for Qt's qtbase and qtwebengine
 * catalogues from Qt's translations folder, returning the names of the catalogues that did not
 * load.
 */
#include "platform/germanlocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

QStringList installGerman(QCoreApplication& app) {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  QStringList fehlend;
  const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& katalog : {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")}) {
    auto* texte = new QTranslator(&app);
    if (texte->load(deutsch, katalog, QStringLiteral("_"), ordner)) {
      app.installTranslator(texte);
    } else {
      delete texte;
      fehlend << katalog;
    }
  }
  return fehlend;
}

}  // namespace platform
