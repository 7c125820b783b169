/*
 * Runs timed steps on the thread that calls poll and passes their notifications to one worker. The
 * two take turns through released_: poll sets it and waits, and run empties the outbox, then
 * clears it.
 */
#include "sdkkit/Courier.h"

#include <algorithm>

#include "core/FrameClock.h"

namespace vigil::sdk {

// worker_ is declared last, so the mutex, condition and flags that run uses exist before the
// thread starts.
Courier::Courier() : worker_([this] { run(); }) {}

Courier::~Courier() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void Courier::at(double due, Step step) {
  timed_.push_back({due, nextOrder_++, std::move(step)});
}

void Courier::deliver(Step notification) {
  const std::lock_guard lock(mutex_);
  outbox_.push_back(std::move(notification));
}

void Courier::poll(double now) {
  std::vector<Timed> due;
  const auto split = std::stable_partition(timed_.begin(), timed_.end(), [now](const Timed& t) {
    return t.due > now + FrameClock::tolerance;
  });
  // Due steps leave timed_ before any runs, because a step may call at and grow that vector.
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timed_.end()));
  timed_.erase(split, timed_.end());
  std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Timed& t : due) t.step();

  std::unique_lock lock(mutex_);
  if (outbox_.empty()) return;
  released_ = true;
  wake_.notify_all();
  wake_.wait(lock, [this] { return !released_; });
}

void Courier::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || released_; });
    if (stopping_) return;
    // A notification may hand over further ones; they go out in the same delivery.
    while (!outbox_.empty()) {
      std::vector<Step> batch;
      batch.swap(outbox_);
      // Unlocked while notifications run, since they may call deliver, which takes the same mutex.
      lock.unlock();
      for (Step& n : batch) n();
      lock.lock();
    }
    released_ = false;
    wake_.notify_all();
  }
}

}  // namespace vigil::sdk
