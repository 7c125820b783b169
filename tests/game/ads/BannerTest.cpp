/*
 * Checks the banners of the second SDK, which the service creates as views and the ad screen holds
 * as slots. The tests call the service's show and hide methods, then look at its view pointers,
 * the log and the slots that belong to that SDK. Apart from the first test they begin with
 * startReady(), since these banners cannot be made until the SDK has started.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsFixture.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// The second SDK's banner views on screen.
std::vector<sdk::AdScreen::Slot> secondSdkSlots(sdk::AdScreen& screen) {
  auto slots = screen.slots();
  // Filters a copy, leaving the screen's own slots alone. The mediation SDK places banners on the
  // same screen, and they would upset the counts.
  std::erase_if(slots, [](const auto& s) { return s.sdk != "adnetwork"; });
  return slots;
}

TEST_F(AdsFixture, SecondSdkBannersWaitForItsStart) {
  start();
  service->ShowBanner();
  service->ShowRectBanner();
  // No time is stepped after start(), so the 0.3 s start latency is still running and both calls
  // are refused.
  EXPECT_EQ(t.log().count("Mobile Ads Initialization Failed"), 2);
  EXPECT_TRUE(secondSdkSlots(screen()).empty());
}

TEST_F(AdsFixture, EachShowBannerMakesNewViewsAndHideBannerEndsOnlyTheFirstBanner) {
  startReady();
  service->twoBanner = true;
  service->HideBanner();  // nothing to hide yet
  service->ShowBanner();
  const auto first = service->bannerView;
  service->ShowBanner();
  EXPECT_NE(service->bannerView, first);
  EXPECT_EQ(t.log().count("Banner Ad 1 Req"), 2);
  EXPECT_EQ(t.log().count("Banner Ad 2 Req"), 2);
  // Longer than the 0.2 s load latency, so the views of both calls are filled by now.
  t.stepSeconds(0.3);
  auto slots = secondSdkSlots(screen());
  // Two calls with two banners each: the second call adds views and leaves those of the first in
  // place.
  ASSERT_EQ(slots.size(), 4u);
  const auto atTop =
      std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.rect.min.y == 0; });
  EXPECT_EQ(atTop, 2);  // banner 1 sits at the top, banner 2 at the bottom
  EXPECT_TRUE(std::all_of(slots.begin(), slots.end(), [](const auto& s) {
    return s.filled && s.rect.size() == Vec2{320, 50} * sdk::AdScreen::unitsPerDp;
  }));

  service->HideBanner();
  EXPECT_EQ(service->bannerView, nullptr);
  // Hiding takes away one slot of the four, although two first banners had been made.
  EXPECT_EQ(secondSdkSlots(screen()).size(), 3u);
  EXPECT_NE(service->bannerView2, nullptr);
}

TEST_F(AdsFixture, TheRectangleExistsOnceUntilHidden) {
  startReady();
  service->width = 250;
  service->height = 200;
  service->ShowRectBanner();
  const auto rect = service->rectBannerView;
  service->ShowRectBanner();
  // A second call while the rectangle exists keeps the same view, unlike ShowBanner, which makes a
  // new one.
  EXPECT_EQ(service->rectBannerView, rect);
  auto slots = secondSdkSlots(screen());
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].rect.size(), (Vec2{250, 200} * sdk::AdScreen::unitsPerDp));
  EXPECT_TRUE(slots[0].visible);
  service->HideRectBanner();
  EXPECT_EQ(service->rectBannerView, nullptr);
  EXPECT_TRUE(secondSdkSlots(screen()).empty());
}

TEST_F(AdsFixture, TheLeftBannerFollowsTheSharedFlag) {
  startReady();
  // With no banner made yet, the call still has to clear the flag.
  service->HideBannerLeft();
  EXPECT_FALSE(GameConstants::showBanner);
  service->ShowBanner();
  service->HideBannerLeft();
  // Hiding here keeps the slot and just makes it invisible, so ShowBannerLeft can bring the same
  // one back.
  EXPECT_FALSE(secondSdkSlots(screen())[0].visible);
  service->ShowBannerLeft();
  EXPECT_TRUE(GameConstants::showBanner);
  EXPECT_TRUE(secondSdkSlots(screen())[0].visible);
}

}  // namespace
}  // namespace vigil::test
