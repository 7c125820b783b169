#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/Routine.h"

namespace vigil {

class Component;

// Resumes routines whose waits are over. Each routine belongs to a component; it dies when the
// component is gone or its object went inactive after the routine started (the component's
// epoch in the object table moved on).
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineHandle start(Component& owner, Routine routine, uint64_t frame, double time,
                      double realTime);
  void stop(RoutineHandle handle);
  // Resumes every routine due by now that did not suspend during this frame, in the order in
  // which they began waiting.
  void run(uint64_t frame, double time, double realTime);
  size_t waitingCount() const { return nextFrame_.size() + timed_.size() + realtime_.size(); }

 private:
  using Handle = Routine::Handle;

  void resume(Handle h, uint64_t frame, double time, double realTime);
  void park(Handle h, uint64_t frame, double time, double realTime);
  // Whether the routine may go on; looks its owner up only when something died since the
  // last look.
  bool alive(Handle h);
  static void popDue(std::vector<Handle>& heap, uint64_t frame, double now,
                     std::vector<Handle>& out);

  std::vector<Handle> nextFrame_;
  std::vector<Handle> spare_;
  std::vector<Handle> timed_;     // min-heap on due time
  std::vector<Handle> realtime_;  // min-heap on due time
  std::unordered_set<uint64_t> stopped_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
};

}  // namespace vigil
