#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace vigil {
namespace {

TEST(FramePacer, VerticalSyncWinsOverTheTargetAndIsKeptWhenTheDriverWillNot) {
  struct Case {
    int target, sync;
    bool swapWaits;
    int displayHz;
    double interval;
  };
  const Case cases[] = {
      {60, 1, true, 60, 0},            // the swap waits for the display
      {30, 1, false, 60, 1.0 / 60},    // the driver does not: the pacer does
      {-1, 2, false, 120, 2.0 / 120},  // every other refresh
      {-1, 1, false, 0, 1.0 / 60},     // a display that does not say its rate
      {30, 0, false, 60, 1.0 / 30},    // no sync: the target
      {-1, 0, true, 60, 0},            // neither: as fast as it goes
      {0, 0, false, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " " << c.sync << " " << c.swapWaits);
    EXPECT_DOUBLE_EQ(FramePacer::interval(c.target, c.sync, c.swapWaits, c.displayHz), c.interval);
  }
}

}  // namespace
}  // namespace vigil
