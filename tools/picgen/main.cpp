// The picture maker: writes every picture the program loads from its
// program folder into the folder given as argument.

#include "gifwriter.h"
#include "platform/pictures.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: picgen PROGRAM_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  int failed = 0;
  const auto pictures = platform::programPictures();
  for (const auto& p : pictures) {
    if (!picgen::writeProgramPicture(folder, p)) {
      std::fprintf(stderr, "picgen: could not write %s\n", qPrintable(p.path));
      ++failed;
    }
  }
  std::printf("picgen: %lld pictures written\n", static_cast<long long>(pictures.size() - failed));
  return failed == 0 ? 0 : 1;
}
