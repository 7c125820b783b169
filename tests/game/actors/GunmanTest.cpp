#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "actors/ColliderDetection.h"
#include "actors/EnemyAI.h"
#include "actors/GunmanRifle.h"
#include "level/GamePlayManager.h"
#include "math/Mathf.h"
#include "nav/NavMeshAgent.h"
#include "physics/LayerMask.h"
#include "player/HealthScript.h"
#include "render/LineRenderer.h"
#include "spline/SplineFollower.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::EnemyAI;
using game::GameConstants;

constexpr int playerLayer = 8;

// Gunmen of the game's content on a floor, after a stand-in for the player that the gameplay
// manager names (a capsule on the player's layer with a health of 100).
class Gunmen : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    ground();
    player = &object("Player");
    player->setActive(false);
    player->setTag("Player");
    player->setLayer(playerLayer);
    auto& capsule = player->addComponent<CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0, 0.9f, 0});
    playerHealth = &player->addComponent<game::HealthScript>();
    playerHealth->is_Player = true;
    player->setActive(true);
    manager = &object("GamePlayManager").addComponent<game::GamePlayManager>();
    manager->setEnabled(false);  // only the holder of the player here
    manager->player = player;
  }

  // A gunman standing at `at`, facing +z.
  EnemyAI& gunman(Vec3 at) { return *spawn("Gunman", at).getComponent<EnemyAI>(); }

  static bool animatorBool(const EnemyAI& ai, const char* name) {
    return ai.gameObject().getComponent<Animator>()->getBool(name);
  }
  static Slider& bar(const EnemyAI& ai) { return *ai.enemyHealthbar; }
  static bool kinematic(const EnemyAI& ai) {
    return ai.gameObject().getComponent<Rigidbody>()->isKinematic();
  }
  static const NavMeshAgent& agent(const EnemyAI& ai) {
    return *ai.gameObject().getComponent<NavMeshAgent>();
  }
  static const SplineFollower& follower(const EnemyAI& ai) {
    return *ai.gameObject().getComponent<SplineFollower>();
  }
  int logged(const std::string& text) {
    const auto& entries = t.log().entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const LogEntry& e) { return e.text == text; }));
  }

  GameObject* player = nullptr;
  game::HealthScript* playerHealth = nullptr;
  game::GamePlayManager* manager = nullptr;
};

TEST_F(Gunmen, HeNoticesThePlayerAt50AndStandsToShootAt30) {
  struct Case {
    Vec3 at;
    bool detected, shooting;
  };
  // The player at the origin, each gunman at his own distance from him.
  const std::vector<Case> cases = {
      {{0, 0, 50}, true, false},      {{50.05f, 0, 0}, false, false}, {{0, 0, -30}, true, true},
      {{-30.05f, 0, 0}, true, false}, {{20, 0, 20}, true, true},
  };
  std::vector<EnemyAI*> ais;
  for (const Case& c : cases) ais.push_back(&gunman(c.at));
  t.step();

  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const EnemyAI& ai = *ais[i];
    SCOPED_TRACE(::testing::Message() << "gunman at " << c.at.x << ", " << c.at.z);
    EXPECT_EQ(ai.playerDetected, c.detected);
    EXPECT_EQ(animatorBool(ai, "playerDetected"), c.detected);
    EXPECT_EQ(animatorBool(ai, "isClose"), c.shooting);
    EXPECT_EQ(follower(ai).state() == SplineFollower::State::Paused, c.detected)
        << "he leaves his path where he is";
    EXPECT_EQ(agent(ai).enabled(), c.detected && !c.shooting) << "he walks only out of range";
    EXPECT_EQ(kinematic(ai), !c.detected || c.shooting) << "he stands still to shoot";
    if (!c.detected) continue;
    EXPECT_TRUE(Mathf::vecEqual(agent(ai).destination(), {0, 0, 0}));
    const Vec3 facing = ai.transform().forward();
    EXPECT_NEAR(glm::dot(facing, glm::normalize(-c.at)), 1, 1e-4f) << "he faces the player";
  }
}

