// The bare Qt Widgets main window that the benchmark starts beside the
// program: an empty QMainWindow of the program's main window's start size,
// maximized as that one starts (where the platform maximizes), measured to
// its first paint as the program is (platform/erstemalung.h, with
// TUMBOLIN_FIRST_PAINT set). So both paint the same area.
#include "frame/Hauptfenster.h"
#include "platform/erstemalung.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow fenster;
  fenster.resize(kHauptfensterBreite / 15, kHauptfensterHoehe / 15);  // twips at 96 dpi
  platform::endAfterFirstPaint(&fenster);
  fenster.showMaximized();
  return app.exec();
}
