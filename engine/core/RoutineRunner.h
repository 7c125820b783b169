#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/ObjectId.h"
#include "core/Routine.h"

namespace vigil {

class Component;

// Resumes routines whose waits are over. Each routine belongs to a component; it dies when the
// component is gone or its object went inactive after the routine started (the component's
// routine epoch moved on).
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
  // which they started waiting.
  void run(uint64_t frame, double time, double realTime);
  size_t waitingCount() const { return nextFrame_.size() + timed_.size() + realtime_.size(); }

 private:
  struct Waiting {
    Routine::Handle handle;
    ObjectId owner;
    uint32_t epoch;
    uint64_t id;
    uint64_t seq;
    uint64_t frame;  // frame in which it suspended
    double due;
  };

  void resume(Waiting w, uint64_t frame, double time, double realTime);
  void park(Waiting w, uint64_t frame, double time, double realTime);
  bool alive(const Waiting& w);
  static void popDue(std::vector<Waiting>& heap, uint64_t frame, double now,
                     std::vector<Waiting>& out);

  std::vector<Waiting> nextFrame_;
  std::vector<Waiting> timed_;     // min-heap on due
  std::vector<Waiting> realtime_;  // min-heap on due
  std::vector<Waiting> due_;       // scratch for run()
  std::unordered_set<uint64_t> stopped_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
};

}  // namespace vigil
