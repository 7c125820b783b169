/*
 * Fires animation events by name at CharacterAnimationDelegate and checks what they do to the
 * fighter: limb spheres, tags, sounds, the delayed stand-up, the movement controller and the
 * removal after death. build() has to come first in a test, as it creates the objects that the
 * fixture's pointers refer to. Its argument decides whether the fighter is an enemy with a
 * controller on the root or a plain one without.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "audio/AudioSource.h"
#include "player/BrawlerController.h"
#include "player/CharacterAnimationDelegate.h"

namespace vigil::test {
namespace {

using game::CharacterAnimationDelegate;

// Adds nothing of its own; the movement tests rely on the delegate finding it as a
// BrawlerController.
struct Brawler : game::BrawlerController {};

// Makes a new clip on each call, so the sound test can tell the clips apart by pointer.
AssetRef<AudioClip> sound(size_t samples) {
  return AssetRef<AudioClip>(std::make_shared<AudioClip>(std::vector<int16_t>(samples, 100)));
}

// A fighter root on the strikable layer with a model carrying the event receiver, four limb
// spheres (switched off) and, for an enemy, a brawler controller on the root.
class Events : public FighterTest {
 protected:
  void build(bool enemy) {
    root = &object("fighter");
    // Root and model stay inactive until the delegate's fields are set, so nothing comes alive on
    // a half-wired fighter.
    root->setActive(false);
    root->setLayer(9);
    if (enemy) brawler = &root->addComponent<Brawler>();
    auto& driver = probeModel(*root, enemy ? "Enemy" : "Untagged");
    model = &driver.gameObject();
    model->setActive(false);
    source = &model->addComponent<AudioSource>();
    delegate = &model->addComponent<CharacterAnimationDelegate>();
    for (const char* name : {"leftArm", "rightArm", "leftLeg", "rightLeg"}) {
      // The order of the names fixes the indices used in the tests: 0 and 1 are the left and right
      // arm, 2 and 3 the left and right leg.
      GameObject& point = object(name, {0, 0, 0}, model);
      point.setActive(false);
      points.push_back(&point);
    }
    delegate->left_Arm_Attack_Point = points[0];
    delegate->right_Arm_Attack_Point = points[1];
    delegate->left_Leg_Attack_Point = points[2];
    delegate->right_Leg_Attack_Point = points[3];
    delegate->wooshSound = woosh;
    delegate->fall_sound = fall;
    delegate->groundHit_Sound = groundHit;
    delegate->dead_Sound = dead;
    // The model goes on first but stays inactive in the hierarchy until the root follows, so the
    // two come alive together.
    model->setActive(true);
    root->setActive(true);
    t.step();
  }
  // The handler is looked up by string, so a renamed method shows as a failed assertion here and
  // not as a compile error.
  void event(const std::string& name) { ASSERT_TRUE(delegate->callMethod(name)) << name; }

  const AssetRef<AudioClip> woosh = sound(1000), fall = sound(2000), groundHit = sound(3000),
                            dead = sound(4000);
  GameObject* root = nullptr;
  GameObject* model = nullptr;
  Brawler* brawler = nullptr;
  AudioSource* source = nullptr;
  CharacterAnimationDelegate* delegate = nullptr;
  std::vector<GameObject*> points;
};

TEST_F(Events, LimbEventsSwitchTheirOwnSphereOnAndOff) {
  build(false);
  const std::vector<std::pair<std::string, std::string>> limbs = {
      {"Left_Arm_Attack_ON", "Left_Arm_Attack_OFF"},
      {"Right_Arm_Attack_ON", "Right_Arm_Attack_OFF"},
      {"Left_Leg_Attack_ON", "Left_Leg_Attack_OFF"},
      {"Right_Leg_Attack_ON", "Right_Leg_Attack_OFF"}};
  for (size_t i = 0; i < limbs.size(); ++i) {
    event(limbs[i].first);
    // Looks at the four spheres after each ON event: exactly the one belonging to that limb may be
    // on. This works because the previous pass switched its own sphere off again.
    for (size_t j = 0; j < points.size(); ++j) {
      EXPECT_EQ(points[j]->activeSelf(), i == j) << limbs[i].first << " on " << points[j]->name();
    }
    event(limbs[i].second);
    EXPECT_FALSE(points[i]->activeSelf()) << limbs[i].second;
    // A repeated OFF must leave the sphere off and not toggle it.
    event(limbs[i].second);
    EXPECT_FALSE(points[i]->activeSelf()) << limbs[i].second << " again";
  }
}

TEST_F(Events, TagEventsMarkTheLeftLimbsForKnockDowns) {
  build(false);
  event("TagLeft_Arm");
  event("TagLeft_Leg");
  EXPECT_EQ(points[0]->tag(), "LeftArm");
  EXPECT_EQ(points[2]->tag(), "LeftLeg");
  EXPECT_EQ(points[1]->tag(), "Untagged");
  EXPECT_EQ(points[3]->tag(), "Untagged");
  // Untagging the arm must leave the leg's tag in place, so the two are undone separately.
  event("UnTagLeft_Arm");
  EXPECT_EQ(points[0]->tag(), "Untagged");
  EXPECT_EQ(points[2]->tag(), "LeftLeg");
  event("UnTagLeft_Leg");
  EXPECT_EQ(points[2]->tag(), "Untagged");
}

TEST_F(Events, OnlySwingAndDeathSoundsSetTheVolumeTheOthersPlayAt) {
  build(true);
  struct Step {
    const char* event;
    const AssetRef<AudioClip>* clip;
    float volume;
  };
  // The order of the rows matters, because the volume stays on the shared source. The swing sets
  // 0.2 and the hit and knock-down play at it; the death sets 1, and the same hit sound then plays
  // at 1.
  const std::vector<Step> steps = {{"Attack_FX_Sound", &woosh, 0.2f},
                                   {"Enemy_Hit_Sound", &groundHit, 0.2f},
                                   {"Enemy_KnockDown_Sound", &fall, 0.2f},
                                   {"CharacterDied_Sound", &dead, 1},
                                   {"Enemy_Hit_Sound", &groundHit, 1}};
  for (const Step& s : steps) {
    event(s.event);
    EXPECT_EQ(source->clip.get(), s.clip->get()) << s.event;
    EXPECT_FLOAT_EQ(source->volume, s.volume) << s.event;
    EXPECT_TRUE(source->isPlaying()) << s.event;
  }
}

TEST_F(Events, EachStandUpEventSetsTheTriggerItsOwnDelayLater) {
  build(true);
  const double start = t.engine().clock().time;
  event("Enemy_standUp");
  t.stepSeconds(0.5);
  // Asked for while the first stand-up is still waiting. The triggers are due at 0 + 2 = 2.0 s and
  // 0.5 + 2 = 2.5 s, so the second neither replaces nor postpones the first.
  event("Enemy_standUp");
  std::vector<double> at;
  for (int i = 0; i < 200; ++i) {
    t.step();
    // Taking the triggers clears them, so one stand-up is noted in a single frame.
    if (!takeTriggers(*delegate->animationScript).empty()) {
      at.push_back(t.engine().clock().time - start);
    }
  }
  ASSERT_EQ(at.size(), 2u);
  // The tolerance allows the trigger to be seen up to 0.02 s off its due time.
  EXPECT_NEAR(at[0], 2.0, 0.02 + 1e-6);
  EXPECT_NEAR(at[1], 2.5, 0.02 + 1e-6);
}

TEST_F(Events, MovementEventsSwitchAnEnemysControllerAndStrikableLayer) {
  build(true);
  event("DisableMovement");
  EXPECT_FALSE(brawler->enabled());
  // Leaving layer 9 means that the fighter can't be struck while his controller is off;
  // EnableMovement brings both back.
  EXPECT_EQ(root->layer(), 0);
  event("EnableMovement");
  EXPECT_TRUE(brawler->enabled());
  EXPECT_EQ(root->layer(), 9);
}

TEST_F(Events, MovementEventsLeaveAFighterWithoutABrawlerControllerAlone) {
  build(false);
  event("DisableMovement");
  // Without a controller the event does nothing at all, so even the layer stays as it was.
  EXPECT_EQ(root->layer(), 9);
  EXPECT_FALSE(delegate->enemyMovement);
}

TEST_F(Events, TheDeathEventRemovesTheWholeFighterThreeSecondsLater) {
  build(true);
  // Tracks the object's life; the plain root pointer would dangle once the fighter is gone.
  const Ref<GameObject> fighter(root);
  event("CharacterDied");
  event("Enemy_standUp");  // dies with him
  animatorOf(*delegate->animationScript).play("idle");
  t.stepSeconds(2.9);
  ASSERT_TRUE(fighter);
  // This brings the time to 2.9 + 0.2 = 3.1 s, just past the removal.
  t.stepSeconds(0.2);
  EXPECT_FALSE(fighter);
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

TEST_F(Events, TheJumpEndEventClearsTheJumpPose) {
  build(false);
  delegate->animationScript->jump();
  event("resumeIdle");
  EXPECT_FALSE(animatorOf(*delegate->animationScript).getBool("jump"));
  // Nothing is checked afterwards, so this shows just that the event has a handler that can be
  // called on this fighter.
  event("shakecameraOnFall");
}

}  // namespace
}  // namespace vigil::test
