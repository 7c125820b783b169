#pragma once

#include <memory>
#include <utility>

namespace vigil {

// A runtime object a component owns while it is in the world (a Bullet body, a vehicle rig).
// Components are copied when a tree is instantiated; a copy must build its own runtime object,
// so copying an Unshared gives an empty one.
template <class T>
class Unshared {
 public:
  Unshared() = default;
  Unshared(const Unshared&) {}
  Unshared& operator=(const Unshared&) = delete;
  ~Unshared() = default;

  T* get() const { return ptr_.get(); }
  T* operator->() const { return ptr_.get(); }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  void reset(std::unique_ptr<T> ptr = nullptr) { ptr_ = std::move(ptr); }

 private:
  std::unique_ptr<T> ptr_;
};

}  // namespace vigil
