/*
 * Checks what winning a level does: coins paid, the next level unlocked and made active, the
 * panels shown and the event reported, and that a win, a loss and a restart do not undo or repeat
 * each other. Tests load a mode and level, ask for completion through gpm().LevelComplete(), let
 * frames run, and read the results from the preferences, the static GameConstants and the scene.
 * Those statics move on to the next level at completion, so after it they no longer name the level
 * just played.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "LevelFixture.h"

namespace vigil::test {
namespace {

using game::GameConstants;

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class Completion : public LevelFixture {
 protected:
  // Each mode keeps its own unlock count, so a win in one must be looked up under that mode's key.
  const char* keyOf(int mode) {
    return mode == 1 ? GameConstants::unlockedLevels : GameConstants::unlockedLevels1;
  }
  // The frame after the call lets the completion show its effects before a test looks.
  void complete() {
    gpm().LevelComplete();
    t.step();
  }
};

TEST_F(Completion, PaysTheLevelsCoinsAndUnlocksTheNextLevel) {
  struct Case {
    int mode, level;
    std::optional<int> unlocked;  // stored before; none: a fresh install
    int coins;
    const char* text;  // null: the text stays as the scene set it
    int nextMode, nextLevel, unlockedAfter;
    const char* reported;  // the completion's analytics event
  };
  // The unlock count becomes level + 1 but is not lowered: car level 2 with 7 stored stays at 7,
  // while bike level 4 with 1 stored jumps to 5. A win at car level 9 still stores its 10 under
  // the car key although play goes on in bike mode.
  for (const Case& c : {
           Case{1, 5, 5, 1500, "1500 Coins!", 1, 6, 6, "LevelCompleteCarMode:LevelNO:5"},
           Case{1, 2, 7, 500, "500 Coins!", 1, 3, 7, "LevelCompleteCarMode:LevelNO:2"},
           Case{1, 1, std::nullopt, 250, "250 Coins!", 1, 2, 2, "LevelCompleteCarMode:LevelNO:1"},
           Case{2, 4, 1, 3500, "3500 Coins!", 2, 5, 5, "LevelCompleteBikeMode:LevelNO:4"},
           Case{1, 7, 7, 0, nullptr, 1, 8, 8, "LevelCompleteCarMode:LevelNO:7"},
           // The last car level goes on to bike mode and reports level 0.
           Case{1, 9, 9, 0, nullptr, 2, 1, 10, "LevelCompleteBikeMode:LevelNO:0"},
           Case{1, 9, 12, 0, nullptr, 2, 1, 12, "LevelCompleteBikeMode:LevelNO:0"},
           Case{2, 9, 9, 0, nullptr, 2, 10, 10, "LevelCompleteBikeMode:LevelNO:9"},
       }) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    // Also clears the coins of the case before, so that the balance below equals this level's pay
    // alone.
    prefs().deleteAll();
    if (c.unlocked) prefs().setInt(keyOf(c.mode), *c.unlocked);
    load(c.mode, c.level);
    // A known text, so that a level without pay can be seen to leave the label alone.
    object("Panels/Complete/Coins").getComponent<Text>()->setText("scene text");
    complete();
    EXPECT_TRUE(active("Panels/Complete"));
    EXPECT_FLOAT_EQ(coins(), static_cast<float>(c.coins));
    EXPECT_EQ(text("Panels/Complete/Coins"), c.text ? c.text : "scene text");
    // The double-coins offer only where coins were paid.
    EXPECT_EQ(active("Panels/Complete/Offer"), c.coins > 0);
    EXPECT_EQ(GameConstants::activeMode, c.nextMode);
    EXPECT_EQ(GameConstants::activeLevel, c.nextLevel);
    // The default of -1 makes a key that was not written fail the check.
    EXPECT_EQ(prefs().getInt(keyOf(c.mode), -1), c.unlockedAfter);
    // After bike level 9 the active level is 10, and there the Next button is hidden.
    EXPECT_EQ(active("Panels/Complete/Next"), c.nextLevel != 10);
    EXPECT_TRUE(contains(designEvents(), c.reported));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(Completion, CoinsAndUnlocksAreSaved) {
  prefs().setFloat(GameConstants::currency, 100);
  load(2, 2);
  complete();
  // A second Preferences on the same file sees what has been written to disk, not what the running
  // game holds in memory. Bike level 2 pays 2500, on top of the 100 already there.
  Preferences reopened(t.app().paths().data / "progress.db");
  EXPECT_FLOAT_EQ(reopened.getFloat(GameConstants::currency), 2600);
  EXPECT_EQ(reopened.getInt(GameConstants::unlockedLevels1), 3);
}

TEST_F(Completion, RunsOnceHoweverManyAskForIt) {
  load(1, 2);
  // The dead count is set beside two direct calls, and 3 s give each of them time to act. A second
  // run would pay 1000 in all and move on to level 4.
  GameConstants::enemyDeadCount = 1;
  gpm().LevelComplete();
  gpm().LevelComplete();
  t.stepSeconds(3);
  EXPECT_EQ(t.log().count("Level Complete"), 1);
  EXPECT_FLOAT_EQ(coins(), 500);
  EXPECT_EQ(GameConstants::activeLevel, 3);
}

TEST_F(Completion, ALostLevelCannotBeWonAnyMore) {
  load(1, 4);
  GameConstants::isLevelFail = true;
  t.stepSeconds(1.5);
  // An assert, since the rest proves nothing unless the level has really been lost first.
  ASSERT_TRUE(active("Panels/Fail"));
  // The hero's own death counts as one, reaching the goal; a trigger asks as well.
  GameConstants::enemyDeadCount = 2;
  gpm().LevelComplete();
  // Time must run for the next 3 s to count, so that a win still under way would have the chance
  // to show.
  Time::setTimeScale(1);
  t.stepSeconds(3);
  EXPECT_FALSE(active("Panels/Complete"));
  EXPECT_FALSE(GameConstants::isLevelComplete);
  EXPECT_FLOAT_EQ(coins(), 0);
  EXPECT_EQ(GameConstants::activeLevel, 4);
  EXPECT_FALSE(prefs().hasKey(GameConstants::unlockedLevels));
}

TEST_F(Completion, AWonLevelCannotBeLostAnyMore) {
  load(1, 4);
  complete();
  // The countdown goes on at time scale 1 and runs out.
  GameConstants::isLevelFail = true;
  t.stepSeconds(3);
  EXPECT_FALSE(active("Panels/Fail"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(t.log().count("Game Over"), 0);
}

TEST_F(Completion, ARestartReplaysTheLevelJustCompleted) {
  // Completion has moved the active level on in each case: 1/3 to 1/4, 1/9 to 2/1 and 2/9 to 2/10.
  // The restart therefore has to bring back the level, and for 1/9 the mode as well.
  for (const auto& [mode, level] : std::vector<std::pair<int, int>>{{1, 3}, {1, 9}, {2, 9}}) {
    SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(level));
    load(mode, level);
    complete();
    gpm().restartGame();
    t.step();
    EXPECT_EQ(GameConstants::activeMode, mode);
    EXPECT_EQ(GameConstants::activeLevel, level);
    EXPECT_FALSE(GameConstants::isLevelComplete);
    EXPECT_FALSE(active("Panels/Complete"));
  }
}

TEST_F(Completion, RateUsIsOfferedAtEverySecondCompletionUntilFollowed) {
  std::vector<std::string> opened;
  // Records the link in place of opening it, so the test can check that it was followed exactly
  // once.
  t.app().setUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  const auto completeOnce = [&] {
    // Each round loads the level afresh, so the count of completions has to outlast a scene load.
    load(1, 6);
    complete();
    return active("Panels/RateUs");
  };
  EXPECT_FALSE(completeOnce());
  EXPECT_TRUE(completeOnce());
  gpm().RateUs();
  EXPECT_FALSE(active("Panels/RateUs"));
  EXPECT_EQ(prefs().getInt(GameConstants::rateUs), 1);
  EXPECT_EQ(opened, std::vector<std::string>{GameConstants::rateUsLink});
  // Two more rounds, because the offer comes at every second completion: the fourth would be due
  // again had the link not been followed.
  EXPECT_FALSE(completeOnce());
  EXPECT_FALSE(completeOnce());
}

}  // namespace
}  // namespace vigil::test
