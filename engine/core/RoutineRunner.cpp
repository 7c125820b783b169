#include "core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Component.h"
#include "core/FrameClock.h"
#include "core/Log.h"

namespace vigil {
namespace {

bool laterDue(const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::error("routine ended by an exception");
  }
}

RoutineRunner::~RoutineRunner() {
  for (auto* list : {&nextFrame_, &timed_, &realtime_}) {
    for (auto& w : *list) w.handle.destroy();
  }
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine, uint64_t frame, double time,
                                   double realTime) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  const Waiting w{handle, owner.id(), owner.routineEpoch_, nextId_++, 0, frame, 0};
  resume(w, frame, time, realTime);
  return {w.id};
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (handle.valid()) stopped_.insert(handle.id);
}

bool RoutineRunner::alive(const Waiting& w) {
  if (stopped_.erase(w.id) > 0) return false;
  const auto* owner = static_cast<const Component*>(Object::resolve(w.owner));
  return owner != nullptr && owner->routineEpoch_ == w.epoch;
}

void RoutineRunner::resume(Waiting w, uint64_t frame, double time, double realTime) {
  w.handle.resume();
  if (w.handle.done()) {
    w.handle.destroy();
    stopped_.erase(w.id);
    return;
  }
  park(w, frame, time, realTime);
}

void RoutineRunner::park(Waiting w, uint64_t frame, double time, double realTime) {
  const auto& promise = w.handle.promise();
  w.seq = nextSeq_++;
  w.frame = frame;
  switch (promise.wait) {
    case WaitKind::NextFrame:
      nextFrame_.push_back(w);
      return;
    case WaitKind::Seconds:
      w.due = time + promise.seconds;
      timed_.push_back(w);
      std::push_heap(timed_.begin(), timed_.end(), laterDue<Waiting, Waiting>);
      return;
    case WaitKind::RealtimeSeconds:
      w.due = realTime + promise.seconds;
      realtime_.push_back(w);
      std::push_heap(realtime_.begin(), realtime_.end(), laterDue<Waiting, Waiting>);
      return;
  }
}

void RoutineRunner::popDue(std::vector<Waiting>& heap, uint64_t frame, double now,
                           std::vector<Waiting>& out) {
  // A wait of zero seconds still lasts until the next frame; such entries are held back and
  // pushed again so they do not block the ones behind them.
  std::vector<Waiting> heldBack;
  while (!heap.empty() && heap.front().due <= now + FrameClock::tolerance) {
    std::pop_heap(heap.begin(), heap.end(), laterDue<Waiting, Waiting>);
    Waiting w = heap.back();
    heap.pop_back();
    (w.frame < frame ? out : heldBack).push_back(w);
  }
  for (auto& w : heldBack) {
    heap.push_back(w);
    std::push_heap(heap.begin(), heap.end(), laterDue<Waiting, Waiting>);
  }
}

void RoutineRunner::run(uint64_t frame, double time, double realTime) {
  due_.clear();
  const auto split = std::find_if(nextFrame_.begin(), nextFrame_.end(),
                                  [frame](const Waiting& w) { return w.frame >= frame; });
  due_.insert(due_.end(), nextFrame_.begin(), split);
  nextFrame_.erase(nextFrame_.begin(), split);
  const size_t fromFrames = due_.size();
  popDue(timed_, frame, time, due_);
  popDue(realtime_, frame, realTime, due_);
  if (due_.size() > fromFrames) {
    std::sort(due_.begin(), due_.end(),
              [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; });
  }
  // Resuming may start or park routines, which only appends to the waiting lists.
  std::vector<Waiting> batch;
  batch.swap(due_);
  for (const Waiting& w : batch) {
    if (alive(w)) {
      resume(w, frame, time, realTime);
    } else {
      w.handle.destroy();
    }
  }
  batch.clear();
  due_.swap(batch);
}

}  // namespace vigil
