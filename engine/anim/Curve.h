#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vigil {

// Keyframes of one value over a clip's time, in increasing time order.
template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }

  // The value at time t: held before the first key and after the last, and blended inside a
  // segment by mix(segment, a, b, fraction), segment being the index of a. The curve must not
  // be empty.
  template <class Mix>
  T sample(float t, const Mix& mix) const {
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Key& k) { return time < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    return mix(static_cast<size_t>(next - 1 - keys_.begin()), a.value, b.value,
               (t - a.time) / (b.time - a.time));
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace vigil
