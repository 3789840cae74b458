// The audio module as the program uses it: a sound longer than the second
// within which a sound must begin plays to its end, a listener may ask for
// the state and wait for the program's thread, and a module that cannot
// set up its thread fails every sound at once. Each case runs in a fresh
// process.
#include "kindprozess.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sounddevice.h"
#include "tonserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <seccomp.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

using State = platform::SoundDevice::State;

constexpr int kSchutz = 1000;  // how long past its length a synchronous sound may hold the program

QByteArray Name(State zustand) {
  switch (zustand) {
    case State::Waiting:
      return "waiting";
    case State::Playing:
      return "playing";
    case State::Ended:
      return "ended";
    case State::Failed:
      return "failed";
  }
  return "?";
}

// The longest of the program's sounds.
QString Lang() { return platform::programFolder() + QStringLiteral("/Sound/fanfare.wav"); }

// A line of words and numbers: "name value name value ...".
QByteArray Zeile(const QList<std::pair<QByteArray, QByteArray>>& felder) {
  QByteArray zeile;
  for (const auto& [name, wert] : felder) zeile += name + ' ' + wert + ' ';
  return zeile.trimmed();
}
QMap<QByteArray, QByteArray> Felder(const QByteArray& zeile) {
  const QList<QByteArray> teile = zeile.split(' ');
  QMap<QByteArray, QByteArray> felder;
  for (int i = 0; i + 1 < teile.size(); i += 2) felder.insert(teile[i], teile[i + 1]);
  return felder;
}

// Plays the long sound as the program does, asynchronously, and looks at
// it once it has played 1.2 s, longer than the second within which a sound
// must begin: whether the module still plays it and the sound server has
// it. Then waits for its end, and plays it again synchronously.
const bool kLang = kindprozess::Registrieren("klang-lang", [](const QStringList&) -> int {
  const platform::SoundDevice* geraet = platform::soundDevice();
  if (!geraet) {
    kindprozess::Melden(tonserver::Gehoert());
    return 1;
  }
  QList<std::pair<QByteArray, QByteArray>> felder;
  const auto notieren = [&felder](const QByteArray& name, const QByteArray& wert) { felder.append({name, wert}); };
  const int laenge = platform::waveDurationMs(Lang());
  notieren("length", QByteArray::number(laenge));

  QElapsedTimer uhr;
  uhr.start();
  platform::sndPlaySound(Lang(), platform::SND_ASYNC);
  static_cast<void>(QTest::qWaitFor([&] { return geraet->state() != State::Waiting; }, 10000));
  notieren("began", Name(geraet->state()));
  static_cast<void>(
      QTest::qWaitFor([&] { return uhr.elapsed() >= 1200 || geraet->state() != State::Playing; }, 10000));
  notieren("at-ms", QByteArray::number(uhr.elapsed()));
  notieren("then", Name(geraet->state()));
  if (geraet->state() == State::Playing) {
    QString fehler;
    bool dabei = false;
    for (const auto& e : tonserver::Eintraege("sink-inputs", QCoreApplication::applicationPid(), fehler))
      dabei = dabei || e.value(QStringLiteral("media.name")) == QStringLiteral("fanfare.wav");
    // What the server listed holds where the module played it all the while.
    const auto server = [&]() -> QByteArray {
      if (!fehler.isEmpty()) return "pactl-failed";
      if (geraet->state() != State::Playing) return "ended-meanwhile";
      return dabei ? "has-it" : "has-it-not";
    };
    notieren("server", server());
  }
  static_cast<void>(QTest::qWaitFor(
      [&] { return geraet->state() != State::Waiting && geraet->state() != State::Playing; }, 20000));
  notieren("end-ms", QByteArray::number(uhr.elapsed()));
  notieren("end", Name(geraet->state()));

  uhr.restart();
  platform::sndPlaySound(Lang(), platform::SND_SYNC);
  notieren("sync-ms", QByteArray::number(uhr.elapsed()));
  notieren("sync", tonserver::Gehoert() == "played" ? "played" : "not-played");
  kindprozess::Melden(Zeile(felder));
  kindprozess::Melden(platform::endSoundEffects() ? "ended" : "not ended within the limit");
  return 0;
});

