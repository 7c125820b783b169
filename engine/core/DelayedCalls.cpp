/*
 * Holds delayed calls in a heap with the earliest on top and runs those that are due. Targets are
 * kept as ids and resolved at the last moment, so a call whose component is gone is dropped.
 */
#include "core/DelayedCalls.h"

#include <algorithm>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/FrameClock.h"

namespace vigil {
namespace {

struct Later {
  template <class C>
  bool operator()(const C& a, const C& b) const {
    // Reversed, because the standard heap puts the largest element on top.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
};

}  // namespace

void DelayedCalls::schedule(ObjectId component, const Method& method, double due) {
  heap_.push_back({due, nextSeq_++, component, &method, false});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void DelayedCalls::run(double now) {
  // Calls added during this run are numbered from limit up, so a method that reschedules itself
  // with no delay cannot loop here forever.
  const uint64_t limit = nextSeq_;
  while (!heap_.empty() && heap_.front().due <= now + FrameClock::tolerance &&
         heap_.front().seq < limit) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    // Copied out, since the method may schedule more and move the vector's storage.
    const Call call = heap_.back();
    heap_.pop_back();
    if (call.cancelled) continue;
    if (auto* target = static_cast<Component*>(Object::resolve(call.component))) {
      call.method->call(*target, {});
    }
  }
}

void DelayedCalls::cancel(ObjectId component) {
  // Marked and not erased, which keeps the heap order intact; run discards them when they come up.
  for (auto& c : heap_) c.cancelled |= c.component == component;
}

void DelayedCalls::cancel(ObjectId component, std::string_view method) {
  for (auto& c : heap_) c.cancelled |= c.component == component && c.method->name == method;
}

bool DelayedCalls::pending(ObjectId component, std::string_view method) const {
  return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) {
    return !c.cancelled && c.component == component && c.method->name == method;
  });
}

}  // namespace vigil
