#pragma once

#include <cstdint>
#include <vector>

#include "core/ObjectId.h"

namespace vigil {

class Object;

// Slot map from ids to live objects: O(1) to add, remove and resolve, and a removed slot's
// generation moves on so its old ids stay dead when the slot is reused.
class ObjectTable {
 public:
  ObjectId add(Object* object);
  void remove(ObjectId id);
  Object* resolve(ObjectId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }
  size_t liveCount() const { return slots_.size() - free_.size(); }

  static ObjectTable& global();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace vigil
