/*
 * Keeps a value inside a range by clamping it both when set and when read.
 */
#include "ui/Slider.h"

#include "core/ClassBuilder.h"
#include "math/Mathf.h"

namespace vigil {

void Slider::reflect(ClassBuilder& c) {
  c.field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("value", &Slider::value_);
}

void Slider::setRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  // Stores the clamped value for good: 0.8 cut to 0.5 stays 0.5 if the range widens again.
  value_ = value();
}

float Slider::value() const {
  return Mathf::clamp(value_, minValue_, maxValue_);
}

void Slider::setValue(float value) {
  value_ = Mathf::clamp(value, minValue_, maxValue_);
}

float Slider::normalizedValue() const {
  return Mathf::inverseLerp(minValue_, maxValue_, value());
}

}  // namespace vigil
