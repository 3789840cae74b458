#pragma once
// The program's start, in one order for the program's main() and the
// tests' main(), and the environment the user started the program with.
//
// The environment is written at the start only, before the application
// object: once threads run (Qt's, the sound server's, the web engine's),
// one that reads it while another writes may crash. What the program
// writes there is its own: the programs it starts (the mail program or
// browser of a link, through the desktop's opener) get the user's
// environment as it was before, every variable byte for byte.

#include <QProcessEnvironment>
#include <memory>

class QApplication;

namespace platform {

class SoundEffectsScope;

// The environment the user started the program with: the copy that
// ProgramStart took before anything wrote the environment, every variable
// as it was, byte for byte (QProcessEnvironment keeps the bytes of what it
// took from the system as long as no value goes in through a QString).
// Without a ProgramStart: the environment as it is now.
QProcessEnvironment usersEnvironment();

// The start, first thing in main(), in this order: the copy of the user's
// environment; the program's writes to the environment (what the web
// engine needs when its module loads later, webengine.h); the application
// object (`applicationMade` is called right after it, where given); German
// (germanlocale.h); the input rules (input.h); the sound effects' scope
// (sound.h); the application's name. The sound effects end, then the
// application, when it goes.
class ProgramStart {
 public:
  ProgramStart(int& argc, char** argv, void (*applicationMade)() = nullptr);
  ProgramStart(const ProgramStart&) = delete;
  ProgramStart& operator=(const ProgramStart&) = delete;
  ~ProgramStart();

  QApplication& application() { return *application_; }

 private:
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<SoundEffectsScope> soundEffects_;  // they end before the application does
};

}  // namespace platform
