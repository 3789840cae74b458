#include "platform/pictures.h"

#include "platform/gif.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace platform {

static QList<std::function<QList<ProgramPicture>()>>& makers() {
  static QList<std::function<QList<ProgramPicture>()>> list;
  return list;
}

int registerProgramPictures(std::function<QList<ProgramPicture>()> maker) {
  makers().append(std::move(maker));
  return static_cast<int>(makers().size());
}

QList<ProgramPicture> programPictures() {
  QList<ProgramPicture> all;
  for (const auto& m : makers()) all += m();
  return all;
}

bool writeProgramPicture(const QString& programFolder, const ProgramPicture& picture) {
  const QString path = QDir(programFolder).filePath(picture.path);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  const QImage image = picture.draw();
  if (image.isNull()) return false;
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("gif")) return saveGif(image, path);
  QImageWriter writer(path, ext.toLatin1());
  return writer.write(ext == QLatin1String("ico") ? image.convertToFormat(QImage::Format_ARGB32) : image);
}

}  // namespace platform
