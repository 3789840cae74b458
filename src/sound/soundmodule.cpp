// The audio module (tumbolin-sound.so in the program folder): plays the
// program's wave files through the desktop's sound server (PulseAudio, or
// PipeWire in its place), loaded only when the first sound is played. It
// needs nothing of the program but platform/sounddevice.h.
//
// Why libpulse's own asynchronous interface, on a thread of the module's:
// every library above it waits for the sound server in the thread that
// calls it. Qt Multimedia (QMediaDevices, QSoundEffect) connects and opens
// each stream waiting without a limit of its own: on a server that does
// not answer it waits 30 s at a time, tries again every 3 s for as long as
// the program runs and prints a line each time, and a stream opened while
// the server was stopped leaves its thread waiting for good, also after
// the server has come back; a thread of its own would not end, and Qt's
// teardown at the exit waits for it. libcanberra, made for event sounds,
// waits in its open and its play until the server has answered or libpulse
// has given up (30 s), and marks every sound as an event (media.role), by
// which PipeWire keeps one volume for all the desktop's event sounds
// instead of one for the program. Here nothing waits for the server: the
// thread runs libpulse's main loop, which only reacts to what comes in. On
// a working server the program's sounds reach it 2 to 8 ms after they are
// asked for, the first of a run with its connection included (Qt 5 to 50
// ms, 200 ms for the first; libcanberra 2 to 25 ms, 40 to 90 for the
// first).

#include "platform/sounddevice.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pulse/pulseaudio.h>
#include <sndfile.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

using State = platform::SoundDevice::State;
using Clock = std::chrono::steady_clock;

// How long after its start a sound may begin.
constexpr std::chrono::milliseconds kBeginWithin{1000};

struct Request {
  QByteArray file;
  quint64 id;
  Clock::time_point beginBy;
};

// What the program's thread and the module's thread share, each under the
// mutex. The program's thread asks by a request and a nudge through an
// eventfd, which never blocks; the module's thread answers with the state
// and the listener. The listener is called outside the state's mutex, so
// that it may ask for the state, and wait for a thread that asks.
class Shared {
 public:
  Shared() : nudge_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Shared() {
    if (nudge_ >= 0) close(nudge_);
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  int nudgeFd() const { return nudge_; }

  // The program's side. Where the module's thread could not set up (no
  // eventfd, no main loop) and has ended, nothing takes the sound: it fails
  // at once.
  void post(const QString& file) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (finished_) {
        state_ = State::Failed;
        return;
      }
      request_ = Request{QFile::encodeName(file), ++id_, Clock::now() + kBeginWithin};
      state_ = State::Waiting;
    }
    nudge();
  }
  void quit() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    nudge();
  }
  State state() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return state_;
  }
  // Waits for a call of the listener in progress.
  void setListener(std::function<void()> changed) {
    const std::lock_guard<std::mutex> lock(listenerMutex_);
    listener_ = std::move(changed);
  }
  bool waitFinished(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return finishedCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return finished_; });
  }

  // The module's side.
  std::optional<Request> take(bool& quit) {
    const std::lock_guard<std::mutex> lock(mutex_);
    quit = quit_;
    std::optional<Request> request;
    request.swap(request_);
    return request;
  }
  // Sets the state of sound `id`, when it is still the one started last.
  void report(quint64 id, State state) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (id != id_ || state == state_) return;
      state_ = state;
    }
    tell();
  }
  // The thread ends; a sound still in hand fails.
  void finish() {
    bool failed = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
      failed = state_ == State::Waiting || state_ == State::Playing;
      if (failed) state_ = State::Failed;
    }
    if (failed) tell();
    finishedCv_.notify_all();
  }

 private:
  void tell() {
    const std::lock_guard<std::mutex> lock(listenerMutex_);
    if (listener_) listener_();
  }
  void nudge() const {
    const uint64_t one = 1;
    if (nudge_ >= 0) static_cast<void>(::write(nudge_, &one, sizeof one));
  }

  mutable std::mutex mutex_;
  std::mutex listenerMutex_;  // held while the listener is called or replaced
  std::condition_variable finishedCv_;
  const int nudge_;
  std::optional<Request> request_;
  quint64 id_ = 0;
  State state_ = State::Failed;
  std::function<void()> listener_;  // under listenerMutex_
  bool quit_ = false;
  bool finished_ = false;
};

