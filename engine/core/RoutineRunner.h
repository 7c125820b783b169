#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/Routine.h"

namespace vigil {

class Component;

// Resumes routines whose waits are over. Each routine belongs to a component; it dies when the
// component is gone or its object went inactive after the routine started (the epoch of the
// component's slot in the object table moved on).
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
  size_t waitingCount() const {
    return carried_.size() + nextFrame_.size() + timed_.size() + realtime_.size();
  }

 private:
  using Handle = Routine::Handle;
  // A routine in line. The lists hold what only the runner needs, so that a coroutine frame
  // holds little more than what resuming it touches anyway.
  struct Waiting {
    Handle handle;
    uint64_t id;  // 0 once asked to stop
  };
  // A routine waiting anywhere but in the carried list, with its place in line: after every
  // routine so parked with a lower `seq`, and after the first `before` routines the run
  // numbered `run` (the last one begun when it parked) carried on.
  struct Parked {
    Waiting routine;
    uint64_t seq;
    uint64_t run;
    size_t before;
  };
  struct Timed {
    double due;
    Parked parked;
  };

  // Resumes the routine up to its next wait and files a timed wait. True when it waits for the
  // next frame, which the caller files.
  bool advance(Handle h, uint64_t id, uint64_t frame, double time, double realTime);
  Parked place(Waiting w, uint64_t frame);
  // Whether the routine may go on; looks its owner up only when something died since the
  // last look.
  bool alive(const Waiting& w);
  bool parkedDuring(uint64_t seq, uint64_t frame) const {
    return lastParkFrame_ == frame && seq >= firstSeqOfLastFrame_;
  }
  // Marks the waiting routines asked to stop and forgets the other requests, which named
  // routines that had already ended.
  void applyStops();
  // Fills batch_ with the routines due this frame, in the order in which they began waiting.
  void takeDue(uint64_t frame, double time, double realTime);
  void popDue(std::vector<Timed>& heap, uint64_t frame, double now);

  // The routines the last run resumed that went on waiting for the next frame, in that order:
  // the run writes them back over its own batch, which becomes this list, so a frame of them
  // copies nothing and numbers nothing.
  std::vector<Waiting> carried_;
  std::vector<Waiting> batch_;
  // Routines that began waiting for the next frame anywhere else: when started, also by a
  // routine during the run.
  std::vector<Parked> nextFrame_;
  std::vector<Timed> timed_;     // min-heap on due time
  std::vector<Timed> realtime_;  // min-heap on due time
  std::vector<Parked> joining_;  // the other routines due in a run
  std::vector<Timed> heldBack_;
  std::unordered_set<uint64_t> stopped_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
  uint64_t lastParkFrame_ = 0;
  uint64_t firstSeqOfLastFrame_ = 0;
  uint64_t runs_ = 0;
  bool running_ = false;
  size_t carriedSoFar_ = 0;  // during a run, how many of its routines it has carried on
};

}  // namespace vigil
