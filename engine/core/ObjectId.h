#pragma once

#include <cstdint>
#include <functional>

namespace vigil {

// A stable name for a live object or component: a slot and the slot's generation when the
// object took it. Ids never dangle; once the object is gone its id resolves to nothing.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool valid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
  friend auto operator<=>(ObjectId, ObjectId) = default;
};

}  // namespace vigil

template <>
struct std::hash<vigil::ObjectId> {
  size_t operator()(vigil::ObjectId id) const noexcept {
    return std::hash<uint64_t>{}((uint64_t{id.generation} << 32) | id.slot);
  }
};