// The module's thread: one connection to the sound server, made when a
// sound asks for it and dropped when it fails, and one stream at a time.
class Player {
 public:
  explicit Player(Shared& shared) : shared_(shared) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void run() {
    loop_ = pa_mainloop_new();
    if (!loop_ || shared_.nudgeFd() < 0) {
      if (loop_) pa_mainloop_free(loop_);
      return;
    }
    api_ = pa_mainloop_get_api(loop_);
    nudged_ = api_->io_new(api_, shared_.nudgeFd(), PA_IO_EVENT_INPUT, &Player::onNudge, this);
    onNudge(api_, nudged_, shared_.nudgeFd(), PA_IO_EVENT_INPUT, this);  // a request made before the loop ran
    pa_mainloop_run(loop_, nullptr);
    stopDeadline();
    api_->io_free(nudged_);
    pa_mainloop_free(loop_);
  }

 private:
  static void onNudge(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
    uint64_t count = 0;
    static_cast<void>(::read(fd, &count, sizeof count));
    static_cast<Player*>(self)->takeRequest();
  }

  void takeRequest() {
    bool quit = false;
    std::optional<Request> request = shared_.take(quit);
    if (quit) {
      shutDown();
      return;
    }
    if (request) begin(*request);
  }

  void begin(const Request& request) {
    drop();
    active_ = false;
    id_ = request.id;
    if (!load(request.file) || Clock::now() >= request.beginBy) {
      shared_.report(id_, State::Failed);
      return;
    }
    active_ = true;
    if (unanswered_) {
      // While the server leaves the sounds unanswered, a sound goes at
      // once, so that it holds the program not even the second; where
      // nothing asks the server yet, its connection or stream finds out
      // whether the server answers again.
      if (!context_)
        connect();
      else if (pa_context_get_state(context_) == PA_CONTEXT_READY && awaiting_ == 0)
        open();
      return fail();
    }
    startDeadline(request.beginBy);
    if (!context_)
      connect();
    else if (pa_context_get_state(context_) == PA_CONTEXT_READY)
      open();
  }

