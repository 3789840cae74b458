/*
 * Makers go into a function-local static list, created on first use so that other modules' static
 * initialisers can fill it; programPictures calls each maker anew, in registration order.
 */
#include "platform/pictures.h"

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

}  // namespace platform
