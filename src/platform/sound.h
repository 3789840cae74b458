#pragma once
// The system's sound player: plays one wave file at a time, either
// returning at once (asynchronous) or when the sound has ended
// (synchronous). A missing file, a machine without an audio device or a
// sound server that does not answer plays nothing; none ever raises an
// error, and the program's thread never waits on the sound server: a
// synchronous sound holds it no longer than its length and a second.

#include <QList>
#include <QObject>
#include <QString>

namespace platform {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // A new sound replaces one that is still playing.
  virtual void play(const QString& file, bool synchronous) = 0;
};

// The player in force: the real one unless a test installed another.
SoundOutput& soundOutput();
void setSoundOutput(SoundOutput* output);  // nullptr: back to the real one

// sndPlaySound with the flags 0 (synchronous) or 1 (asynchronous).
inline constexpr int SND_SYNC = 0;
inline constexpr int SND_ASYNC = 1;
void sndPlaySound(const QString& file, int flags);

// The length of a PCM wave file in milliseconds, or -1 when the file is
// missing or no wave file.
int waveDurationMs(const QString& file);

// What the real sound output needs of a device player: start a file,
// replacing a sound still playing, without waiting, and report whether the
// sound is being heard, and whether it is over: played to its end, or not
// played at all.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  virtual void start(const QString& file) = 0;
  virtual bool isPlaying() const = 0;
  virtual bool isOver() const = 0;

 signals:
  void changed();  // isPlaying() or isOver() may have changed
};

// Starts a sound of the known length on the player; a synchronous one
// returns when the sound has ended: when the player reports it over or when
// its length has passed since it began to play, whichever comes first, and
// at the latest after its length and one second more, as if it had played.
// No user input is handled meanwhile.
void playSound(SoundPlayer& player, const QString& file, int lengthMs, bool synchronous);

// Stops the real player's sound and ends the audio module's thread, at
// once where the sound server answers, and promptly where it does not:
// true when it has ended within its limit (or none ran), false when it is
// left to end with the process. A later sound sets them up again.
bool endSoundEffects();

// Lives in main() after the application object, and ends the sound
// effects when it goes.
class SoundEffectsScope {
 public:
  SoundEffectsScope() = default;
  SoundEffectsScope(const SoundEffectsScope&) = delete;
  SoundEffectsScope& operator=(const SoundEffectsScope&) = delete;
  ~SoundEffectsScope();
};

// Records what would have been played; installed while it lives.
class RecordingSound : public SoundOutput {
 public:
  struct Played {
    QString file;
    bool synchronous;
  };
  RecordingSound();
  ~RecordingSound() override;
  void play(const QString& file, bool synchronous) override { played.append({file, synchronous}); }
  QList<Played> played;

 private:
  SoundOutput* previous_;
};

}  // namespace platform
