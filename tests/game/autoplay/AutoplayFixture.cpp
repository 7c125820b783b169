/*
 * Sets up and steers the bot tests: the content is installed in SetUp, then a test calls startBot
 * before play and runUntilResults, since results() reads through the bot pointer that startBot
 * fills in.
 */
#include "AutoplayFixture.h"

#include <stdexcept>

#include "GameContent.h"
#include "core/GameObject.h"
#include "state/GameConstants.h"

namespace vigil::test {

using game::GameConstants;

int killGoal(int mode, int level) {
  // Indexed by level - 1, so the level must be 1 to 9: car level 8 needs 6 kills. A mode other
  // than 1 reads the bike row.
  static const int car[] = {2, 1, 2, 2, 2, 4, 3, 6, 6};
  static const int bike[] = {1, 2, 2, 2, 2, 4, 3, 6, 6};
  return (mode == 1 ? car : bike)[level - 1];
}

void AutoplayFixture::SetUp() {
  installGameContent(t.engine());
}

void AutoplayFixture::startBot(bool keepPlaying, double timeLimit) {
  game::Autoplay::Settings settings;
  settings.keepPlaying = keepPlaying;
  settings.timeLimit = timeLimit;
  settings.report = [this](const std::string& line) { lines.push_back(line); };
  bot = &static_cast<game::Autoplay&>(
      t.app().adoptSystem(std::make_unique<game::Autoplay>(t.app(), settings)));
}

void AutoplayFixture::play(int mode, int level) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
  t.loadScene("GamePlay");
  ASSERT_EQ(t.engine().activeSceneName(), "GamePlay");
}

void AutoplayFixture::runUntilResults(size_t count, double limit) {
  const double end = t.engine().clock().time + limit;
  while (results().size() < count && t.engine().clock().time < end) t.step();
}

GameObject& AutoplayFixture::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  EXPECT_NE(found, nullptr) << path;
  // The failed expectation alone would not stop the test, and there is no object to return a
  // reference to.
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

}  // namespace vigil::test
