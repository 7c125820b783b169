/*
 * Reuses the most recently freed slot first and advances its generation at both add and remove, so
 * an id matches only while its object lives.
 */
#include "core/ObjectTable.h"

#include "core/Object.h"

namespace vigil {

ObjectId ObjectTable::add(Object* object) {
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  Slot& s = slots_[slot];
  s.object = object;
  // A new slot's first object gets generation 1; removal makes it 2 and reuse 3.
  if (++s.generation == 0) s.generation = 1;  // 0 marks "no object"
  return {slot, s.generation};
}

void ObjectTable::remove(ObjectId id) {
  // Ignoring dead ids keeps a repeated remove from putting one slot in free_ twice.
  if (resolve(id) == nullptr) return;
  Slot& s = slots_[id.slot];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  nextEpoch(s);
  free_.push_back(id.slot);
  ++changes_;
}

constinit ObjectTable ObjectTable::instance_;

Object::Object() : id_(ObjectTable::global().add(this)) {}

Object::~Object() {
  ObjectTable::global().remove(id_);
}

}  // namespace vigil