class SoundModuleOnTheServer : public tonserver::MitTonserver {};

}  // namespace

// 11 of the program's 29 sounds are longer than the second within which a
// sound must begin to play; once it plays, that limit is over: the sound
// plays to its end, and the next one is heard.
TEST_F(SoundModuleOnTheServer, ASoundLongerThanASecondPlaysToItsEndAndTheNextIsHeard) {
  if (QStandardPaths::findExecutable("pactl").isEmpty())
    GTEST_SKIP() << "no pactl here to ask the sound server (Debian package pulseaudio-utils)";
  QProcess kind;
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-lang", {}));
  const QByteArray zeile = kindprozess::ZeileLesen(kind).value_or("(nothing)");
  const QMap<QByteArray, QByteArray> w = Felder(zeile);
  ASSERT_TRUE(w.contains("sync")) << "the child said: " << zeile.toStdString();
  const int laenge = w["length"].toInt();
  ASSERT_GT(laenge, 1200) << "the sound is no longer than 1.2 s";
  EXPECT_EQ(w["began"].toStdString(), "playing");
  EXPECT_EQ(w["then"].toStdString(), "playing") << "at " << w["at-ms"].toStdString() << " ms";
  EXPECT_NE(w["server"].toStdString(), "has-it-not")
      << "the sound server no longer played it at " << w["at-ms"].toStdString() << " ms";
  EXPECT_NE(w["server"].toStdString(), "pactl-failed");
  EXPECT_EQ(w["end"].toStdString(), "ended") << "at " << w["end-ms"].toStdString() << " ms";
  EXPECT_GE(w["end-ms"].toInt(), laenge) << "it ended before its length";
  EXPECT_EQ(w["sync"].toStdString(), "played") << "the next sound";
  EXPECT_GE(w["sync-ms"].toInt(), laenge) << "a synchronous sound held the program less than its length";
  EXPECT_LE(w["sync-ms"].toInt(), 2 * (laenge + kSchutz)) << "a synchronous sound held the program too long";
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "ended");
  EXPECT_TRUE(kind.waitForFinished(30000));
}

namespace {

// A listener that asks for the state it is told of, then waits for the
// program's thread to ask too (as one that hands the news to the
// program's thread and waits for it to be taken); where that never comes,
// it gives up after the limit.
const bool kZuhoerer = kindprozess::Registrieren("klang-zuhoerer", [](const QStringList&) -> int {
  platform::SoundDevice* geraet = platform::soundDevice();
  if (!geraet) {
    kindprozess::Melden(tonserver::Gehoert());
    return 1;
  }
  std::mutex mutex;
  std::condition_variable cv;
  bool gerufen = false, gelesen = false, gewartet = false;
  State gesehen = State::Waiting;
  geraet->setListener([&] {
    const State zustand = geraet->state();
    std::unique_lock<std::mutex> lock(mutex);
    if (gerufen) return;
    gerufen = true;
    gesehen = zustand;
    cv.notify_all();
    gewartet = cv.wait_for(lock, std::chrono::seconds(10), [&] { return gelesen; });
  });
  geraet->start(QDir::temp().filePath(QStringLiteral("no-such-sound.wav")));
  {
    std::unique_lock<std::mutex> lock(mutex);
    if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return gerufen; })) {
      kindprozess::Melden("the listener was not called");
      return 1;
    }
  }
  const State zustand = geraet->state();
  {
    const std::lock_guard<std::mutex> lock(mutex);
    gelesen = true;
  }
  cv.notify_all();
  geraet->setListener({});  // waits for the listener's call
  kindprozess::Melden("listener " + Name(gesehen) + ", program " + Name(zustand) +
                      (gewartet ? ", while the listener waited" : ", after the listener gave up"));
  kindprozess::Melden(geraet->end(5000) ? "ended" : "not ended within the limit");
  return 0;
});

}  // namespace