TEST_F(Gunmen, OnceInRangeHeShootsAgainWhenThePlayerGetsAwayAndPursuesForGood) {
  EnemyAI& ai = gunman({0, 0, 25});
  t.step();
  ASSERT_TRUE(animatorBool(ai, "isClose"));
  player->transform().setPosition({0, 0, -10});
  t.step();
  EXPECT_FALSE(animatorBool(ai, "isClose"));
  EXPECT_TRUE(agent(ai).enabled());
  player->transform().setPosition({0, 0, -500});
  t.step();
  EXPECT_TRUE(ai.playerDetected) << "far beyond sight he still knows where the player is";
  EXPECT_TRUE(agent(ai).enabled());
  EXPECT_TRUE(Mathf::vecEqual(agent(ai).destination(), {0, 0, -500}));
}

// A, who sees the player, lists B; B, 200 units away, lists C and A; C lists B. Each gunman is
// spawned before the one who calls him, so he has had his step when the call comes and answers
// it in the next: the alarm goes one hop per step, and the cycles do no harm.
TEST_F(Gunmen, TheAlarmSpreadsOneHopOfTheFellowListsPerStepThroughCycles) {
  EnemyAI& c = gunman({0, 0, 300});
  EnemyAI& b = gunman({0, 0, 200});
  EnemyAI& a = gunman({0, 0, 10});
  a.enemyFellow = {&b.gameObject()};
  b.enemyFellow = {&c.gameObject(), &a.gameObject()};
  c.enemyFellow = {&b.gameObject()};

  const std::vector<std::vector<bool>> knowsAfterStep = {
      {true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}};
  for (size_t step = 0; step < knowsAfterStep.size(); ++step) {
    t.step();
    const std::vector<bool> knows = {a.playerDetected, b.playerDetected, c.playerDetected};
    EXPECT_EQ(knows, knowsAfterStep[step]) << "after step " << step + 1;
  }
  for (const EnemyAI* ai : {&a, &b, &c}) {
    EXPECT_TRUE(ai->fellowDetected);
    EXPECT_TRUE(ai->gameObject().getComponent<game::ColliderDetection>()->fellowEnemies);
    EXPECT_TRUE(animatorBool(*ai, "playerDetected"));
  }
  EXPECT_TRUE(agent(c).enabled()) << "300 units away, alerted, he walks at the player";
  EXPECT_TRUE(Mathf::vecEqual(agent(c).destination(), {0, 0, 0}));
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Gunmen, FellowsThatCannotHearAreSkipped) {
  EnemyAI& a = gunman({0, 0, 10});
  EnemyAI& untagged = gunman({0, 0, 100});
  untagged.gameObject().setTag("Untagged");
  EnemyAI& deaf = gunman({0, 0, 100});
  t.engine().destroy(*deaf.gameObject().getComponent<game::ColliderDetection>());
  GameObject& crate = staticBox("crate", {5, 0.5f, 100}, {1, 1, 1});
  EnemyAI& last = gunman({0, 0, 120});
  a.enemyFellow = {&untagged.gameObject(), &deaf.gameObject(), &crate, nullptr, &last.gameObject()};
  t.step(3);
  EXPECT_FALSE(untagged.playerDetected);
  EXPECT_FALSE(deaf.playerDetected);
  EXPECT_TRUE(last.playerDetected) << "the list goes on past what it skips";
}

