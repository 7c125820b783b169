#include "core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <string>

#include "core/Component.h"
#include "core/FrameClock.h"
#include "core/Log.h"
#include "core/ObjectTable.h"

namespace vigil {
namespace {

template <class T>
bool laterDue(const T& a, const T& b) {
  return a.due != b.due ? a.due > b.due : a.parked.seq > b.parked.seq;
}

constexpr size_t afterAll = std::numeric_limits<size_t>::max();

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
  for (const Waiting& w : carried_) w.handle.destroy();
  for (const Parked& p : nextFrame_) p.routine.handle.destroy();
  for (auto* heap : {&timed_, &realtime_}) {
    for (const Timed& t : *heap) t.parked.routine.handle.destroy();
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
  if (advance(h, id, frame, time, realTime)) nextFrame_.push_back(place({h, id}, frame));
  return {id};
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (handle.valid()) stopped_.insert(handle.id);
}

RoutineRunner::Parked RoutineRunner::place(Waiting w, uint64_t frame) {
  if (lastParkFrame_ != frame) {
    lastParkFrame_ = frame;
    firstSeqOfLastFrame_ = nextSeq_;
  }
  return {w, nextSeq_++, runs_, running_ ? carriedSoFar_ : afterAll};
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
  const auto& p = h.promise();
  if (p.wait == WaitKind::NextFrame) [[likely]] {
    return true;
  }
  // Its place in line is taken after the resume: routines it started began waiting first.
  const bool scaled = p.wait == WaitKind::Seconds;
  auto& heap = scaled ? timed_ : realtime_;
  heap.push_back(
      {(scaled ? time : realTime) + static_cast<double>(p.seconds), place({h, id}, frame)});
  std::push_heap(heap.begin(), heap.end(), laterDue<Timed>);
  return false;
}

void RoutineRunner::applyStops() {
  auto mark = [this](Waiting& w) {
    if (stopped_.contains(w.id)) w.id = 0;
  };
  for (Waiting& w : carried_) mark(w);
  for (Parked& p : nextFrame_) mark(p.routine);
  for (auto* heap : {&timed_, &realtime_}) {
    for (Timed& t : *heap) mark(t.parked.routine);
  }
  stopped_.clear();
}

void RoutineRunner::popDue(std::vector<Timed>& heap, uint64_t frame, double now) {
  // A wait of zero seconds still lasts until the next frame; such entries are held back and
  // pushed again so they do not block the ones behind them.
  heldBack_.clear();
  while (!heap.empty() && heap.front().due <= now + FrameClock::tolerance) {
    std::pop_heap(heap.begin(), heap.end(), laterDue<Timed>);
    const Timed t = heap.back();
    heap.pop_back();
    if (parkedDuring(t.parked.seq, frame)) {
      heldBack_.push_back(t);
    } else {
      joining_.push_back(t.parked);
    }
  }
  for (const Timed& t : heldBack_) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), laterDue<Timed>);
  }
}

void RoutineRunner::takeDue(uint64_t frame, double time, double realTime) {
  joining_.clear();
  // Routines that began waiting during this frame sit at the end of the list and stay.
  auto split = nextFrame_.end();
  while (split != nextFrame_.begin() && parkedDuring(std::prev(split)->seq, frame)) --split;
  joining_.assign(nextFrame_.begin(), split);
  nextFrame_.erase(nextFrame_.begin(), split);
  popDue(timed_, frame, time);
  popDue(realtime_, frame, realTime);
  if (joining_.empty()) {
    batch_.swap(carried_);
    return;
  }
  std::sort(joining_.begin(), joining_.end(),
            [](const Parked& a, const Parked& b) { return a.seq < b.seq; });
  // The carried routines all parked during the last run, one after another.
  batch_.clear();
  size_t next = 0;
  for (const Parked& p : joining_) {
    const size_t at = p.run < runs_ ? 0 : std::min(p.before, carried_.size());
    for (; next < at; ++next) batch_.push_back(carried_[next]);
    batch_.push_back(p.routine);
  }
  batch_.insert(batch_.end(), carried_.begin() + static_cast<std::ptrdiff_t>(next), carried_.end());
  carried_.clear();
}

void RoutineRunner::run(uint64_t frame, double time, double realTime) {
  if (!stopped_.empty()) applyStops();
  takeDue(frame, time, realTime);
  ++runs_;
  running_ = true;
  // Resuming may start or park routines, which only appends to the other lists; the batch's
  // routines that wait for the next frame again are written back over its part already run.
  Waiting* const batch = batch_.data();
  const size_t count = batch_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const Waiting w = batch[i];
    if (!alive(w)) {
      w.handle.destroy();
      continue;
    }
    carriedSoFar_ = kept;
    if (advance(w.handle, w.id, frame, time, realTime)) batch[kept++] = w;
  }
  running_ = false;
  batch_.resize(kept);
  carried_.swap(batch_);
}

}  // namespace vigil
