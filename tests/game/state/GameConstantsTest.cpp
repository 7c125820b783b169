/*
 * Pins the starting values, store links and exact key and tag strings of the static game state,
 * and checks that reset restores it. The fields are shared by the whole process, so a case that
 * changes them has to put them back, as the last one does through reset.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "BuildSettings.h"
#include "state/Axis.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::game {
namespace {

// No reset is called first, so the values seen are those of static initialisation. The two count
// tables are sampled at one index each.
TEST(GameConstants, AFreshProcessHasNothingChosenAndNoLevelState) {
  EXPECT_EQ(GameConstants::activeMode, 1);
  EXPECT_EQ(GameConstants::activeLevel, 1);
  EXPECT_EQ(GameConstants::activeCar, 1);
  EXPECT_EQ(GameConstants::activeCharacter, 1);
  EXPECT_EQ(GameConstants::activeReward, 1) << "a pending rewarded ad skips the level";
  EXPECT_FALSE(GameConstants::isLevelComplete || GameConstants::isLevelFail);
  EXPECT_EQ(GameConstants::enemyDeadCount, 0);
  EXPECT_EQ(GameConstants::rateUsCount, 0);
  EXPECT_TRUE(GameConstants::showBanner);
  EXPECT_TRUE(GameConstants::isStafing);
  EXPECT_EQ(GameConstants::riderCount[2], 2);
  EXPECT_EQ(GameConstants::exitterCount[14], 5);
}

// The expected links are put together from the same build settings, so a new package name needs no
// change here.
TEST(GameConstants, StoreLinksComeFromTheBuildSettings) {
  EXPECT_EQ(GameConstants::packageName, build::packageName);
  EXPECT_EQ(GameConstants::rateUsLink,
            std::string(build::storeAppPage) + "?id=" + build::packageName);
  EXPECT_EQ(GameConstants::moreAppsLink, build::storeDeveloperPage);
}

// The expected names are written out as literals, because a key such as the currency one addresses
// saved values: under a renamed key, a value stored earlier would no longer be found.
TEST(GameConstants, KeyNamesAndTagsAreExact) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {GameConstants::unlockedLevels, "unlockedLevels"},
      {GameConstants::unlockedLevels1, "unlockedLevels1"},
      {GameConstants::currency, "currency"},
      {GameConstants::car1, "car1"},
      {GameConstants::car2, "car2"},
      {GameConstants::player1, "player1"},
      {GameConstants::player2, "player2"},
      {GameConstants::rateUs, "rateUs"},
      {GameConstants::privacy, "privacy"},
      {GameConstants::activeModeEffect, "activeModeEffect"},
      {Tags::PLAYER_TAG, "Player"},
      {Tags::ENEMY_TAG, "Enemy"},
      {Tags::LEFT_ARM_TAG, "LeftArm"},
      {Tags::LEFT_LEG_TAG, "LeftLeg"},
      {Tags::UNTAGGED_TAG, "Untagged"},
      {Axis::HORIZONTAL, "Horizontal"},
      {Axis::VERTICAL, "Vertical"},
  };
  for (const auto& [field, text] : names) EXPECT_EQ(field, text);
}

TEST(GameConstants, ResetReturnsToTheStateOfAFreshProcess) {
  std::string fresh;
  GameConstants::describe(fresh);
  GameConstants::activeMode = 2;
  GameConstants::activeLevel = 7;
  GameConstants::enemyDeadCount = 3;
  GameConstants::isLevelFail = true;
  std::string changed;
  GameConstants::describe(changed);
  // Without this check the case could pass for nothing: if describe left out the changed fields,
  // the texts would match whether or not reset worked.
  EXPECT_NE(changed, fresh);
  GameConstants::reset();
  std::string again;
  GameConstants::describe(again);
  EXPECT_EQ(again, fresh);
}

}  // namespace
}  // namespace vigil::game