TEST_F(Gunmen, HeDiesOnceWhenHisBarIsDownTo1AndIsClearedAway) {
  GameConstants::enemyDeadCount = 2;
  EnemyAI& ai = gunman({0, 0, 100});
  t.step();
  bar(ai).setValue(1.01f);
  t.step();
  EXPECT_FALSE(ai.isDead);

  bar(ai).setValue(1);
  t.step();
  EXPECT_TRUE(ai.isDead);
  EXPECT_EQ(GameConstants::enemyDeadCount, 3);
  EXPECT_EQ(logged("EnemyDeath : 3"), 1);
  EXPECT_TRUE(animatorBool(ai, "isDead"));
  const GameObject& self = ai.gameObject();
  EXPECT_FALSE(bar(ai).gameObject().activeSelf());
  EXPECT_FALSE(self.getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(self.getComponent<SplineFollower>()->enabled());
  EXPECT_FALSE(self.getComponent<NavMeshAgent>()->enabled());
  EXPECT_TRUE(kinematic(ai));

  // A bar that comes back and runs down again is no second death.
  bar(ai).setValue(80);
  t.step();
  bar(ai).setValue(0);
  t.step();
  EXPECT_EQ(GameConstants::enemyDeadCount, 3);
  EXPECT_EQ(logged("EnemyDeath : 3") + logged("EnemyDeath : 4"), 1);

  t.stepSeconds(2.0);
  EXPECT_TRUE(self.activeSelf());
  t.stepSeconds(0.3);
  EXPECT_FALSE(self.activeSelf()) << "gone 2.2 s after his death";
}

TEST_F(Gunmen, OneWhoseBarIsDownAtTheStartDiesInHisFirstStep) {
  EnemyAI& ai = gunman({0, 0, 100});
  bar(ai).setValue(0.5f);
  t.step();
  EXPECT_TRUE(ai.isDead);
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
  EXPECT_EQ(logged("EnemyDeath : 1"), 1);
}

TEST_F(Gunmen, ABlowMakesAPatrollingGunmanFlinchAndCallHisFellows) {
  EnemyAI& ai = gunman({0, 0, 100});
  EnemyAI& fellow = gunman({0, 0, 150});
  ai.enemyFellow = {&fellow.gameObject()};
  t.step(5);
  ASSERT_FALSE(ai.playerDetected);
  bar(ai).setValue(90);
  t.step();
  EXPECT_TRUE(animatorBool(ai, "isHit"));
  EXPECT_TRUE(bar(ai).gameObject().activeSelf());
  t.step(2);
  EXPECT_TRUE(ai.playerDetected);
  EXPECT_TRUE(fellow.playerDetected);
  t.stepSeconds(0.6);
  EXPECT_FALSE(animatorBool(ai, "isHit")) << "the flinch ends with its clip";
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Gunmen, TheFireClipSendsBulletsThatHurtThePlayerAndShowTheirWay) {
  EnemyAI& ai = gunman({0, 0, 8});
  auto& rifle = *ai.gameObject().getComponent<game::GunmanRifle>();
  rifle.spread = 0;
  bool tracerSeen = false, flashSeen = false;
  for (int frame = 0; frame < 150; ++frame) {
    t.step();
    if (rifle.tracer->isActiveAndEnabled()) {
      tracerSeen = true;
      // From the muzzle to the near side of the player's capsule, at his chest.
      const Vec3 end = rifle.tracer->positions.back();
      EXPECT_NEAR(end.z, 0.4f, 0.05f);
      EXPECT_NEAR(end.y, 1.2f, 0.1f);
    }
    flashSeen = flashSeen || rifle.flash->activeInHierarchy();
  }
  EXPECT_TRUE(tracerSeen);
  EXPECT_TRUE(flashSeen);
  EXPECT_LT(playerHealth->health, 100);
  EXPECT_EQ(static_cast<int>(playerHealth->health) % 3, 100 % 3) << "3 per bullet";
  EXPECT_FALSE(rifle.impact->gameObject().activeSelf());
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Gunmen, AWallStopsTheBulletAndTheBulletsAreSpentOnTheirWay) {
  EnemyAI& ai = gunman({0, 0, 8});
  auto& rifle = *ai.gameObject().getComponent<game::GunmanRifle>();
  rifle.spread = 0;
  t.step();
  staticBox("wall", {0, 1, 4}, {4, 2, 0.2f});
  t.step();
  rifle.Shoot();
  EXPECT_NEAR(rifle.tracer->positions.back().z, 4.1f, 0.01f);
  t.stepSeconds(0.2);
  EXPECT_FLOAT_EQ(playerHealth->health, 100);
  EXPECT_FALSE(rifle.tracer->enabled());
  EXPECT_FALSE(rifle.flash->activeSelf());
}

// At a crime scene the manager's player is the car, left switched off where the hero got out;
// the hero on foot is who the gunmen go for. Once he is off again (back in the car, as in the
// middle of level 9) they go for the car, and a bullet stops at its body, hurting no one.
TEST_F(Gunmen, HeGoesForTheAvatarInPlay) {
  GameObject& car = object("Car", {-30, 0, 30});
  car.setTag("Player");
  auto& body = car.addComponent<BoxCollider>();
  body.setSize({1.8f, 1.6f, 4});
  body.setCenter({0, 0.8f, 0});
  car.addComponent<Rigidbody>();
  GameObject& bike = object("Bike", {30, 0, 30});
  manager->player = &car;
  manager->playerCharacter = player;
  manager->playerBike = &bike;
  EnemyAI& ai = gunman({0, 0, 40});
  auto& rifle = *ai.gameObject().getComponent<game::GunmanRifle>();
  rifle.spread = 0;

  struct Case {
    const char* when;
    bool hero, car, bike;
    GameObject* expected;
  };
  for (const Case& c : {Case{"on foot, the bike parked", true, false, true, player},
                        Case{"riding", false, false, true, &bike},
                        Case{"back in the car, the bike parked", false, true, true, &car},
                        Case{"driving", false, true, false, &car}}) {
    SCOPED_TRACE(c.when);
    player->setActive(c.hero);
    car.setActive(c.car);
    bike.setActive(c.bike);
    t.step();
    const Vec3 at = c.expected->transform().position();
    EXPECT_EQ(ai.target.get(), c.expected);
    EXPECT_TRUE(Mathf::vecEqual(agent(ai).destination(), at));
    EXPECT_NEAR(glm::dot(ai.transform().forward(), glm::normalize(at - ai.transform().position())),
                1, 1e-4f);
  }

  rifle.Shoot();
  EXPECT_NEAR(rifle.tracer->positions.back().x, -30, 1.1f) << "the bullet stops at the car";
  EXPECT_FALSE(rifle.impact->gameObject().activeSelf());
  t.stepSeconds(0.2);
  EXPECT_FLOAT_EQ(playerHealth->health, 100);
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

// The hero of the game's content punches a gunman standing before him. His blows lower the bar
// the gunman's HealthScript shares with EnemyAI; the gunman dies by his bar, and his death is
// counted once, however many blows land after it.
TEST_F(Gunmen, TheHerosBlowsKillAGunmanWhoseDeathCountsOnce) {
  GameObject& hero = spawn("Hero", {0, 0.05f, 0});
  manager->player = &hero;
  player->setActive(false);
  EnemyAI& ai = gunman({0, 0, 1.1f});
  ai.transform().setRotation(Rotation::fromEuler({0, 180, 0}));
  t.step(20);
  for (int frame = 0; frame < 1500 && !ai.isDead; ++frame) {
    if (frame % 10 == 0) {
      press({KeyCode::J});
    } else {
      t.step();
    }
  }
  ASSERT_TRUE(ai.isDead) << "bar at " << bar(ai).value();
  EXPECT_FALSE(hero.getComponent<game::HealthScript>()->characterDied);
  for (int frame = 0; frame < 60; ++frame) press({KeyCode::J});
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
  EXPECT_EQ(logged("EnemyDeath : 1"), 1);
  EXPECT_FALSE(GameConstants::isLevelFail);
  t.stepSeconds(2.5);
  EXPECT_FALSE(ai.gameObject().activeSelf());
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
}

}  // namespace
}  // namespace vigil::test
