#include "platform/programstart.h"
#include "platform/germanlocale.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/webengine.h"

#include <QApplication>
#include <optional>

namespace platform {

namespace {

// The user's environment, once ProgramStart has taken it.
std::optional<QProcessEnvironment>& usersCopy() {
  static std::optional<QProcessEnvironment> copy;
  return copy;
}

}  // namespace

QProcessEnvironment usersEnvironment() { return usersCopy() ? *usersCopy() : QProcessEnvironment::systemEnvironment(); }

ProgramStart::ProgramStart(int& argc, char** argv, void (*applicationMade)()) {
  // The user's environment first, before anything writes it; then the
  // program's writes, all of them, before any thread starts.
  usersCopy() = QProcessEnvironment::systemEnvironment();
  prepareWebEngine();
  application_ = std::make_unique<QApplication>(argc, argv);
  if (applicationMade) applicationMade();
  // German whatever the system's locale: the dialogs, dates and numbers
  // of Qt and the web engine's controls, like the program.
  installGerman(*application_);
  installInputRules(*application_);
  soundEffects_ = std::make_unique<SoundEffectsScope>();
  QApplication::setApplicationName(QStringLiteral("Tumbolin"));
}

ProgramStart::~ProgramStart() = default;

}  // namespace platform
