/*
 * Checks how an AnimationSet drives the bools of its Animator: goBack flips each time its period
 * runs out, and goUp is set when the player touches a prop tagged as a pole. The fixture builds
 * the prop with a controller from the content folder, and the tests read the bools back from the
 * animator.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestApp.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "level/AnimationSet.h"
#include "physics/BoxCollider.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

class Prop : public ::testing::Test {
 protected:
  // A prop with its animator and the component, tagged `tag`.
  void load(const std::string& tag) {
    t.loadScene("S", [this, tag](Scene& s) {
      GameObject& prop = s.createObject("Prop");
      prop.setTag(tag);
      std::string error;
      animator = &prop.addComponent<Animator>();
      animator->setController(AssetRef(
          AnimationContent(ContentFolder::locate() / "anim").controller("prop_pole", error)));
      ASSERT_TRUE(animator->controller()) << error;
      set = &prop.addComponent<game::AnimationSet>();
      set->animator = animator;
      set->time = 2;
      GameObject& player = s.createObject("Hero");
      player.setTag("Player");
      // These two colliders serve as arguments: the tests hand them to onTriggerEnter themselves,
      // so no physics contact is needed.
      hero = &player.addComponent<BoxCollider>();
      other = &s.createObject("Crate").addComponent<BoxCollider>();
    });
  }

  // Frames of 0.1 s make the 2 s period 20 frames long.
  TestApp t{TestApp::headlessOptions(0.1)};
  Animator* animator = nullptr;
  game::AnimationSet* set = nullptr;
  Collider* hero = nullptr;
  Collider* other = nullptr;
};

TEST_F(Prop, RestsThenGoesBackAndForthEveryPeriod) {
  load("Untagged");
  // The first frame started it; each period is 2 s.
  for (const bool expected : {true, false, true, false}) {
    // Stops one frame short of the period, where the old value must still hold; the 20th frame
    // then flips it.
    t.stepSeconds(2 - 0.1);
    EXPECT_NE(animator->getBool("goBack"), expected);
    t.step();
    EXPECT_EQ(animator->getBool("goBack"), expected);
  }
}

TEST_F(Prop, APoleRisesWhenThePlayerTouchesIt) {
  load("pole");
  set->onTriggerEnter(*other);
  // The touch is logged whoever it was, before or apart from the tag check, so the log shows that
  // the call arrived although goUp stays false.
  EXPECT_TRUE(t.log().contains("Obstacles:OnTriggerEnter: other is: Crate"));
  EXPECT_FALSE(animator->getBool("goUp"));
  set->onTriggerEnter(*hero);
  EXPECT_TRUE(animator->getBool("goUp"));
}

TEST_F(Prop, OnlyAPoleRises) {
  load("Untagged");
  // The same player collider that raises a pole; only the prop's own tag differs.
  set->onTriggerEnter(*hero);
  EXPECT_TRUE(t.log().contains("Obstacles:OnTriggerEnter: other is: Hero"));
  EXPECT_FALSE(animator->getBool("goUp"));
}

}  // namespace
}  // namespace vigil::test
