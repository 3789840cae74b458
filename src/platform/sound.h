#pragma once
// The system's sound player: plays one wave file at a time, either
// returning at once (asynchronous) or when the sound has ended
// (synchronous). A missing file or a machine without an audio device plays
// nothing; neither ever raises an error or hangs.

#include <QList>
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
