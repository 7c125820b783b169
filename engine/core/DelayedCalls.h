#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ObjectId.h"

namespace vigil {

struct Method;

// Methods called by name after a delay in scaled game time. The name is resolved when the call
// is scheduled, so running a call costs a heap pop and one indirect call.
class DelayedCalls {
 public:
  void schedule(ObjectId component, const Method& method, double due);
  // Runs every call due by `now` in order of due time, then of scheduling. Calls scheduled while
  // running wait for the next run even when already due.
  void run(double now);
  void cancel(ObjectId component);
  void cancel(ObjectId component, std::string_view method);
  bool pending(ObjectId component, std::string_view method) const;
  size_t size() const { return heap_.size(); }

 private:
  struct Call {
    double due;
    uint64_t seq;
    ObjectId component;
    const Method* method;
    bool cancelled;
  };
  std::vector<Call> heap_;
  uint64_t nextSeq_ = 0;
};

}  // namespace vigil
