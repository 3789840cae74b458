// The picture maker: writes every picture the program loads from its
// program folder into the folder given as argument.
//
//   picgen PROGRAM_FOLDER [STAMP]
//
// With STAMP, once every picture is written, it also writes STAMP.d, the
// make rule of STAMP made from every picture (makerule.h), and then STAMP,
// the pictures' paths one a line: the build draws the pictures when the
// maker is new, and again when a picture is gone.

#include "gifwriter.h"
#include "makerule.h"
#include "platform/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: picgen PROGRAM_FOLDER [STAMP]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  int failed = 0;
  QStringList written;
  const auto pictures = platform::programPictures();
  for (const auto& p : pictures) {
    if (!picgen::writeProgramPicture(folder.path(), p)) {
      std::fprintf(stderr, "picgen: could not write %s\n", qPrintable(p.path));
      ++failed;
    }
    written += folder.absoluteFilePath(p.path);
  }
  std::printf("picgen: %lld pictures written\n", static_cast<long long>(pictures.size() - failed));
  if (failed != 0) return 1;
  if (argc > 2) {
    const QString stamp = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (!writeFile(stamp + QStringLiteral(".d"), picgen::makeRule(stamp, written)) ||
        !writeFile(stamp, written.join(QLatin1Char('\n')).toUtf8() + '\n')) {
      std::fprintf(stderr, "picgen: could not write %s\n", qPrintable(stamp));
      return 1;
    }
  }
  return 0;
}
