// The audio module (tumbolin-sound.so in the program folder): Qt's sound
// effect behind the program's sound output, loaded only when the first
// sound is played. It needs nothing of the program but
// platform/sounddevice.h.

#include "platform/sounddevice.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The sound is heard once the effect plays and its file is loaded (loading
// may finish after play()).
class Effekt : public platform::SoundDevicePlayer {
 public:
  explicit Effekt(std::function<void()> changed) {
    QObject::connect(&effect_, &QSoundEffect::playingChanged, changed);
    QObject::connect(&effect_, &QSoundEffect::statusChanged, changed);
  }
  void start(const QString& file) override {
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    effect_.play();
  }
  void stop() override { effect_.stop(); }
  bool loading() const override { return effect_.status() == QSoundEffect::Loading; }
  bool isPlaying() const override { return effect_.isPlaying() && effect_.isLoaded(); }
  // A failed play leaves the effect in the state Error, or Null after play().
  bool failed() const override {
    return effect_.status() == QSoundEffect::Error || effect_.status() == QSoundEffect::Null;
  }

 private:
  QSoundEffect effect_;
};

}  // namespace

class TumbolinSound : public QObject, public platform::SoundDevice {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TUMBOLIN_SOUND_IID)
  Q_INTERFACES(platform::SoundDevice)

 public:
  bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
  std::unique_ptr<platform::SoundDevicePlayer> createPlayer(std::function<void()> changed) override {
    return std::make_unique<Effekt>(std::move(changed));
  }
};

#include "soundmodule.moc"
