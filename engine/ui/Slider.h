#pragma once

#include "core/Component.h"

namespace vigil {

class ClassBuilder;

// A bar showing a value between a minimum and a maximum (a loading bar, a volume level). The
// value always reads inside the range, whatever was set.
class Slider : public Component {
 public:
  static void reflect(ClassBuilder& c);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setRange(float min, float max);
  float value() const;
  void setValue(float value);
  // Where the value lies in the range, 0 to 1.
  float normalizedValue() const;

 private:
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace vigil
