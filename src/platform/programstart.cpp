#include "platform/programstart.h"
#include "platform/germanlocale.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/webengine.h"

#include <QApplication>

namespace platform {

namespace {

// An environment variable's value where it is set, empty included.
std::optional<QByteArray> environmentVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name);
}

QByteArray inFront(const QByteArray& ours, const std::optional<QByteArray>& users) {
  return users.value_or("").isEmpty() ? ours : ours + ' ' + *users;
}

// The user's environment, once ProgramStart has taken it.
std::optional<QProcessEnvironment>& usersCopy() {
  static std::optional<QProcessEnvironment> copy;
  return copy;
}

// Puts the program's properties for the sound server in front of the
// user's, which are in the environment still.
void prepareSoundServer() {
  const SoundServerProperties program = programSoundServerProperties(soundServerProperties());
  qputenv("PULSE_PROP", *program.prop);
  qputenv("PULSE_PROP_OVERRIDE", *program.propOverride);
}

}  // namespace

SoundServerProperties soundServerProperties() {
  return {environmentVariable("PULSE_PROP"), environmentVariable("PULSE_PROP_OVERRIDE")};
}

SoundServerProperties programSoundServerProperties(const SoundServerProperties& users) {
  return {inFront(QByteArray("application.id=") + kSoundServerId, users.prop),
          inFront(QByteArray("application.name=") + kSoundServerName, users.propOverride)};
}

QProcessEnvironment usersEnvironment() { return usersCopy() ? *usersCopy() : QProcessEnvironment::systemEnvironment(); }

ProgramStart::ProgramStart(int& argc, char** argv, void (*applicationMade)()) {
  // The user's environment first, before anything writes it; then the
  // program's writes, all of them, before any thread starts.
  usersCopy() = QProcessEnvironment::systemEnvironment();
  prepareWebEngine();
  prepareSoundServer();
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
