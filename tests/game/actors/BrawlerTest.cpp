/*
 * Steps a brawler through noticing, chasing and attacking the hero. The tests place the hero, run
 * fixed steps, then read what EnemyMovement left behind: the body's velocity, the follow and
 * attack flags, and the animator's "movement" bool and triggers. Those flags carry over between
 * steps, so the order of placements within a test matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../player/FighterFixture.h"
#include "actors/EnemyMovement.h"
#include "math/Rotation.h"
#include "physics/CapsuleCollider.h"
#include "physics/Rigidbody.h"

namespace vigil::test {
namespace {

using game::EnemyMovement;

// A brawler at the origin facing +z, weightless so only his controller moves him, and the
// hero as a bare marker he is set on.
class Brawler : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    hero = &object("hero", {0, 0, 20});
    GameObject& root = object("brawler");
    // Kept inactive until the body, model and playerTarget are in place, so the controller first
    // runs with all of them set.
    root.setActive(false);
    root.addComponent<CapsuleCollider>().setCenter({0, 1, 0});
    body = &root.addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setFreezeRotation(true);
    anim = &probeModel(root);
    brawler = &root.addComponent<EnemyMovement>();
    brawler->playerTarget = hero;
    root.setActive(true);
    t.step();
  }
  // Puts the hero `d` units straight ahead of the brawler.
  void heroAhead(float d) {
    // Ahead means world +z, which holds only while he faces that way; a negative distance puts the
    // hero behind him.
    hero->transform().setPosition(brawler->transform().position() + Vec3(0, 0, d));
  }
  bool walking() const { return animatorOf(*anim).getBool("movement"); }

  GameObject* hero = nullptr;
  Rigidbody* body = nullptr;
  game::CharacterAnimation* anim = nullptr;
  EnemyMovement* brawler = nullptr;
};

TEST_F(Brawler, HeIgnoresAHeroAtTheDetectionDistanceAndRunsAtOneJustInside) {
  hero->transform().setPosition({10, 0, 0});
  t.step(5);
  EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-5f);
  EXPECT_NEAR(Rotation::angle(brawler->transform().rotation(), Rotation::identity()), 0, 1e-4f);
  EXPECT_FALSE(walking());

  // The hero stands 90 degrees to his right, so a tenth of the turn is a yaw of about 9.
  hero->transform().setPosition({9.9f, 0, 0});
  t.step();
  // A tenth of the way round per step at 50 steps a second.
  EXPECT_NEAR(brawler->transform().eulerAngles().y, 9, 0.2f);
  EXPECT_NEAR(glm::length(body->velocity()), 5, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(body->velocity()), brawler->transform().forward()), 1, 1e-4f);
  EXPECT_TRUE(walking());
  t.step(100);
  EXPECT_TRUE(brawler->attackPlayer) << "caught up with him";
  EXPECT_LE(glm::distance(brawler->transform().position(), hero->transform().position()), 1);
}

TEST_F(Brawler, HeStopsWithinReachAndChasesAgainOnlyOnceTheHeroIsTwiceAsFar) {
  struct Step {
    float distance;
    bool attacking;
  };
  heroAhead(5);
  t.step();
  ASSERT_TRUE(brawler->followPlayer);
  // Each case starts from the state the last one left: 1.5 and 2 still attack only because he
  // arrived at 1, and 2.05 breaks it off.
  for (const Step s : {Step{1, true}, Step{1.5f, true}, Step{2, true}, Step{2.05f, false}}) {
    heroAhead(s.distance);
    t.step();
    EXPECT_EQ(brawler->attackPlayer, s.attacking) << s.distance;
    EXPECT_EQ(brawler->followPlayer, !s.attacking) << s.distance;
    if (s.attacking) {
      EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-5f) << s.distance;
      EXPECT_FALSE(walking()) << s.distance;
    }
  }
  t.step();
  EXPECT_NEAR(glm::length(body->velocity()), 5, 1e-3f) << "running again";
}

TEST_F(Brawler, TheFirstAttackComesOnArrivalAndTheNextOnesEveryTwoSeconds) {
  heroAhead(1);
  std::vector<double> attacks;
  // 260 steps of 0.02 s are 5.2 s, room for attacks near 0, 2 and 4 s but not for a fourth at 6.
  for (int i = 0; i < 260; ++i) {
    t.step();
    heroAhead(1);
    if (!takeTriggers(*anim).empty()) attacks.push_back(t.engine().clock().time);
  }
  ASSERT_EQ(attacks.size(), 3u);
  EXPECT_NEAR(attacks[1] - attacks[0], 2.0, 0.02 + 1e-6);
  EXPECT_NEAR(attacks[2] - attacks[1], 2.0, 0.02 + 1e-6);
}

TEST_F(Brawler, EachAttackIsDrawnAfreshFromTheThree) {
  heroAhead(1);
  t.step();
  std::map<std::string, int> drawn;
  constexpr int attacks = 600;
  for (int i = 0; i < attacks; ++i) {
    // Pushes the timer past the two-second wait, so each step draws an attack.
    brawler->current_Attack_Time = 10;
    t.step();
    for (const std::string& name : takeTriggers(*anim)) ++drawn[name];
  }
  ASSERT_EQ(drawn.size(), 3u);
  // An even draw gives about 200 each; the bounds are 150 and 250, wide enough for chance.
  for (const auto& [name, count] : drawn) {
    EXPECT_GT(count, attacks / 4) << name;
    EXPECT_LT(count, attacks * 5 / 12) << name;
  }
}

TEST_F(Brawler, SwitchedOffMidRunHeKeepsHisSpeedAndResumesWhereHeWas) {
  heroAhead(8);
  t.step(3);
  const Vec3 running = body->velocity();
  ASSERT_NEAR(glm::length(running), 5, 1e-3f);
  brawler->setEnabled(false);
  heroAhead(-8);  // he would turn round if he were thinking
  t.step(5);
  // With no gravity and the controller off, nothing changes the body's velocity.
  EXPECT_NEAR(glm::distance(body->velocity(), running), 0, 1e-3f);
  brawler->setEnabled(true);
  EXPECT_TRUE(brawler->followPlayer);
  t.step(60);
  // A negative dot product means he now runs more than 90 degrees away from his old course.
  EXPECT_LT(glm::dot(body->velocity(), running), 0) << "turned round to chase";
}

}  // namespace
}  // namespace vigil::test
