/*
 * Pins how a slider's range and value interact, whichever is set last and even when the value
 * field is written past the setter.
 */
#include <gtest/gtest.h>

#include "core/ComponentType.h"
#include "core/TypeOf.h"
#include "ui/Slider.h"

namespace vigil {
namespace {

TEST(Slider, TheValueAlwaysReadsInsideTheRange) {
  struct Case {
    float min, max, set, value, normalized;
  };
  // At 5 in -10..10 the normalized value is (5 + 10) / 20 = 0.75; an empty range such as 3..3 must
  // give 0.
  const Case cases[] = {
      {0, 1, 0.25f, 0.25f, 0.25f}, {0, 1, 2, 1, 1},        {0, 1, -1, 0, 0},
      {-10, 10, 5, 5, 0.75f},      {-10, 10, -30, -10, 0}, {3, 3, 7, 3, 0},
  };
  for (const Case& c : cases) {
    Slider s;
    s.setRange(c.min, c.max);
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    EXPECT_FLOAT_EQ(s.normalizedValue(), c.normalized) << c.min << ".." << c.max;
  }

  Slider narrowed;
  narrowed.setValue(0.8f);
  narrowed.setRange(0, 0.5f);
  EXPECT_FLOAT_EQ(narrowed.value(), 0.5f);
  narrowed.setRange(0, 1);
  EXPECT_FLOAT_EQ(narrowed.value(), 0.5f) << "the clamped value stays clamped";

  // A scene file writes the field directly; it still reads inside the range.
  Slider loaded;
  *static_cast<float*>(
      typeOf<Slider>().findField("value")->address(static_cast<Component*>(&loaded))) = 9;
  // No range is set on this slider, so the 1 is the default maximum.
  EXPECT_FLOAT_EQ(loaded.value(), 1);
}

}  // namespace
}  // namespace vigil
