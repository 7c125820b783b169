#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vigil {

// Memory for routine frames: size classes of 64 bytes carved from large blocks and recycled
// through free lists. Frames started together sit together, which keeps resuming thousands of
// routines cache friendly, and starting one costs no trip to malloc. Main thread only.
class FramePool {
 public:
  static void* allocate(size_t size);
  static void release(void* frame, size_t size);

 private:
  static constexpr size_t kGrain = 64;
  static constexpr size_t kClasses = 16;  // frames up to 1 KiB; bigger ones use the heap
  static constexpr size_t kBlock = 64 * 1024;

  // Blocks start on a cache line, so a frame of up to 64 bytes sits in one line.
  struct alignas(kGrain) Line {
    std::byte bytes[kGrain];
  };
  struct FreeNode {
    FreeNode* next;
  };
  struct State {
    FreeNode* free[kClasses] = {};
    std::vector<std::unique_ptr<Line[]>> blocks;
    std::byte* cursor = nullptr;
    size_t left = 0;
  };
  static State& state();
};

}  // namespace vigil
