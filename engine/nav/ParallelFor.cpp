/*
 * Threads draw indices from one atomic counter until it passes count, and the caller drains
 * alongside the helpers.
 */
#include "nav/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vigil {

void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  // The caller counts as one thread: 8 threads and 3 items start 2 helpers.
  const size_t helpers = std::min<size_t>(std::max(threads, 1u) - 1, count > 0 ? count - 1 : 0);
  // Declared last, so its destructor joins the helpers before the counter they use goes.
  std::vector<std::jthread> pool;
  pool.reserve(helpers);
  for (size_t t = 0; t < helpers; ++t) pool.emplace_back(drain);
  drain();
}

}  // namespace vigil
