#include "core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "core/Component.h"
#include "core/FrameClock.h"
#include "core/Log.h"

namespace vigil {
namespace {

bool laterDue(Routine::Handle a, Routine::Handle b) {
  const auto& pa = a.promise();
  const auto& pb = b.promise();
  return pa.due != pb.due ? pa.due > pb.due : pa.seq > pb.seq;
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
    for (Handle h : *list) h.destroy();
  }
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine, uint64_t frame, double time,
                                   double realTime) {
  const Handle h = routine.release();
  if (!h) return {};
  auto& p = h.promise();
  p.id = nextId_++;
  p.owner = owner.id();
  p.epoch = ObjectTable::global().epoch(owner.id());
  p.checkedAt = ObjectTable::global().changes();
  const RoutineHandle handle{p.id};
  resume(h, frame, time, realTime);
  return handle;
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (handle.valid()) stopped_.insert(handle.id);
}

bool RoutineRunner::alive(Handle h) {
  auto& p = h.promise();
  if (!stopped_.empty() && stopped_.erase(p.id) > 0) return false;
  const ObjectTable& table = ObjectTable::global();
  if (p.checkedAt == table.changes()) return true;
  // A dead owner reads epoch 0, which no routine was started with.
  if (table.epoch(p.owner) != p.epoch) return false;
  p.checkedAt = table.changes();
  return true;
}

void RoutineRunner::resume(Handle h, uint64_t frame, double time, double realTime) {
  h.resume();
  if (h.done()) {
    if (!stopped_.empty()) stopped_.erase(h.promise().id);
    h.destroy();
    return;
  }
  park(h, frame, time, realTime);
}

void RoutineRunner::park(Handle h, uint64_t frame, double time, double realTime) {
  auto& p = h.promise();
  p.seq = nextSeq_++;
  p.frame = frame;
  switch (p.wait) {
    case WaitKind::NextFrame:
      nextFrame_.push_back(h);
      return;
    case WaitKind::Seconds:
      p.due = time + p.seconds;
      timed_.push_back(h);
      std::push_heap(timed_.begin(), timed_.end(), laterDue);
      return;
    case WaitKind::RealtimeSeconds:
      p.due = realTime + p.seconds;
      realtime_.push_back(h);
      std::push_heap(realtime_.begin(), realtime_.end(), laterDue);
      return;
  }
}

void RoutineRunner::popDue(std::vector<Handle>& heap, uint64_t frame, double now,
                           std::vector<Handle>& out) {
  // A wait of zero seconds still lasts until the next frame; such entries are held back and
  // pushed again so they do not block the ones behind them.
  std::vector<Handle> heldBack;
  while (!heap.empty() && heap.front().promise().due <= now + FrameClock::tolerance) {
    std::pop_heap(heap.begin(), heap.end(), laterDue);
    const Handle h = heap.back();
    heap.pop_back();
    (h.promise().frame < frame ? out : heldBack).push_back(h);
  }
  for (Handle h : heldBack) {
    heap.push_back(h);
    std::push_heap(heap.begin(), heap.end(), laterDue);
  }
}

void RoutineRunner::run(uint64_t frame, double time, double realTime) {
  // Two buffers trade places every frame so neither reallocates once warm.
  std::vector<Handle> batch;
  batch.swap(spare_);
  batch.clear();
  // Routines that began waiting during this frame sit at the end of the list and stay.
  auto split = nextFrame_.end();
  while (split != nextFrame_.begin() && std::prev(split)->promise().frame >= frame) --split;
  if (split == nextFrame_.end()) {
    batch.swap(nextFrame_);
  } else {
    batch.assign(nextFrame_.begin(), split);
    nextFrame_.erase(nextFrame_.begin(), split);
  }
  const size_t fromFrames = batch.size();
  popDue(timed_, frame, time, batch);
  popDue(realtime_, frame, realTime, batch);
  if (batch.size() > fromFrames) {
    std::sort(batch.begin(), batch.end(),
              [](Handle a, Handle b) { return a.promise().seq < b.promise().seq; });
  }
  // Resuming may start or park routines, which only appends to the waiting lists.
  for (Handle h : batch) {
    if (alive(h)) {
      resume(h, frame, time, realTime);
    } else {
      h.destroy();
    }
  }
  spare_.swap(batch);
}

}  // namespace vigil
