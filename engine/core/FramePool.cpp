/*
 * Rounds a request up to whole 64-byte grains and serves it from that class's free list, or else
 * from the front of the current block.
 */
#include "core/FramePool.h"

#include <new>

namespace vigil {

FramePool::State& FramePool::state() {
  static State s;
  return s;
}

void* FramePool::allocate(size_t size) {
  // 100 bytes give (100 + 63) / 64 = 2, so the frame takes 128 bytes and recycles through free[1].
  const size_t cls = (size + kGrain - 1) / kGrain;
  if (cls == 0 || cls > kClasses) return ::operator new(size);
  State& s = state();
  if (FreeNode* node = s.free[cls - 1]) {
    s.free[cls - 1] = node->next;
    return node;
  }
  const size_t bytes = cls * kGrain;
  if (s.left < bytes) {
    s.blocks.push_back(std::make_unique<Line[]>(kBlock / kGrain));
    s.cursor = s.blocks.back()[0].bytes;
    s.left = kBlock;
  }
  void* frame = s.cursor;
  s.cursor += bytes;
  s.left -= bytes;
  return frame;
}

// The size must equal the one given to allocate: it alone picks the free list or the heap.
void FramePool::release(void* frame, size_t size) {
  const size_t cls = (size + kGrain - 1) / kGrain;
  if (cls == 0 || cls > kClasses) {
    ::operator delete(frame);
    return;
  }
  State& s = state();
  auto* node = static_cast<FreeNode*>(frame);
  node->next = s.free[cls - 1];
  s.free[cls - 1] = node;
}

}  // namespace vigil
