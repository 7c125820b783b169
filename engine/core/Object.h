#pragma once

#include "core/ObjectId.h"
#include "core/ObjectTable.h"

namespace vigil {

// Base of game objects and components: registers itself in the object table so weak references
// (Ref<T>) and the engine's queues can tell a live object from a destroyed one.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  static Object* resolve(ObjectId id) { return ObjectTable::global().resolve(id); }

 private:
  ObjectId id_;
};

}  // namespace vigil
