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
  if (++s.generation == 0) s.generation = 1;  // 0 marks "no object"
  return {slot, s.generation};
}

void ObjectTable::remove(ObjectId id) {
  if (resolve(id) == nullptr) return;
  Slot& s = slots_[id.slot];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.slot);
}

ObjectTable& ObjectTable::global() {
  static ObjectTable table;
  return table;
}

Object::Object() : id_(ObjectTable::global().add(this)) {}

Object::~Object() {
  ObjectTable::global().remove(id_);
}

Object* Object::resolve(ObjectId id) {
  return ObjectTable::global().resolve(id);
}

}  // namespace vigil
