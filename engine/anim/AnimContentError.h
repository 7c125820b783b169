#pragma once

#include <stdexcept>

namespace vigil {

// Thrown inside the animation content readers with the whole message ("FILE: ENTRY: problem")
// and caught where a file's reading starts; it never leaves the readers.
class AnimContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vigil
