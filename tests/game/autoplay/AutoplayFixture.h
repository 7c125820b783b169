#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "autoplay/Autoplay.h"
#include "core/Engine.h"

namespace vigil {
class ContentFolder;
}

namespace vigil::test {

// The game's content with the bot installed, on a coarse frame so a whole level plays in a short
// test. The placeholder levels of the gameplay scene have no gang at most crime scenes yet;
// `play` stands brawlers there (as many as the level's kill goal asks for, less those the level
// has), where the hero arrives, so the bot has a fight to win; or gunmen, where a test asks.
class AutoplayFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.05;

  void SetUp() override;

  void startBot(bool keepPlaying = false, double timeLimit = 600);
  // Loads the gameplay scene at the level, its crime scene stocked with `gang` (a prefab).
  void play(int mode, int level, const std::string& gang = "Brawler");
  // Steps until the bot has reported `count` results or `limit` seconds of game time went by.
  void runUntilResults(size_t count, double limit);

  GameObject& object(const std::string& path);
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  const std::vector<game::Autoplay::Result>& results() const { return bot->results(); }

  // What the bot reported; it outlives the application, whose shutdown may still report.
  std::vector<std::string> lines;
  TestApp t{TestApp::headlessOptions(dt)};
  game::Autoplay* bot = nullptr;

 private:
  void stockCrimeScene(int mode, int level, const std::string& gang);
  void stand(const std::string& gang, GameObject& parent, Vec3 at, float yaw);

  std::shared_ptr<ContentFolder> content_;
};

// The kill goal of a level, as the gameplay manager counts it.
int killGoal(int mode, int level);

}  // namespace vigil::test