  // Reads the wave file as 16-bit samples.
  bool load(const QByteArray& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.constData(), SFM_READ, &info);
    if (!sf) return false;
    spec_ = {PA_SAMPLE_S16NE, uint32_t(info.samplerate), uint8_t(info.channels)};
    const bool usable =
        info.channels > 0 && info.channels <= int(PA_CHANNELS_MAX) && info.frames > 0 && pa_sample_spec_valid(&spec_);
    if (usable) {
      samples_.resize(size_t(info.frames) * size_t(info.channels));
      const sf_count_t frames = sf_readf_short(sf, samples_.data(), info.frames);
      samples_.resize(size_t(std::max<sf_count_t>(frames, 0)) * size_t(info.channels));
    }
    sf_close(sf);
    name_ = QFileInfo(QFile::decodeName(file)).fileName().toUtf8();
    written_ = 0;
    return usable && !samples_.empty();
  }

  // The connection, by the program's id and name whatever the user's
  // environment holds: libpulse adds the user's properties (PULSE_PROP,
  // PULSE_PROP_<key>) beside them, lets PULSE_PROP_OVERRIDE replace them,
  // and drops a variable whole that it cannot read (a byte that is no
  // UTF-8).
  void connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, platform::kSoundServerId);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, platform::kSoundServerName);
    context_ = pa_context_new_with_proplist(api_, nullptr, properties);
    pa_proplist_free(properties);
    if (!context_) return fail();
    pa_context_set_state_callback(context_, &Player::onContextState, this);
    // Where it fails at once, onContextState() has let it go already.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 && context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_unref(context_);
      context_ = nullptr;
      fail();
    }
  }

  static void onContextState(pa_context* c, void* self) {
    auto* p = static_cast<Player*>(self);
    if (c != p->context_) return;
    const pa_context_state_t state = pa_context_get_state(c);
    if (state == PA_CONTEXT_READY) {
      p->unanswered_ = false;
      if (p->active_ && !p->stream_) p->open();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
      // Its streams fail with it; the next sound connects anew.
      pa_context_set_state_callback(c, nullptr, nullptr);
      pa_context_unref(c);
      p->context_ = nullptr;
      if (p->active_ && !p->stream_) p->fail();
    }
  }

  void open() {
    stream_ = pa_stream_new(context_, name_.constData(), &spec_, nullptr);
    if (!stream_) return fail();
    pa_stream_set_state_callback(stream_, &Player::onStreamState, this);
    pa_stream_set_write_callback(stream_, &Player::onWrite, this);
    if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) fail();
  }

  static void onStreamState(pa_stream* s, void* self) {
    auto* p = static_cast<Player*>(self);
    if (s != p->stream_) return;
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_READY) {
      // The server has it and plays what it is given from now on.
      p->unanswered_ = false;
      p->stopDeadline();
      p->shared_.report(p->id_, State::Playing);
    } else if (!PA_STREAM_IS_GOOD(state)) {
      p->fail();
    }
  }

  static void onWrite(pa_stream* s, size_t bytes, void* self) {
    auto* p = static_cast<Player*>(self);
    if (s != p->stream_) return;
    const auto* data = reinterpret_cast<const char*>(p->samples_.data());
    const size_t total = p->samples_.size() * sizeof(int16_t);
    const size_t n = std::min(bytes, total - p->written_);
    if (n > 0 && pa_stream_write(s, data + p->written_, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return p->fail();
    p->written_ += n;
    if (p->written_ < total || p->drain_) return;
    // All of it is with the server: it plays it to the end (a sound shorter
    // than the server's buffer begins here) and then tells.
    pa_stream_set_write_callback(s, nullptr, nullptr);
    p->drain_ = pa_stream_drain(s, &Player::onDrained, p);
    if (!p->drain_) p->fail();
  }

  static void onDrained(pa_stream* s, int success, void* self) {
    auto* p = static_cast<Player*>(self);
    if (s != p->stream_ || !p->active_) return;
    pa_operation_unref(p->drain_);  // done
    p->drain_ = nullptr;
    if (!success) return p->fail();
    p->shared_.report(p->id_, State::Ended);
    p->active_ = false;
    p->drop();
  }

  void startDeadline(Clock::time_point beginBy) {
    stopDeadline();
    const auto within = std::chrono::duration_cast<std::chrono::microseconds>(beginBy - Clock::now());
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(std::max<int64_t>(within.count(), 0)));
    deadline_ = api_->time_new(api_, &when, &Player::onDeadline, this);
  }
  void stopDeadline() {
    if (deadline_) api_->time_free(deadline_);
    deadline_ = nullptr;
  }
  static void onDeadline(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
    auto* p = static_cast<Player*>(self);
    p->stopDeadline();
    if (!p->active_) return;
    p->unanswered_ = true;
    p->fail();
  }

  // The sound in hand does not play, or no more.
  void fail() {
    if (active_) shared_.report(id_, State::Failed);
    active_ = false;
    drop();
  }

  // Lets go of the stream in hand. One that the server has not yet made is
  // closed once it has: a server that answers late, after libpulse has
  // given up (30 s), keeps it until the connection ends, silent.
  void drop() {
    stopDeadline();
    if (drain_) {
      pa_operation_cancel(drain_);
      pa_operation_unref(drain_);
      drain_ = nullptr;
    }
    if (!stream_) return;
    pa_stream* s = stream_;
    stream_ = nullptr;
    pa_stream_set_write_callback(s, nullptr, nullptr);
    if (pa_stream_get_state(s) == PA_STREAM_CREATING) {
      ++awaiting_;
      pa_stream_set_state_callback(s, &Player::onAnswered, this);
    } else {
      pa_stream_set_state_callback(s, &Player::onClosing, nullptr);
      onClosing(s, nullptr);
    }
  }
  // The server's answer to a stream let go before it was made.
  static void onAnswered(pa_stream* s, void* self) {
    auto* p = static_cast<Player*>(self);
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_CREATING) return;
    --p->awaiting_;
    if (state == PA_STREAM_READY) p->unanswered_ = false;  // it answers again; libpulse's giving up is no answer
    pa_stream_set_state_callback(s, &Player::onClosing, nullptr);
    onClosing(s, nullptr);
  }
  static void onClosing(pa_stream* s, void*) {
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_READY) {
      pa_stream_disconnect(s);  // ends as TERMINATED, back here
    } else if (state != PA_STREAM_CREATING) {
      pa_stream_set_state_callback(s, nullptr, nullptr);
      pa_stream_unref(s);
    }
  }

  void shutDown() {
    fail();
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);  // its streams end with it
      pa_context_unref(context_);
      context_ = nullptr;
    }
    pa_mainloop_quit(loop_, 0);
  }

  Shared& shared_;
  pa_mainloop* loop_ = nullptr;
  pa_mainloop_api* api_ = nullptr;
  pa_io_event* nudged_ = nullptr;
  pa_time_event* deadline_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_operation* drain_ = nullptr;
  // Whether the server has left a sound unanswered since it last
  // answered, and the streams let go that it has yet to answer.
  bool unanswered_ = false;
  int awaiting_ = 0;
  // The sound in hand.
  quint64 id_ = 0;
  bool active_ = false;
  pa_sample_spec spec_{};
  std::vector<int16_t> samples_;
  QByteArray name_;
  size_t written_ = 0;
};

}  // namespace

