#include "platform/fonts.h"

#include <QtMath>

namespace platform {

QString fontFamilyFor(const QString& name) {
  const QString n = name.trimmed();
  if (n.compare(QLatin1String("Trebuchet MS"), Qt::CaseInsensitive) == 0) return kTrebuchetErsatz;
  if (n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) return kSansSerifErsatz;
  return name;
}

QFont windowFont(double points, bool bold) {
  QFont f(kSansSerifErsatz);
  f.setPixelSize(qRound(points * 96.0 / 72.0));
  f.setBold(bold);
  return f;
}

}  // namespace platform
