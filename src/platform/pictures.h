#pragma once
// The pictures that the program loads from files of its program folder
// (picture buttons, layout pictures, cursors, icons) are drawn by the
// program's own code. Each drawing module registers the files it makes;
// the build runs the picture maker (tools/picgen), which writes them all
// into the program folder, so that a change to a drawing is one edit and
// one build.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace platform {

struct ProgramPicture {
  QString path;                 // relative to the program folder, e.g. "Button/Ja-Up.gif"
  std::function<QImage()> draw;  // the picture
};

// Registers a maker of pictures; returns a value so that a module can
// register itself from a static initialiser:
//   static const int registered = platform::registerProgramPictures([] { ... });
int registerProgramPictures(std::function<QList<ProgramPicture>()> maker);

// All registered pictures.
QList<ProgramPicture> programPictures();

}  // namespace platform
