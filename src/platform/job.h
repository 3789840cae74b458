#pragma once
// Jobs that let the pending events run (a print drawing its cards, windows
// closing after a question, a notice or question box closing, a sound
// playing). While a job runs, paints, timers, the audio server's messages
// and the window system's other events go on; the user's input (mouse,
// keys, wheel, a request to close a window) stays in the window system's
// queue. It arrives after the job as any input does: a modal box open then
// blocks the windows behind it, keys go to the widget focused then. A
// modal box that a job opens runs its own event loop and takes its input
// there, as always.

namespace platform {

class Job {
 public:
  Job();
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Whether a job runs now.
  static bool running();
};

// Lets the pending events run once, within a job: everything but the
// user's input.
void doEvents();

}  // namespace platform
