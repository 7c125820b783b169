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

  // A counter kept beside each slot, which queued work compares with the value it saw when
  // queued: bumping it drops that work without a search. It also moves on when the slot's
  // object goes and carries on when the slot is reused, so work that kept only the slot and
  // the epoch can tell it is stale. Routines use it. Zero for an id that is no longer live.
  uint32_t epoch(ObjectId id) const { return resolve(id) ? slots_[id.slot].epoch : 0; }
  // The epoch of a slot that was handed out once (slots are never given back).
  uint32_t slotEpoch(uint32_t slot) const { return slots_[slot].epoch; }
  void bumpEpoch(ObjectId id) {
    if (!resolve(id)) return;
    nextEpoch(slots_[id.slot]);
    ++changes_;
  }
  // Moves on whenever an object goes or an epoch is bumped: while it stands still, everything
  // that was live is still live.
  uint64_t changes() const { return changes_; }

  static ObjectTable& global() { return instance_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
    uint32_t epoch = 1;
  };
  static void nextEpoch(Slot& s) {
    if (++s.epoch == 0) s.epoch = 1;  // 0 is what a dead id reads
  }
  static ObjectTable instance_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint64_t changes_ = 0;
};

}  // namespace vigil
