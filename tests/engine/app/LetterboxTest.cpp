#include <gtest/gtest.h>

#include "app/Letterbox.h"

namespace vigil {
namespace {

// Windows of usual shapes are used whole; odd ones keep the picture landscape, centred, with
// bars on two sides.
TEST(Letterbox, KeepsThePictureLandscapeAndCentred) {
  struct Case {
    int width, height;
    ViewRect view;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},      // 16:9
      {1024, 768, {0, 0, 1024, 768}},      // 4:3, the narrowest kept whole
      {3440, 1440, {0, 0, 3440, 1440}},    // an ultra-wide monitor
      {720, 1280, {0, 370, 720, 540}},     // portrait: bars above and below
      {800, 800, {0, 100, 800, 600}},      // square
      {3840, 1080, {624, 0, 2592, 1080}},  // 32:9, wider than 2.4:1: bars at the sides
      {0, 0, {0, 0, 1, 1}},                // a window being made has no size yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const ViewRect v = Letterbox::fit(c.width, c.height);
    EXPECT_EQ(v, c.view);
  }
}

}  // namespace
}  // namespace vigil
