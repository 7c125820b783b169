#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace vigil {

// Reads plain values from a byte buffer of unknown origin, refusing to run past its end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  template <class T>
  bool read(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (remaining() < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  // The next `count` bytes, or an empty span (and nothing consumed) when fewer are left.
  std::span<const unsigned char> take(size_t count) {
    if (remaining() < count) return {};
    const auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }
  size_t remaining() const { return bytes_.size() - at_; }

 private:
  std::span<const unsigned char> bytes_;
  size_t at_ = 0;
};

template <class T>
void appendBytes(std::vector<unsigned char>& out, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* first = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), first, first + sizeof(T));
}

}  // namespace vigil
