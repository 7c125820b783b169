#include "physics/PairIndex.h"

#include <algorithm>
#include <bit>

namespace vigil {

void PairIndex::reset(size_t count) {
  // At most half full, so probes stay short.
  const size_t capacity = std::bit_ceil(std::max<size_t>(2 * count, 16));
  keys_.assign(capacity, Empty);
  places_.resize(capacity);
  mask_ = capacity - 1;
}

size_t PairIndex::slotOf(uint64_t key) const {
  // Fibonacci hashing: the high bits of the product are well mixed.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
}

uint32_t PairIndex::findOrAdd(uint64_t key, uint32_t place) {
  for (size_t i = slotOf(key);; i = (i + 1) & mask_) {
    if (keys_[i] == key) return places_[i];
    if (keys_[i] == Empty) {
      keys_[i] = key;
      places_[i] = place;
      return place;
    }
  }
}

uint32_t PairIndex::find(uint64_t key) const {
  if (keys_.empty()) return None;
  for (size_t i = slotOf(key);; i = (i + 1) & mask_) {
    if (keys_[i] == key) return places_[i];
    if (keys_[i] == Empty) return None;
  }
}

}  // namespace vigil
