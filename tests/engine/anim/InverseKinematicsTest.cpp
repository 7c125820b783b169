/*
 * Checks how an animator bends an arm so that the hand meets a goal, on top of the pose its
 * controller gives. SetUp places two figures five units apart with the same controller and steps
 * them together; goals are set on one, and the other shows where the animation alone would put the
 * hand. Goals and weights set between frames show in the bones after the next step.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HumanoidFixture.h"
#include "anim/AnimatorIKListener.h"

namespace vigil::test {
namespace {

class InverseKinematics : public HumanoidFixture {
 protected:
  void SetUp() override {
    t.loadScene("S", [](Scene&) {});
    // Two figures in the same pose: one keeps the animated pose to compare with.
    posed = &figure("posed", "hero", {0, 0, 0});
    twin = &figure("twin", "hero", {5, 0, 0});
    t.step(10);
  }
  Vec3 hand(Animator& a) { return a.boneTransform(HumanBone::RightHand)->position(); }
  Vec3 shoulder(Animator& a) { return a.boneTransform(HumanBone::RightUpperArm)->position(); }

  Animator* posed = nullptr;
  Animator* twin = nullptr;
};

TEST_F(InverseKinematics, WeightZeroLeavesTheAnimatedPose) {
  posed->setIKPosition(IKGoal::RightHand, {0.5f, 1.2f, 0.4f});
  posed->setIKPositionWeight(IKGoal::RightHand, 0);
  t.step(7);
  const Vec3 offset(5, 0, 0);
  EXPECT_LT(glm::length(hand(*posed) + offset - hand(*twin)), 1e-4f);
}

TEST_F(InverseKinematics, WeightOnePutsTheHandOnAReachableGoal) {
  // Set once before the loop: the weight holds from frame to frame while the goal moves.
  posed->setIKPositionWeight(IKGoal::RightHand, 1);
  for (const Vec3 goal : {Vec3(0.3f, 1.5f, 0.4f), Vec3(0.6f, 1.3f, 0.1f), Vec3(0.2f, 1.9f, 0.2f),
                          Vec3(0.25f, 1.1f, 0.1f)}) {
    posed->setIKPosition(IKGoal::RightHand, goal);
    t.step();
    EXPECT_LT(glm::length(hand(*posed) - goal), 1e-3f)
        << "goal " << goal.x << " " << goal.y << " " << goal.z;
  }
  // Compared in each figure's own frame, which removes the distance between the two.
  EXPECT_LT(glm::length(local(*posed, HumanBone::LeftHand) - local(*twin, HumanBone::LeftHand)),
            1e-4f)
      << "the other arm keeps its pose";
}

TEST_F(InverseKinematics, AGoalOutOfReachStretchesTheArmTowardIt) {
  posed->setIKPositionWeight(IKGoal::RightHand, 1);
  const Vec3 goal(2, 1.5f, 2);
  posed->setIKPosition(IKGoal::RightHand, goal);
  t.step();
  const Vec3 toHand = hand(*posed) - shoulder(*posed);
  const Vec3 toGoal = goal - shoulder(*posed);
  // A cosine above 0.999 allows under three degrees between the arm and the direction to the goal.
  EXPECT_GT(glm::dot(glm::normalize(toHand), glm::normalize(toGoal)), 0.999f);
  EXPECT_NEAR(glm::length(toHand), 0.56f, 0.01f) << "upper and lower arm end to end";
}

TEST_F(InverseKinematics, AStraightArmBendsItsElbowBackward) {
  Animator& still = figure("still", "prop_pole", {-5, 0, 0});  // keys no bone of the figure
  t.step();
  const Vec3 goal(-5 + 0.24f, 1.35f, 0.35f);
  still.setIKPositionWeight(IKGoal::RightHand, 1);
  still.setIKPosition(IKGoal::RightHand, goal);
  t.step();
  EXPECT_LT(glm::length(hand(still) - goal), 1e-3f);
  // The lower arm's origin is the elbow, and behind means a smaller z, here by at least 0.1.
  EXPECT_LT(still.boneTransform(HumanBone::RightLowerArm)->position().z, goal.z - 0.1f)
      << "the elbow stays behind the hand";
}

TEST_F(InverseKinematics, PartWeightsMoveTheHandPartOfTheWay) {
  const Vec3 goal(0.3f, 1.5f, 0.4f);
  posed->setIKPosition(IKGoal::RightHand, goal);
  posed->setIKPositionWeight(IKGoal::RightHand, 0.5f);
  t.step();
  // The animated position has to come from the twin, because the posed hand has already been
  // moved. At weight 0.5 the expected place is the midpoint of that position and the goal.
  const Vec3 animated = hand(*twin) - Vec3(5, 0, 0);
  EXPECT_LT(glm::length(hand(*posed) - (animated + goal) * 0.5f), 1e-3f);
}

// Follows a target object in every IK pass, as a hand reaching for a moving thing would.
struct Reacher : Component, AnimatorIKListener {
  Ref<GameObject> target;
  int passes = 0;
  void onAnimatorIK(Animator& animator) override {
    ++passes;
    animator.setIKPositionWeight(IKGoal::LeftHand, 1);
    animator.setIKPosition(IKGoal::LeftHand, target->transform().position());
  }
};

TEST_F(InverseKinematics, ListenersSetGoalsInEveryPassAfterThePose) {
  GameObject& target = t.engine().createObject("target");
  target.transform().setPosition({-0.3f, 1.4f, 0.35f});
  auto& reacher = posed->gameObject().addComponent<Reacher>();
  reacher.target = &target;
  t.step();
  EXPECT_EQ(reacher.passes, 1);
  EXPECT_LT(glm::length(posed->boneTransform(HumanBone::LeftHand)->position() -
                        target.transform().position()),
            1e-3f);
  // Only the target moves here; the hand can follow only if the listener runs again and sets a new
  // goal.
  target.transform().setPosition({-0.5f, 1.2f, 0.2f});
  t.step();
  EXPECT_LT(glm::length(posed->boneTransform(HumanBone::LeftHand)->position() -
                        target.transform().position()),
            1e-3f);

  // The listener would set the weight back to 1 in the next pass, so it is switched off before the
  // weight is cleared.
  reacher.setEnabled(false);
  posed->setIKPositionWeight(IKGoal::LeftHand, 0);
  t.step();
  EXPECT_LT(glm::length(local(*posed, HumanBone::LeftHand) - local(*twin, HumanBone::LeftHand)),
            1e-4f)
      << "the animation poses the arm afresh every frame";
}

}  // namespace
}  // namespace vigil::test
