#pragma once
// The audio device lives in a module of its own beside the program
// (tumbolin-sound.so), loaded when the first sound is played: the program
// starts without the audio libraries, so its start stays that of a plain
// widgets program.
//
// The module plays on a thread of its own, and nothing here waits for the
// sound server: a sound server that is missing, refuses, is out of reach,
// slow or hung costs the program's thread nothing. The module and the
// program share nothing but this header.

#include <QString>
#include <QtPlugin>
#include <functional>

namespace platform {

// The module's interface: plays one wave file at a time.
class SoundDevice {
 public:
  enum class State {
    Waiting,  // started, not yet heard
    Playing,  // being heard
    Ended,    // has been played to its end
    Failed,   // does not play, or no more (also before the first sound)
  };

  virtual ~SoundDevice() = default;
  // Starts the file, replacing the sound still playing or waiting, and
  // returns at once. A sound that the sound server has not taken a second
  // after its start is dropped: heard later, it would come long after what
  // it belonged to.
  virtual void start(const QString& file) = 0;
  // The state of the sound started last.
  virtual State state() const = 0;
  // `changed` is called, on the module's thread, whenever state() may have
  // changed; it may ask for state(). setListener() waits for a call of the
  // one given before that is in progress, and once it has returned, that
  // one is called no more.
  virtual void setListener(std::function<void()> changed) = 0;
  // Stops the sound and ends the module's thread: true when it has ended
  // within `ms`; otherwise it is left to end by itself or with the
  // process. A later start() begins anew.
  virtual bool end(int ms) = 0;
};

// The sound server (PulseAudio, or PipeWire in its place) keeps a volume
// and an output for each program it knows, under the program's id, else
// its name: the module gives both with each connection, the same in every
// run.
inline constexpr char kSoundServerId[] = "de.tumbolin.designer";
inline constexpr char kSoundServerName[] = "Tumbolin-Designer";

// The module's file in the program folder.
QString soundModulePath();

// The module, loaded on the first call; nullptr when it is missing or
// cannot be loaded.
SoundDevice* soundDevice();

}  // namespace platform

#define TUMBOLIN_SOUND_IID "de.tumbolin.SoundDevice/2"
Q_DECLARE_INTERFACE(platform::SoundDevice, TUMBOLIN_SOUND_IID)
