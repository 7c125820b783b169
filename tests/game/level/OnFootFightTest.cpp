#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameContent.h"
#include "InputDriver.h"
#include "LevelFixture.h"
#include "actors/EnemyMovement.h"
#include "player/HealthScript.h"
#include "player/PlayerMovement.h"
#include "ui/Canvas.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::HealthScript;

constexpr float degreesPerRadian = 57.29578f;

// The game's gameplay scene at the level that starts on foot (mode 1, level 3), played by a
// scripted player: the briefing closed, a walk through the level's checkpoints to the crime
// scene, where two brawlers wait, and the fight with the stick and the on-screen punch and kick
// buttons until the level's kill goal completes it.
class OnFootFight : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    installGameContent(t.engine());
    ASSERT_NO_FATAL_FAILURE(loadContentLevel(1, 3));
    hero = &object("PlayerCharacter");
  }

  std::vector<GameObject*> livingBrawlers() {
    std::vector<GameObject*> found;
    for (game::EnemyMovement* e : t.engine().findObjectsOfType<game::EnemyMovement>()) {
      const auto* health = e->gameObject().getComponent<HealthScript>();
      if (health && !health->characterDied) found.push_back(&e->gameObject());
    }
    return found;
  }

  // Where the player heads for: the nearest brawler standing, else the waypoint on show.
  const GameObject* goal() {
    const GameObject* best = nullptr;
    float nearest = 1e9f;
    for (const GameObject* b : livingBrawlers()) {
      const float d = glm::distance(b->transform().position(), hero->transform().position());
      if (d < nearest) {
        nearest = d;
        best = b;
      }
    }
    if (best) return best;
    for (const char* waypoint : {"CarLevels/Level3/Checkpoint1", "CarLevels/Level3/Checkpoint2"}) {
      if (active(waypoint)) return &object(waypoint);
    }
    return nullptr;
  }

  // The stick pushed towards a world direction: the hero walks relative to the fighting camera.
  void stickTowards(Vec3 way) {
    const float cameraYaw =
        hero->getComponent<game::PlayerMovement>()->cam->transform().eulerAngles().y;
    const float angle =
        (std::atan2(way.x, way.z) * degreesPerRadian - cameraYaw) / degreesPerRadian;
    stick(std::sin(angle), std::cos(angle));
  }
  void stick(float h, float v) {
    input.push(InputEvent::axisMotion(ControllerAxis::LeftX, h));
    input.push(InputEvent::axisMotion(ControllerAxis::LeftY, -v));
  }
  // A finger on an on-screen button of the hero's controls for a frame.
  void tapControl(const std::string& name) {
    const GameObject& button = object("MainCanvas/HeroControls/" + name);
    input.tap(Canvas::rootOf(button)->rectOf(button)->center());
  }

  // One beat of the script: walk on, or strike in combos (three punches, then kicks) once the
  // target stands close in front.
  void play() {
    const GameObject* target = goal();
    if (!target) {
      stick(0, 0);
      t.step();
      return;
    }
    Vec3 to = target->transform().position() - hero->transform().position();
    to.y = 0;
    const float distance = glm::length(to);
    const Vec3 way = to / distance;
    const bool fighting = target->getComponent<HealthScript>() != nullptr;
    const bool facing = glm::dot(hero->transform().forward(), way) > 0.95f;
    if (!fighting || distance > 1.2f || !facing) {
      stickTowards(way);
      t.step();
      return;
    }
    stick(0, 0);
    tapControl(strikes++ % 6 < 3 ? "Punch" : "Kick");
  }

  InputDriver input{t};
  GameObject* hero = nullptr;
  int strikes = 0;
};

TEST_F(OnFootFight, TheHeroBeatsTheTwoBrawlersAndTheKillGoalCompletesTheLevel) {
  EXPECT_TRUE(active("PlayerCharacter"));
  EXPECT_TRUE(active("MainCanvas/HeroControls"));
  EXPECT_FALSE(active("PlayerCar"));
  EXPECT_TRUE(livingBrawlers().empty()) << "the crime scene shows once the hero gets there";
  ASSERT_GE(stepUntil([&] { return active("BriefingCanvas/Briefing/OK"); }, 20), 0);
  ASSERT_TRUE(input.pressButton("BriefingCanvas/Briefing/OK"));

  const double start = now();
  double lastDeath = -1;
  while (!active("PanelsCanvas/LevelCompletePanel") && !GameConstants::isLevelFail &&
         now() - start < 100) {
    const int dead = GameConstants::enemyDeadCount;
    play();
    if (GameConstants::enemyDeadCount == 2 && dead < 2) lastDeath = now();
  }
  const double took = now() - start;
  ASSERT_TRUE(active("PanelsCanvas/LevelCompletePanel")) << "after " << took << " s";
  EXPECT_EQ(GameConstants::enemyDeadCount, 2);
  EXPECT_TRUE(GameConstants::isLevelComplete);
  EXPECT_FALSE(GameConstants::isLevelFail);
  EXPECT_FALSE(hero->getComponent<HealthScript>()->characterDied);
  // The kill goal's path: the fade, then the completion 1.3 s after the second death.
  EXPECT_NEAR(took - (lastDeath - start), 1.3, 2 * dt);
  EXPECT_EQ(text("PanelsCanvas/LevelCompletePanel/Box/Reward/Coins"), "750 Coins!");
  RecordProperty("fightSeconds", std::to_string(took));
  RecordProperty("heroHealthLeft", std::to_string(hero->getComponent<HealthScript>()->health));
}

}  // namespace
}  // namespace vigil::test
