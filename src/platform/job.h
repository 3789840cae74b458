#pragma once
// Jobs that let the pending events run (a print drawing its cards, windows
// closing after a question, a notice or question box closing, a sound
// playing). While a job runs, paints, timers and the audio server's
// messages go on, but the user's mouse and key input waits: it is kept and
// handled as usual once the job has ended, so no click runs a command in
// the middle of a job. A modal box that opens during the job takes its own
// input, and so does the window a job names as its own. Jobs nest: input
// that an inner job kept is looked at again when it ends, by the job
// around it.

#include <functional>

class QWidget;

namespace platform {

class Job {
 public:
  // ownWindow: a window whose input is handled during the job (it and its
  // child widgets); nullptr for none.
  explicit Job(QWidget* ownWindow = nullptr);
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Whether a job runs now.
  static bool running();
  // Runs `action` now when no job runs, else from the event loop once the
  // last job has ended: for what comes in by other ways than input, such
  // as the window system's request to close a window.
  static void afterJobs(std::function<void()> action);

 private:
  bool active_;
};

// Lets the pending events run once, within a job.
void doEvents(QWidget* ownWindow = nullptr);

}  // namespace platform
