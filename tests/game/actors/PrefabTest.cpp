/*
 * Spawns the content's fighters on a floor and checks that key presses, blows and damage show up
 * in their animation, tags, layers and components at the right time. Each test steps a few frames
 * after spawning, triggers an action by key or by direct call, then steps a measured time and
 * reads the state. The animation delegate found by events() leads to the fists and to the script
 * that plays the clips.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "actors/EnemyMovement.h"
#include "actors/WorldHealthBar.h"
#include "audio/AudioSource.h"
#include "player/CharacterAnimationDelegate.h"
#include "player/HealthScript.h"
#include "player/PlayerAttack.h"
#include "render/Camera.h"

namespace vigil::test {
namespace {

using game::CharacterAnimationDelegate;

// The hero and brawler prefabs of the game's content, on a floor.
class Fighters : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    ground();
  }
  static CharacterAnimationDelegate& events(GameObject& fighter) {
    return *fighter.getComponentInChildren<CharacterAnimationDelegate>();
  }
  struct Span {
    // -1 means the switch was not seen. A sphere that goes on and stays on leaves off at -1, so a
    // check that off is greater than on fails.
    double on = -1, off = -1;
  };
  // When the sphere went on and off while the frames ran.
  Span watch(const Ref<GameObject>& sphere, int frames) {
    Span s;
    // Times count from this call, so the key press has to come right before it.
    const double start = t.engine().clock().time;
    for (int i = 0; i < frames; ++i) {
      t.step();
      const double now = t.engine().clock().time - start;
      // Keeps the first switch on and the first switch off after it; later swings leave both
      // untouched. The state is read after a step, so a time is exact to one frame.
      if (sphere->activeSelf() && s.on < 0) s.on = now;
      if (!sphere->activeSelf() && s.on >= 0 && s.off < 0) s.off = now;
    }
    return s;
  }
};

TEST_F(Fighters, TheHerosPunchesSwitchTheirFistsOnAtTheStrikeAndTagTheKnockDownOne) {
  GameObject& hero = spawn("Hero", {0, 0.05f, 0});
  t.step(20);
  auto& e = events(hero);
  auto& attack = *hero.getComponent<game::PlayerAttack>();
  // Puts the combo at its start, so that the next J throws the first punch.
  attack.current_Combo_State = game::ComboState::NONE;

  press({KeyCode::J});  // punch1: the right fist
  const Span right = watch(e.right_Arm_Attack_Point, 40);
  EXPECT_GT(right.on, 0.1);
  EXPECT_GT(right.off, right.on);
  EXPECT_LT(right.off - right.on, 0.25);
  const auto* sound = e.gameObject().getComponent<AudioSource>();
  EXPECT_EQ(sound->clip->name(), "swing");
  EXPECT_FLOAT_EQ(sound->volume, 0.2f);

  // Places the combo after the second punch, so that one J throws the third without playing the
  // first two.
  attack.current_Combo_State = game::ComboState::PUNCH_2;
  press({KeyCode::J});  // punch3: the left fist, a knock-down blow while it is out
  bool taggedWhileOn = false;
  for (int i = 0; i < 40; ++i) {
    t.step();
    const GameObject& fist = *e.left_Arm_Attack_Point;
    // Tag and active state must be read in the same frame: after the swing the tag is "Untagged"
    // again, and a check after the loop would miss it.
    taggedWhileOn = taggedWhileOn || (fist.activeSelf() && fist.compareTag("LeftArm"));
  }
  EXPECT_TRUE(taggedWhileOn);
  EXPECT_FALSE(e.left_Arm_Attack_Point->activeSelf());
  EXPECT_EQ(e.left_Arm_Attack_Point->tag(), "Untagged");
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Fighters, TheJumpPoseEndsWithItsClip) {
  GameObject& hero = spawn("Hero", {0, 0.05f, 0});
  t.step(20);
  auto& anim = *events(hero).animationScript;
  press({KeyCode::Space});
  EXPECT_TRUE(animatorOf(anim).getBool("jump"));
  // No further input comes, so the flag must be cleared by the end of the jump itself within 1.2
  // s.
  t.stepSeconds(1.2);
  EXPECT_FALSE(animatorOf(anim).getBool("jump"));
}

TEST_F(Fighters, AKnockedDownBrawlerLiesOutOfReachUntilHeHasStoodUp) {
  GameObject& brawler = spawn("Brawler", {0, 0.05f, 0});
  t.step(5);
  auto& controller = *brawler.getComponent<game::EnemyMovement>();
  events(brawler).animationScript->knockDown();
  t.step(3);
  EXPECT_FALSE(controller.enabled());
  EXPECT_EQ(brawler.layer(), 0);
  // The fall (1.2 s), the wait on the ground (2 s) and most of the stand-up clip.
  t.stepSeconds(4.2);
  EXPECT_FALSE(controller.enabled());
  // The fall and the wait take 3.2 s, so this puts the stand-up's end between about 1.0 and 1.6 s
  // after them. Layer and controller must both be back by then.
  t.stepSeconds(0.6);
  EXPECT_TRUE(controller.enabled());
  EXPECT_EQ(brawler.layer(), 9);
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Fighters, ADeadBrawlerIsRemovedThreeSecondsAfterHisDeathClipEnds) {
  // Held by Ref because the object is destroyed during the test; the Ref then turns false.
  const Ref<GameObject> brawler(&spawn("Brawler", {0, 0.05f, 0}));
  t.step(5);
  brawler->getComponent<game::HealthScript>()->ApplyDamage(100, false);
  t.stepSeconds(4.3);
  ASSERT_TRUE(brawler);
  EXPECT_FALSE(brawler->getComponent<game::EnemyMovement>()->enabled()) << "still while dying";
  t.stepSeconds(0.4);
  EXPECT_FALSE(brawler);
}

TEST_F(Fighters, TheBrawlersBarShowsHisHealthAndLiesFlatInTheView) {
  GameObject& cam = object("camera", {0, 6, -6});
  cam.setTag("MainCamera");
  cam.transform().setRotation(Rotation::fromEuler({35, 20, 0}));
  cam.addComponent<Camera>();
  GameObject& brawler = spawn("Brawler", {0, 0.05f, 0});
  brawler.getComponent<game::EnemyMovement>()->setEnabled(false);
  t.step();
  brawler.getComponent<game::HealthScript>()->ApplyDamage(25, false);
  t.step();
  const auto& bar = *brawler.getComponentInChildren<game::WorldHealthBar>();
  // 25 of 100 health lost leaves 0.75 of the width. With the left edge fixed at -0.5, the centre
  // moves to -0.5 + 0.375 = -0.125 of the width.
  EXPECT_NEAR(bar.fill->size.x, 0.75f * bar.width, 1e-5f);
  EXPECT_NEAR(bar.fill->center.x, -0.125f * bar.width, 1e-5f) << "cut from the right";
  EXPECT_NEAR(Rotation::angle(bar.transform().rotation(), cam.transform().rotation()), 0, 1e-3f);
}

}  // namespace
}  // namespace vigil::test
