#pragma once
// The audio device (Qt Multimedia) lives in a module of its own beside the
// program, loaded when the first sound is played: the program starts
// without the audio libraries, so its start stays that of a plain widgets
// program.
//
// The module and the program share nothing but this header: the module's
// players report through a plain callback, and the program's sound output
// (sound.h) builds on them.

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

namespace platform {

// One sound effect of the device: plays one file at a time.
class SoundDevicePlayer {
 public:
  virtual ~SoundDevicePlayer() = default;
  // A new file replaces a sound still playing.
  virtual void start(const QString& file) = 0;
  virtual void stop() = 0;
  virtual bool loading() const = 0;    // the file is still being loaded
  virtual bool isPlaying() const = 0;  // playing and loaded: being heard
  virtual bool failed() const = 0;     // will not play at all
};

// The module's interface.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Whether the machine has an audio output to play on.
  virtual bool hasOutput() const = 0;
  // `changed` is called whenever loading(), isPlaying() or failed() may
  // have changed.
  virtual std::unique_ptr<SoundDevicePlayer> createPlayer(std::function<void()> changed) = 0;
};

// The module's file in the program folder.
QString soundModulePath();

// The module, loaded on the first call; nullptr when it is missing or
// cannot be loaded.
SoundDevice* soundDevice();

}  // namespace platform

#define TUMBOLIN_SOUND_IID "de.tumbolin.SoundDevice/1"
Q_DECLARE_INTERFACE(platform::SoundDevice, TUMBOLIN_SOUND_IID)
