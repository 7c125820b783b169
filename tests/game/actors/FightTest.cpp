#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ArenaFixture.h"
#include "actors/EnemyAI.h"
#include "actors/EnemyMovement.h"
#include "player/HealthScript.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::HealthScript;

// The fight arena played by a scripted hero: he walks up to the nearest brawler still standing
// and throws punches and kicks in combos until both are down. The level's kill goal is stood
// in for by the count of deaths it reads. The arena's gunmen patrol out of sight of the fight.
class Fight : public ArenaTest {
 protected:
  static constexpr int killGoal = 2;

  void SetUp() override {
    ArenaTest::SetUp();
    t.engine().loadScene("FightArena");
    t.step();
    ASSERT_EQ(t.engine().activeSceneName(), "FightArena");
    hero = t.engine().find("Hero");
    ASSERT_TRUE(hero);
  }

  std::vector<GameObject*> brawlers() {
    std::vector<GameObject*> found;
    for (GameObject* e : t.engine().findAllWithTag("Enemy")) {
      if (e->getComponent<game::EnemyMovement>()) found.push_back(e);
    }
    return found;
  }

  // The nearest brawler who is alive and can be struck, if any.
  GameObject* target() {
    GameObject* best = nullptr;
    float nearest = 1e9f;
    for (GameObject* b : brawlers()) {
      const auto* health = b->getComponent<HealthScript>();
      if (!health || health->characterDied) continue;
      const float d = glm::distance(b->transform().position(), hero->transform().position());
      if (d < nearest) {
        nearest = d;
        best = b;
      }
    }
    return best;
  }

  // One frame of the script; the camera looks straight down +z, so the stick is the world.
  void play(int frame) {
    const GameObject* enemy = target();
    if (!enemy) {
      stick(0, 0);
      t.step();
      return;
    }
    Vec3 to = enemy->transform().position() - hero->transform().position();
    to.y = 0;
    const float distance = glm::length(to);
    const Vec3 way = to / distance;
    const bool facing = glm::dot(hero->transform().forward(), way) > 0.95f;
    if (distance > 1.2f || !facing) {
      stick(way.x, way.z);
      t.step();
      return;
    }
    stick(0, 0);
    // A press every fifth of a second: three punches, then a kick pair after the window closes.
    const int beat = frame / 10;
    if (frame % 10 == 0) {
      press({beat % 6 < 3 ? KeyCode::J : KeyCode::K});
    } else {
      t.step();
    }
  }

  GameObject* hero = nullptr;
};

TEST_F(Fight, TheHeroBeatsBothBrawlersAndTheKillGoalIsMet) {
  const double start = t.engine().clock().time;
  int frame = 0;
  while (GameConstants::enemyDeadCount < killGoal && !GameConstants::isLevelFail &&
         t.engine().clock().time - start < 90) {
    play(frame++);
  }
  const double took = t.engine().clock().time - start;
  EXPECT_EQ(GameConstants::enemyDeadCount, killGoal) << "after " << took << " s";
  EXPECT_FALSE(GameConstants::isLevelFail);
  const auto& health = *hero->getComponent<HealthScript>();
  EXPECT_FALSE(health.characterDied);
  EXPECT_FLOAT_EQ(t.engine().find("Canvas/HeroHealth")->getComponent<Slider>()->value(),
                  health.health)
      << "the hero's bar follows his health";
  RecordProperty("fightSeconds", std::to_string(took));
  RecordProperty("heroHealthLeft", std::to_string(health.health));

  // The dead are cleared away a few seconds later.
  t.stepSeconds(5);
  EXPECT_TRUE(brawlers().empty());
  for (const auto* gunman : t.engine().findObjectsOfType<game::EnemyAI>()) {
    EXPECT_FALSE(gunman->playerDetected) << gunman->gameObject().name() << " joined the fight";
  }
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vigil::test
