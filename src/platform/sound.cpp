#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <memory>

namespace platform {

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

namespace {

class QtSoundOutput : public SoundOutput {
 public:
  void play(const QString& file, bool synchronous) override {
    const int duration = waveDurationMs(file);
    if (duration < 0) return;  // missing or not a wave file: nothing to play
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    effect_->play();
    if (!synchronous) return;

    // Wait for the end of the sound, handling no user input meanwhile; a
    // player that never starts or never reports the end does not hold the
    // program longer than the sound itself and a short grace.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool started = false;
    QObject::connect(effect_.get(), &QSoundEffect::playingChanged, &loop, [&] {
      if (effect_->isPlaying()) started = true;
      else if (started) loop.quit();
    });
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, &loop, [&] {
      if (effect_->status() == QSoundEffect::Error) loop.quit();
    });
    if (effect_->status() == QSoundEffect::Error) return;
    guard.start(duration + 1000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

SoundOutput*& installed() {
  static SoundOutput* output = nullptr;
  return output;
}

}  // namespace

SoundOutput& soundOutput() {
  if (installed()) return *installed();
  static QtSoundOutput real;
  return real;
}

void setSoundOutput(SoundOutput* output) { installed() = output; }

void sndPlaySound(const QString& file, int flags) { soundOutput().play(file, (flags & SND_ASYNC) == 0); }

RecordingSound::RecordingSound() : previous_(installed()) { installed() = this; }
RecordingSound::~RecordingSound() { installed() = previous_; }

}  // namespace platform
