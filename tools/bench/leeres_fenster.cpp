// The bare Qt Widgets main window that the benchmark starts beside the
// program: an empty QMainWindow, maximized as the program's main window
// starts, measured to its first paint as the program is
// (platform/erstemalung.h, with TUMBOLIN_FIRST_PAINT set).
#include "platform/erstemalung.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow fenster;
  platform::endAfterFirstPaint(&fenster);
  fenster.showMaximized();
  return app.exec();
}
