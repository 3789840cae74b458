/*
 * Keeps an optional program-folder override in a function-local static, which programFolder
 * prefers over the executable's folder. findCaseInsensitive resolves a path whose case differs
 * from the disk by walking it one component at a time, building each step with joinPath.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

static QString& folderOverride() {
  static QString folder;
  return folder;
}

QString programFolder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
  // Trailing slashes are cut but a lone "/" stays, so "/opt/x//" becomes "/opt/x"; an empty folder
  // clears the override.
  QString f = folder;
  while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
  folderOverride() = f;
}

QString joinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  if (name.isEmpty()) return folder;
  const bool a = folder.endsWith(QLatin1Char('/'));
  const bool b = name.startsWith(QLatin1Char('/'));
  // When both sides carry the slash, one is dropped: "a/" and "/b" give "a/b".
  if (a && b) return folder + name.mid(1);
  if (a || b) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QString findCaseInsensitive(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const bool absolute = path.startsWith(QLatin1Char('/'));
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // current is the real path walked so far; built collects the matched names without the "." that
  // a relative walk starts from.
  QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
  QString built = absolute ? QStringLiteral("/") : QString();
  for (int i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    QString found;
    const QString exact = joinPath(current, part);
    if (QFileInfo::exists(exact)) {
      found = part;
    } else {
      const QStringList entries =
          QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString& e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0) {
          found = e;
          break;
        }
      }
    }
    // A component with no match in any case gives up and returns the input unchanged.
    if (found.isEmpty()) return path;
    current = joinPath(current, found);
    built = built.isEmpty() ? found : joinPath(built, found);
  }
  return built;
}

bool existsCaseInsensitive(const QString& path) { return QFileInfo::exists(findCaseInsensitive(path)); }

}  // namespace platform
