#pragma once

#include <cstddef>
#include <functional>

namespace vigil {

// Calls work(i) for every i below count on up to `threads` threads (the caller's included), each
// taking the next index as it comes free, so uneven pieces of work still keep every thread busy.
// Returns when all calls have finished.
void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work);

}  // namespace vigil
