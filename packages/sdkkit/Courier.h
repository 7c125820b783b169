#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vigil::sdk {

// The timing and delivery of one stand-in SDK. Its work is scheduled on the engine's real-time
// clock and done on the main thread when `poll` finds it due, so a run (and a test) stepped
// with a fixed delta plays out the same every time. What that work reports to the app is
// handed to a worker thread, as real SDKs report from theirs; `poll` waits until the worker
// has delivered all of it, so each report arrives in the frame its time came.
class Courier {
 public:
  using Step = std::function<void()>;

  Courier();
  ~Courier();
  Courier(const Courier&) = delete;
  Courier& operator=(const Courier&) = delete;

  // Main thread: runs `step` at the first poll at or after `due`.
  void at(double due, Step step);
  // Any thread: `notification` runs on the worker thread.
  void deliver(Step notification);
  // Main thread, once per frame: runs the steps that are due, in order of due time, then of
  // scheduling, and waits until the worker has delivered what they handed over. Steps
  // scheduled meanwhile wait for the next poll.
  void poll(double now);

 private:
  struct Timed {
    double due;
    uint64_t order;
    Step step;
  };

  void run();

  std::vector<Timed> timed_;  // main thread only
  uint64_t nextOrder_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Step> outbox_;
  bool released_ = false;  // the worker may deliver; it clears this when the outbox is empty
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace vigil::sdk