TEST(SoundModule, TheListenerMayAskForTheStateAndWaitForTheProgramsThread) {
  QProcess kind;
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-zuhoerer", {}));
  const std::string erwartet = "listener failed, program failed, while the listener waited";
  const std::string zeile = kindprozess::ZeileLesen(kind).value_or("(nothing: the child hangs)").toStdString();
  EXPECT_EQ(zeile, erwartet);
  if (zeile != erwartet) {  // its module's thread may hang
    kind.kill();
    kind.waitForFinished(10000);
    return;
  }
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "ended");
  EXPECT_TRUE(kind.waitForFinished(30000));
}

namespace {

// From here on every new eventfd of the process fails as where no file
// descriptor is left; everything else goes on. Gives why not where it
// could not.
QByteArray OhneEventfd() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) return "no seccomp filter";
  int r = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EMFILE), SCMP_SYS(eventfd2), 0);
  if (r == 0) r = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EMFILE), SCMP_SYS(eventfd), 0);
  if (r == 0) r = seccomp_load(filter);
  seccomp_release(filter);
  if (r != 0) return "the seccomp filter cannot be loaded: " + QByteArray(strerror(-r));
  const int probe = ::eventfd(0, EFD_CLOEXEC);
  if (probe >= 0) {
    ::close(probe);
    return "an eventfd is still made";
  }
  return {};
}

// With the audio module loaded and no eventfd to be had for its thread:
// plays the long sound synchronously twice, and tells how long each held
// the program and whether it was heard.
const bool kOhneEventfd = kindprozess::Registrieren("klang-ohne-eventfd", [](const QStringList&) -> int {
  if (!platform::soundDevice()) {
    kindprozess::Melden(tonserver::Gehoert());
    return 1;
  }
  const QByteArray warumNicht = OhneEventfd();
  if (!warumNicht.isEmpty()) {
    kindprozess::Melden(warumNicht);
    return 1;
  }
  QList<std::pair<QByteArray, QByteArray>> felder{{"length", QByteArray::number(platform::waveDurationMs(Lang()))}};
  for (const char* welcher : {"first", "second"}) {
    QElapsedTimer uhr;
    uhr.start();
    platform::sndPlaySound(Lang(), platform::SND_SYNC);
    felder.append({QByteArray(welcher) + "-ms", QByteArray::number(uhr.elapsed())});
    felder.append({QByteArray(welcher), tonserver::Gehoert() == "played" ? "played" : "not-played"});
  }
  kindprozess::Melden(Zeile(felder));
  kindprozess::Melden(platform::endSoundEffects() ? "ended" : "not ended within the limit");
  return 0;
});

}  // namespace

// Where the module cannot set up the thread it plays on (no file
// descriptor left for its eventfd), every sound fails at once: a
// synchronous sound does not hold the program for its length and the
// guard.
TEST(SoundModule, WhereItCannotSetUpEverySoundFailsAtOnce) {
  QProcess kind;
  ASSERT_TRUE(kindprozess::Starten(kind, "klang-ohne-eventfd", {}));
  const QByteArray zeile = kindprozess::ZeileLesen(kind).value_or("(nothing)");
  const QMap<QByteArray, QByteArray> w = Felder(zeile);
  ASSERT_TRUE(w.contains("second")) << "the child said: " << zeile.toStdString();
  const int laenge = w["length"].toInt();
  for (const char* welcher : {"first", "second"}) {
    SCOPED_TRACE(welcher);
    EXPECT_EQ(w[welcher].toStdString(), "not-played");
    EXPECT_LT(w[QByteArray(welcher) + "-ms"].toInt(), laenge) << "the sound held the program";
  }
  EXPECT_EQ(kindprozess::ZeileLesen(kind).value_or("(nothing)").toStdString(), "ended");
  EXPECT_TRUE(kind.waitForFinished(30000));
}
