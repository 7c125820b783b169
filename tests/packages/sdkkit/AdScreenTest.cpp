/*
 * Tests the simulated ad screen alone: where slots land, what presses do, when rewards are earned
 * and when an ad may close. Time is passed to advance() as an absolute value, and an ad counts
 * from the moment it was opened. Callbacks write into a small record, which shows both how often
 * they ran and what they were told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdkkit/AdScreen.h"

namespace vigil::sdk {
namespace {

TEST(AdScreen, PlacesSlotsByAnchorInReferenceUnits) {
  struct Case {
    Vec2 anchor;
    Rect expected;
  };
  // With a negative time the simulated viewer never closes an ad by itself, so only the test does.
  AdScreen screen(-1);
  const float w = 320 * AdScreen::unitsPerDp;
  const float h = 50 * AdScreen::unitsPerDp;
  // The anchor names the same relative point in the slot and on the screen. For (1, 0.5) the slot
  // touches the right edge and is centred vertically.
  for (const Case& c : {Case{{0.5f, 0}, {{(1920 - w) / 2, 0}, {(1920 + w) / 2, h}}},
                        Case{{0, 1}, {{0, 1080 - h}, {w, 1080}}},
                        Case{{1, 0.5f}, {{1920 - w, (1080 - h) / 2}, {1920, (1080 + h) / 2}}}}) {
    const int slot = screen.place("sdk", "banner", {320, 50}, c.anchor);
    const auto slots = screen.slots();
    EXPECT_EQ(slots.back().rect, c.expected) << c.anchor.x << "," << c.anchor.y;
    EXPECT_FALSE(slots.back().visible);
    screen.remove(slot);
  }
  EXPECT_TRUE(screen.slots().empty());
}

// Each entry in closed tells whether the reward had been earned when the ad closed.
struct Recorded {
  int earned = 0;
  int clicked = 0;
  std::vector<bool> closed;
};

// The callbacks keep a reference to the record, so it must outlive the ad. A negative rewardAfter
// makes an ad without a reward.
AdScreen::FullScreenAd adFor(Recorded& r, double rewardAfter) {
  AdScreen::FullScreenAd ad;
  ad.sdk = "sdk";
  ad.format = "rewarded";
  ad.rewardAfter = rewardAfter;
  ad.onEarned = [&r] { ++r.earned; };
  ad.onClicked = [&r] { ++r.clicked; };
  ad.onClosed = [&r](bool earned) { r.closed.push_back(earned); };
  return ad;
}

TEST(AdScreen, PressesOnTheAdClickAndOnTheCloseButtonClose) {
  AdScreen screen(-1);
  Recorded r;
  ASSERT_TRUE(screen.open(adFor(r, 5)));
  EXPECT_TRUE(screen.press({960, 540}));
  EXPECT_EQ(r.clicked, 1);
  EXPECT_TRUE(screen.overlayOpen());
  EXPECT_TRUE(screen.press(AdScreen::closeButtonRect().center()));
  EXPECT_FALSE(screen.overlayOpen());
  EXPECT_EQ(r.closed, std::vector<bool>{false});
  // With no ad open the press is not taken, and the return value says so.
  EXPECT_FALSE(screen.press({960, 540}));
}

TEST(AdScreen, TheRewardIsEarnedByWatchingAndTheCountdownShowsIt) {
  AdScreen screen(-1);
  screen.advance(10);
  Recorded r;
  ASSERT_TRUE(screen.open(adFor(r, 5)));
  // Opened at 10, the ad has run for 2 of its 5 seconds, which leaves 3.
  screen.advance(12);
  ASSERT_TRUE(screen.overlay()->rewardSecondsLeft);
  EXPECT_FLOAT_EQ(*screen.overlay()->rewardSecondsLeft, 3);
  EXPECT_EQ(r.earned, 0);
  screen.advance(15);
  // Moving on past the due time must not earn the reward a second time.
  screen.advance(16);
  EXPECT_EQ(r.earned, 1);
  EXPECT_FLOAT_EQ(*screen.overlay()->rewardSecondsLeft, 0);
  screen.close();
  EXPECT_EQ(r.closed, std::vector<bool>{true});
}

TEST(AdScreen, TheViewerClosesAfterItsTimeAndOneAdShowsAtATime) {
  AdScreen screen(6);
  Recorded first, second;
  ASSERT_TRUE(screen.open(adFor(first, -1)));
  // The second ad is refused while the first is open, and accepted once the viewer has closed that
  // one at 6.
  EXPECT_FALSE(screen.open(adFor(second, -1)));
  EXPECT_FALSE(screen.overlay()->rewardSecondsLeft);
  screen.advance(5.9);
  EXPECT_TRUE(screen.overlayOpen());
  screen.advance(6);
  EXPECT_FALSE(screen.overlayOpen());
  EXPECT_EQ(first.closed, std::vector<bool>{false});
  EXPECT_TRUE(screen.open(adFor(second, -1)));
}

AdScreen::FullScreenAd closableAfter(Recorded& r, double delay) {
  AdScreen::FullScreenAd ad = adFor(r, -1);
  ad.closeButtonDelay = delay;
  return ad;
}

TEST(AdScreen, TheCloseButtonTakesPressesOnlyOnceTheAdAllows) {
  AdScreen screen(-1);
  screen.advance(10);
  Recorded r;
  ASSERT_TRUE(screen.open(closableAfter(r, 3)));
  screen.advance(11.5);
  EXPECT_FLOAT_EQ(screen.overlay()->closeSecondsLeft, 1.5f);
  // The early press is still taken, so it does not fall through, but it neither closes the ad nor
  // counts as a click.
  EXPECT_TRUE(screen.press(AdScreen::closeButtonRect().center()));
  EXPECT_TRUE(screen.overlayOpen());
  EXPECT_EQ(r.clicked, 0) << "the button's place is no part of the ad";
  screen.advance(13);
  EXPECT_FLOAT_EQ(screen.overlay()->closeSecondsLeft, 0);
  EXPECT_TRUE(screen.press(AdScreen::closeButtonRect().center()));
  EXPECT_FALSE(screen.overlayOpen());

  // The viewer, who would close after 1 s, presses as soon as the ad lets it.
  AdScreen watched(1);
  ASSERT_TRUE(watched.open(closableAfter(r, 3)));
  watched.advance(2.9);
  EXPECT_TRUE(watched.overlayOpen());
  watched.advance(3);
  EXPECT_FALSE(watched.overlayOpen());
  // Both ads share this record: one entry from the press, one from the viewer.
  EXPECT_EQ(r.closed, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace vigil::sdk