class TumbolinSound : public QObject, public platform::SoundDevice {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TUMBOLIN_SOUND_IID)
  Q_INTERFACES(platform::SoundDevice)

 public:
  ~TumbolinSound() override {
    setListener({});
    end(500);
  }

  void start(const QString& file) override {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!shared_) {
      shared_ = std::make_shared<Shared>();
      shared_->setListener(listener_);
      thread_ = std::thread([shared = shared_] {
        {
          Player player(*shared);
          player.run();
        }
        shared->finish();
      });
    }
    shared_->post(file);
  }

  State state() const override {
    const std::lock_guard<std::mutex> lock(mutex_);
    return shared_ ? shared_->state() : State::Failed;
  }

  // Neither this nor end() waits under the mutex: the listener, called
  // meanwhile, may ask for the state.
  void setListener(std::function<void()> changed) override {
    std::shared_ptr<Shared> shared;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      listener_ = changed;
      shared = shared_;
    }
    if (shared) shared->setListener(std::move(changed));
  }

  bool end(int ms) override {
    std::shared_ptr<Shared> shared;
    std::thread thread;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      shared.swap(shared_);
      thread.swap(thread_);
    }
    if (!shared) return true;
    shared->quit();
    const bool ended = shared->waitFinished(ms);
    // A thread caught in a call that does not return (a name lookup, a
    // sound server started for the user) keeps what it uses and is left
    // to the end of the process.
    if (ended)
      thread.join();
    else
      thread.detach();
    shared->setListener({});
    return ended;
  }

 private:
  mutable std::mutex mutex_;  // over shared_, thread_ and listener_
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::function<void()> listener_;
};

#include "soundmodule.moc"
