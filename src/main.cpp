#include "platform/paths.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral(" Tumbolin-Designer! 2012 für Windows"));
  auto* label = new QLabel(QStringLiteral("Tumbolin-Designer"), &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(1068, 658);
  window.show();
  return app.exec();
}
