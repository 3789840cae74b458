#include "platform/fonts.h"

#include "platform/paths.h"

#include <QFontDatabase>
#include <QList>

#include <mutex>

namespace platform {

namespace {

// Loads the faces of "Tumbolin Sans" from the program folder's files; all
// or none: a face alone would have the other drawn from it.
bool FensterschriftLaden(const QString& programmordner) {
  QList<int> geladen;
  for (const QString& datei : kFensterschriftDateien) {
    const QString pfad = joinPath(programmordner, datei);
    const int id = QFontDatabase::addApplicationFont(pfad);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(kSansSerifErsatz)) {
      for (const int g : geladen) QFontDatabase::removeApplicationFont(g);
      if (id >= 0) QFontDatabase::removeApplicationFont(id);
      qWarning("The window font %s does not load from %s; the windows take %s in its place", qPrintable(kSansSerifErsatz),
               qPrintable(pfad), qPrintable(kSansSerifQuelle));
      return false;
    }
    geladen << id;
  }
  return true;
}

// The family of the window font: "Tumbolin Sans", loaded the first time it
// is asked for, or FreeSans where it does not load. A program folder that
// did not have it is tried once; another one (tests set theirs) again.
QString Ersatzschrift() {
  static std::mutex sperre;
  static bool geladen = false;
  static QString versucht;
  const std::lock_guard<std::mutex> halten(sperre);
  if (geladen) return kSansSerifErsatz;
  const QString ordner = programFolder();
  if (ordner != versucht) {
    versucht = ordner;
    geladen = FensterschriftLaden(ordner);
  }
  return geladen ? kSansSerifErsatz : kSansSerifQuelle;
}

}  // namespace

QString fontFamilyFor(const QString& name) {
  const QString n = name.trimmed();
  if (n.compare(QLatin1String("Trebuchet MS"), Qt::CaseInsensitive) == 0) return kTrebuchetErsatz;
  if (n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) return Ersatzschrift();
  return name;
}

QFont windowFont(double points, bool bold) {
  QFont f(Ersatzschrift());
  f.setPixelSize(qRound(points * 96.0 / 72.0));
  f.setBold(bold);
  return f;
}

}  // namespace platform
