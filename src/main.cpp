// The program starts into its main window.
#include "frame/frmMDI.h"
#include "platform/erstemalung.h"
#include "platform/programstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // The user's environment, the program's own writes to it, the
  // application object and what it needs before any window (programstart.h).
  platform::ProgramStart start(argc, argv);
  auto* hauptfenster = new frmMDI;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  platform::endAfterFirstPaint(hauptfenster);  // only for the benchmark
  hauptfenster->show();
  return start.application().exec();
}
