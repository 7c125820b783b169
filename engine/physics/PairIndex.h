#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vigil {

// An open-addressing map from a collider pair's two slots (as one number) to the pair's place
// in a list; cleared and filled again every step, so it never shrinks or removes.
class PairIndex {
 public:
  static constexpr uint32_t None = 0xFFFFFFFFu;

  // Empties the map, sized for at most `count` keys.
  void reset(size_t count);
  // The place stored for the key; stores `place` first when there is none.
  uint32_t findOrAdd(uint64_t key, uint32_t place);
  uint32_t find(uint64_t key) const;

 private:
  size_t slotOf(uint64_t key) const;

  static constexpr uint64_t Empty = ~uint64_t{0};  // no pair has both slots at the maximum
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> places_;
  size_t mask_ = 0;
};

}  // namespace vigil
