#include "platform/sound.h"
#include "platform/job.h"
#include "platform/paths.h"
#include "platform/sounddevice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPluginLoader>
#include <QTimer>
#include <QtEndian>
#include <memory>

namespace platform {

QString soundModulePath() { return joinPath(programFolder(), QStringLiteral(TUMBOLIN_SOUND_MODULE)); }

SoundDevice* soundDevice() {
  // Loaded once, and never unloaded: the sound effects it made may go
  // only at the program's very end.
  static SoundDevice* const device = [] {
    QPluginLoader lader(soundModulePath());
    lader.setLoadHints(QLibrary::PreventUnloadHint);
    auto* geraet = qobject_cast<SoundDevice*>(lader.instance());
    if (geraet) geraet->hasOutput();
    return geraet;
  }();
  return device;
}

int waveDurationMs(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray head = f.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
  quint32 byteRate = 0;
  quint32 dataSize = 0;
  while (!f.atEnd()) {
    const QByteArray chunk = f.read(8);
    if (chunk.size() < 8) break;
    const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      const QByteArray fmt = f.read(size);
      if (fmt.size() >= 12) byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
      if (size % 2) f.read(1);
    } else if (chunk.startsWith("data")) {
      dataSize = size;
      break;
    } else {
      f.seek(f.pos() + size + (size % 2));
    }
  }
  if (byteRate == 0) return -1;
  return static_cast<int>(qint64(dataSize) * 1000 / byteRate);
}

void playSound(SoundPlayer& player, const QString& file, int lengthMs, bool synchronous) {
  if (!synchronous) {
    player.start(file);
    return;
  }
  // The player is watched from before the start: it may report the sound
  // playing inside start() already. Its own report of the end may come
  // late, so the known length ends the wait as well.
  QEventLoop loop;
  QTimer length;
  QTimer guard;
  length.setSingleShot(true);
  length.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the sound early
  guard.setSingleShot(true);
  bool started = false;
  bool ended = false;
  const auto end = [&] {
    ended = true;
    loop.quit();
  };
  const auto check = [&] {
    if (player.failed()) {
      end();
    } else if (player.isPlaying()) {
      if (!started) length.start(lengthMs);
      started = true;
    } else if (started) {
      end();
    }
  };
  QObject::connect(&player, &SoundPlayer::changed, &loop, check);
  QObject::connect(&length, &QTimer::timeout, &loop, end);
  QObject::connect(&guard, &QTimer::timeout, &loop, end);
  guard.start(lengthMs + 1000);
  player.start(file);
  check();
  if (!ended) {
    const Job job;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

namespace {

// Handles events, but no user input, for at most the given time.
void handleEventsFor(QEventLoop& loop, int ms) {
  const Job job;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The device player on the audio module's sound effect.
class QtSoundPlayer : public SoundPlayer {
 public:
  explicit QtSoundPlayer(SoundDevice& device) : effect_(device.createPlayer([this] { emit changed(); })) {}
  void start(const QString& file) override { effect_->start(file); }
  // Stops the sound; a file still loading may finish loading first, so
  // that no loading is left running when the effect goes.
  void stop() {
    effect_->stop();
    if (!effect_->loading()) return;
    QEventLoop loop;
    connect(this, &SoundPlayer::changed, &loop, &QEventLoop::quit);
    handleEventsFor(loop, 1000);
  }
  bool isPlaying() const override { return effect_->isPlaying(); }
  bool failed() const override { return effect_->failed(); }

 private:
  std::unique_ptr<SoundDevicePlayer> effect_;
};

class QtSoundOutput : public SoundOutput {
 public:
  void play(const QString& file, bool synchronous) override {
    const int duration = waveDurationMs(file);
    if (duration < 0) return;  // missing or not a wave file: nothing to play
    SoundDevice* device = soundDevice();
    if (!device || !device->hasOutput()) return;  // no audio module or no audio output
    if (!player_) player_ = std::make_unique<QtSoundPlayer>(*device);
    playSound(*player_, file, duration, synchronous);
  }

  // Ends the sound effects while the application still exists. The
  // effect's audio stream goes by a deferred delete, run here; then the
  // audio server's last messages about the closed stream come in: at the
  // exit the audio system drops its connection without waiting for them,
  // and an exit amid them aborts now and then.
  void release() {
    if (!player_) return;
    player_->stop();
    player_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop loop;
    handleEventsFor(loop, 50);
  }

 private:
  std::unique_ptr<QtSoundPlayer> player_;
};

SoundOutput*& installed() {
  static SoundOutput* output = nullptr;
  return output;
}

QtSoundOutput& realOutput() {
  static QtSoundOutput real;
  return real;
}

}  // namespace

SoundOutput& soundOutput() {
  if (installed()) return *installed();
  return realOutput();
}

SoundEffectsScope::~SoundEffectsScope() { realOutput().release(); }

void setSoundOutput(SoundOutput* output) { installed() = output; }

void sndPlaySound(const QString& file, int flags) { soundOutput().play(file, (flags & SND_ASYNC) == 0); }

RecordingSound::RecordingSound() : previous_(installed()) { installed() = this; }
RecordingSound::~RecordingSound() { installed() = previous_; }

}  // namespace platform
