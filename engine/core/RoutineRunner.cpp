#include "core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "core/Component.h"
#include "core/FrameClock.h"
#include "core/Log.h"
#include "core/ObjectTable.h"

namespace vigil {
namespace {

template <class T>
bool laterDue(const T& a, const T& b) {
  return a.due != b.due ? a.due > b.due : a.routine.seq > b.routine.seq;
}

template <class T>
bool earlierSeq(const T& a, const T& b) {
  return a.seq < b.seq;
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
  for (auto* list : {&carried_, &nextFrame_}) {
    for (const Waiting& w : *list) w.handle.destroy();
  }
  for (auto* heap : {&timed_, &realtime_}) {
    for (const Timed& t : *heap) t.routine.handle.destroy();
  }
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine, uint64_t frame, double time,
                                   double realTime) {
  const Handle h = routine.release();
  if (!h) return {};
  auto& p = h.promise();
  const ObjectTable& table = ObjectTable::global();
  p.ownerSlot = owner.id().slot;
  p.epoch = table.epoch(owner.id());
  p.checkedAt = table.changes();
  const uint64_t id = nextId_++;
  if (advance(h, id, frame, time, realTime)) nextFrame_.push_back({h, id, nextSeq(frame)});
  return {id};
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (handle.valid()) stopped_.insert(handle.id);
}

inline bool RoutineRunner::alive(const Waiting& w) {
  if (w.id == 0) return false;
  if (!stopped_.empty() && stopped_.erase(w.id) > 0) return false;
  auto& p = w.handle.promise();
  const ObjectTable& table = ObjectTable::global();
  if (p.checkedAt == table.changes()) return true;
  // A dead owner's slot has moved on to another epoch, which no routine of it started with.
  if (table.slotEpoch(p.ownerSlot) != p.epoch) return false;
  p.checkedAt = table.changes();
  return true;
}

inline bool RoutineRunner::advance(Handle h, uint64_t id, uint64_t frame, double time,
                                   double realTime) {
  h.resume();
  if (h.done()) {
    h.destroy();
    return false;
  }
  if (h.promise().wait == WaitKind::NextFrame) [[likely]] {
    return true;
  }
  // Its place in line is taken after the resume: routines it started began waiting first.
  parkTimed({h, id, nextSeq(frame)}, time, realTime);
  return false;
}

void RoutineRunner::parkTimed(const Waiting& w, double time, double realTime) {
  const auto& p = w.handle.promise();
  const bool scaled = p.wait == WaitKind::Seconds;
  auto& heap = scaled ? timed_ : realtime_;
  heap.push_back({(scaled ? time : realTime) + static_cast<double>(p.seconds), w});
  std::push_heap(heap.begin(), heap.end(), laterDue<Timed>);
}

void RoutineRunner::applyStops() {
  auto mark = [this](Waiting& w) {
    if (stopped_.contains(w.id)) w.id = 0;
  };
  for (auto* list : {&carried_, &nextFrame_}) {
    for (Waiting& w : *list) mark(w);
  }
  for (auto* heap : {&timed_, &realtime_}) {
    for (Timed& t : *heap) mark(t.routine);
  }
  stopped_.clear();
}

void RoutineRunner::popDue(std::vector<Timed>& heap, uint64_t frame, double now,
                           std::vector<Waiting>& out) {
  // A wait of zero seconds still lasts until the next frame; such entries are held back and
  // pushed again so they do not block the ones behind them.
  heldBack_.clear();
  while (!heap.empty() && heap.front().due <= now + FrameClock::tolerance) {
    std::pop_heap(heap.begin(), heap.end(), laterDue<Timed>);
    const Timed t = heap.back();
    heap.pop_back();
    if (parkedDuring(t.routine.seq, frame)) {
      heldBack_.push_back(t);
    } else {
      out.push_back(t.routine);
    }
  }
  for (const Timed& t : heldBack_) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), laterDue<Timed>);
  }
}

void RoutineRunner::takeDue(uint64_t frame, double time, double realTime,
                            std::vector<Waiting>& batch) {
  batch.swap(carried_);
  // Routines that began waiting during this frame sit at the end of the list and stay.
  auto split = nextFrame_.end();
  while (split != nextFrame_.begin() && parkedDuring(std::prev(split)->seq, frame)) --split;
  if (split != nextFrame_.begin()) {
    merged_.clear();
    std::merge(batch.begin(), batch.end(), nextFrame_.begin(), split, std::back_inserter(merged_),
               earlierSeq<Waiting>);
    batch.swap(merged_);
    nextFrame_.erase(nextFrame_.begin(), split);
  }
  const size_t fromFrames = batch.size();
  popDue(timed_, frame, time, batch);
  popDue(realtime_, frame, realTime, batch);
  if (batch.size() > fromFrames) std::sort(batch.begin(), batch.end(), earlierSeq<Waiting>);
}

void RoutineRunner::run(uint64_t frame, double time, double realTime) {
  if (!stopped_.empty()) applyStops();
  std::vector<Waiting> batch;
  takeDue(frame, time, realTime, batch);
  // Resuming may start or park routines, which only appends to the other lists; the batch's
  // routines that wait for the next frame again are written back over its part already run.
  noteFrame(frame);
  size_t kept = 0;
  for (const Waiting& w : batch) {
    const Handle h = w.handle;
    const uint64_t id = w.id;
    if (!alive(w)) {
      h.destroy();
      continue;
    }
    if (advance(h, id, frame, time, realTime)) {
      // Field by field: a whole-struct copy is built on the stack and stalls on the store.
      Waiting& slot = batch[kept++];
      slot.handle = h;
      slot.id = id;
      slot.seq = nextSeq_++;  // the frame is noted
    }
  }
  batch.resize(kept);
  carried_.swap(batch);
}

}  // namespace vigil
