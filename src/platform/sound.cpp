#include "platform/sound.h"
#include "platform/job.h"
#include "platform/paths.h"
#include "platform/sounddevice.h"

#include <QEventLoop>
#include <QFile>
#include <QPluginLoader>
#include <QTimer>
#include <QtEndian>
#include <memory>

namespace platform {

QString soundModulePath() { return joinPath(programFolder(), QStringLiteral(TUMBOLIN_SOUND_MODULE)); }

SoundDevice* soundDevice() {
  // Loaded once, and never unloaded. Loading it does not reach the sound
  // server: the module connects on its own thread when a sound asks for it.
  static SoundDevice* const device = [] {
    QPluginLoader lader(soundModulePath());
    lader.setLoadHints(QLibrary::PreventUnloadHint);
    return qobject_cast<SoundDevice*>(lader.instance());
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
  // late, so the known length ends the wait as well; the guard ends it
  // where the sound never begins or its end never comes.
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
    if (player.isOver()) {
      end();
    } else if (player.isPlaying()) {
      if (!started) length.start(lengthMs);
      started = true;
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

// The device player on the audio module. The module reports from its own
// thread; the reports reach the player in the program's thread.
class DevicePlayer : public SoundPlayer {
 public:
  explicit DevicePlayer(SoundDevice& device) : device_(device) {
    device_.setListener([this] { QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection); });
  }
  ~DevicePlayer() override { device_.setListener({}); }
  void start(const QString& file) override { device_.start(file); }
  bool isPlaying() const override { return device_.state() == SoundDevice::State::Playing; }
  bool isOver() const override {
    const SoundDevice::State state = device_.state();
    return state == SoundDevice::State::Ended || state == SoundDevice::State::Failed;
  }

 private:
  SoundDevice& device_;
};

class DeviceSoundOutput : public SoundOutput {
 public:
  void play(const QString& file, bool synchronous) override {
    const int duration = waveDurationMs(file);
    if (duration < 0) return;  // missing or not a wave file: nothing to play
    SoundDevice* device = soundDevice();
    if (!device) return;  // no audio module
    if (!player_) player_ = std::make_unique<DevicePlayer>(*device);
    playSound(*player_, file, duration, synchronous);
  }

  // Stops the sound and ends the module's thread: whether it has ended
  // within the limit. One that has not is left to the end of the process.
  bool release() {
    if (!player_) return true;
    player_.reset();
    SoundDevice* device = soundDevice();
    return !device || device->end(1000);
  }

 private:
  std::unique_ptr<DevicePlayer> player_;
};

SoundOutput*& installed() {
  static SoundOutput* output = nullptr;
  return output;
}

DeviceSoundOutput& realOutput() {
  static DeviceSoundOutput real;
  return real;
}

}  // namespace

SoundOutput& soundOutput() {
  if (installed()) return *installed();
  return realOutput();
}

bool endSoundEffects() { return realOutput().release(); }

SoundEffectsScope::~SoundEffectsScope() { endSoundEffects(); }

void setSoundOutput(SoundOutput* output) { installed() = output; }

void sndPlaySound(const QString& file, int flags) { soundOutput().play(file, (flags & SND_ASYNC) == 0); }

RecordingSound::RecordingSound() : previous_(installed()) { installed() = this; }
RecordingSound::~RecordingSound() { installed() = previous_; }

}  // namespace platform
