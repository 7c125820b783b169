#include <string>

#include "LevelFixture.h"
#include "ads/AdServices.h"
#include "ads/MediationSdk.h"

namespace vigil::test {
namespace {

using game::GameConstants;

class RewardedAd : public LevelFixture {
 protected:
  // Shows the offer's ad and steps until it has closed again and what it paid for is done
  // (the reward's word comes in the frame after the close, a scene load in the next).
  void watch(int offer) {
    gpm().ShowRewardedAd(offer);
    ASSERT_TRUE(game::AdServices::current().screen().overlayOpen());
    while (game::AdServices::current().screen().overlayOpen()) t.step();
    t.step(3);
  }
};

TEST_F(RewardedAd, DoubleCoinsPaysTheLevelsCoinsOnceMore) {
  startAdService();
  load(2, 3);
  gpm().LevelComplete();
  t.step();
  ASSERT_FLOAT_EQ(coins(), 3000);
  watch(2);
  EXPECT_FLOAT_EQ(coins(), 6000);
  EXPECT_EQ(text("Panels/Complete/Coins"), "6000 Coins!");
  EXPECT_FALSE(active("Panels/Complete/Offer"));
  EXPECT_TRUE(active("Panels/Complete/Doubled"));
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_EQ(adEvents().back(), "RewardedVideo:2xCoins@4");
  // A replay from here is of the level just completed.
  gpm().restartGame();
  t.step();
  EXPECT_EQ(GameConstants::activeLevel, 3);
}

TEST_F(RewardedAd, SkippingALostLevelStartsTheNextOne) {
  struct Case {
    int mode, level;
    int nextMode, nextLevel;
    const char* key;
    int unlocked;
  };
  startAdService();
  for (const Case& c : {
           Case{1, 4, 1, 5, GameConstants::unlockedLevels, 5},
           // Past the last car level lies the first bike level.
           Case{1, 9, 2, 1, GameConstants::unlockedLevels, 10},
           // The last bike level has nothing after it: it is played again.
           Case{2, 9, 2, 9, GameConstants::unlockedLevels1, 10},
       }) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    load(c.mode, c.level);
    GameConstants::isLevelFail = true;
    t.stepSeconds(1.5);
    ASSERT_TRUE(active("Panels/Fail"));
    watch(1);
    EXPECT_EQ(GameConstants::activeMode, c.nextMode);
    EXPECT_EQ(GameConstants::activeLevel, c.nextLevel);
    EXPECT_EQ(prefs().getInt(c.key), c.unlocked);
    EXPECT_FALSE(active("Panels/Fail"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(adEvents().back(),
              "RewardedVideo:SkipLevel@" + std::to_string(GameConstants::activeLevel));
  }
}

class NoRewardedAds : public RewardedAd {
 protected:
  sdk::SdkSettings adSettings() override {
    sdk::SdkSettings s = LevelFixture::adSettings();
    s.mediation.rewarded.fillRate = 0;
    return s;
  }
  void expectOnlyTheMessage() {
    load(1, 2);
    GameConstants::isLevelFail = true;
    t.stepSeconds(1.5);
    gpm().ShowRewardedAd(1);
    t.step();
    EXPECT_EQ(text("Panels/Confirm/RewardText"), "No Reward At the Moment or No Internet!");
    EXPECT_TRUE(active("Panels/Fail"));
    EXPECT_EQ(GameConstants::activeLevel, 2);
    EXPECT_FALSE(prefs().hasKey(GameConstants::unlockedLevels));
  }
};

TEST_F(NoRewardedAds, AnAdServiceWithoutAnAdLeavesTheGameAsItWas) {
  startAdService();
  ASSERT_FALSE(game::MediationSdk::instance()->isRewardedAvailable());
  expectOnlyTheMessage();
}

TEST_F(NoRewardedAds, ARunWithoutAnAdServiceLeavesTheGameAsItWas) {
  expectOnlyTheMessage();
}

TEST_F(RewardedAd, TheOfferTextFollowsThePendingReward) {
  load(1, 1);
  gpm().rewardTextOn();
  EXPECT_EQ(text("Panels/Confirm/RewardText"),
            "Are You Sure You Want to Watch Video Ad to Skip This Level?");
  GameConstants::activeReward = 2;
  gpm().rewardTextOn();
  EXPECT_EQ(text("Panels/Confirm/RewardText"), "Watch Ad to Earn 2x Coins !");
}

}  // namespace
}  // namespace vigil::test
