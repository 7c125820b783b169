#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "autoplay/Autoplay.h"
#include "core/Engine.h"

namespace vigil::test {

// The game's content with the bot installed, on a coarse frame so a whole level plays in a short
// test.
class AutoplayFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.05;

  void SetUp() override;

  void startBot(bool keepPlaying = false, double timeLimit = 600);
  // Loads the gameplay scene at the level.
  void play(int mode, int level);
  // Steps until the bot has reported `count` results or `limit` seconds of game time went by.
  void runUntilResults(size_t count, double limit);

  GameObject& object(const std::string& path);
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  const std::vector<game::Autoplay::Result>& results() const { return bot->results(); }

  // What the bot reported; it outlives the application, whose shutdown may still report.
  std::vector<std::string> lines;
  TestApp t{TestApp::headlessOptions(dt)};
  game::Autoplay* bot = nullptr;

};

// The kill goal of a level, as the gameplay manager counts it.
int killGoal(int mode, int level);

}  // namespace vigil::test
