#pragma once
// The system's sound player: plays one wave file at a time, either
// returning at once (asynchronous) or when the sound has ended
// (synchronous). A missing file or a machine without an audio device plays
// nothing; neither ever raises an error or hangs.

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
// replacing a sound still playing, and report whether the sound is being
// heard or will not play at all.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  virtual void start(const QString& file) = 0;
  virtual bool isPlaying() const = 0;
  virtual bool failed() const = 0;

 signals:
  void changed();  // isPlaying() or failed() may have changed
};

// Starts a sound of the known length on the player; a synchronous one
// returns when the sound has ended: when the player reports its end or when
// its length has passed since it began to play, whichever comes first. A
// player that fails returns at once, one that never begins to play after
// the length and one second more. No user input is handled meanwhile.
void playSound(SoundPlayer& player, const QString& file, int lengthMs, bool synchronous);

// Lives in main() after the application object: on its end the real
// player's sound effects go while the application still exists (their end
// needs it). A later sound sets them up again.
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
