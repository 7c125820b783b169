#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

namespace vigil {

// 64-bit FNV-1a over bytes fed in pieces: quick, and any flipped bit changes the result, which is
// all a cache needs to tell its own files from damaged or stale ones.
class Fnv1a {
 public:
  void add(std::span<const unsigned char> bytes) {
    for (unsigned char b : bytes) {
      hash_ ^= b;
      hash_ *= 1099511628211ull;
    }
  }
  template <class T>
  void addValue(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    add({reinterpret_cast<const unsigned char*>(&value), sizeof(T)});
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace vigil
