/*
 * Checks the pose scripts, grenade, rope and target marker by building small scenes, setting each
 * script's public fields, stepping the app `t`, and reading back transforms, velocities, line
 * points or label text. The arm tests share `armController` and `figure`, whose known pose is the
 * baseline for what a script adds. Figures, bodies and the rope are kept inactive while they are
 * assembled and switched on once their fields are set. Tests that loop over arms destroy their
 * objects and step once more, so that the next round starts with only its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "math/Mathf.h"
#include "math/Rotation.h"
#include "physics/Rigidbody.h"
#include "player/AimScript.h"
#include "player/Grenade.h"
#include "player/IKHandling.h"
#include "player/MyLookAt.h"
#include "player/rope.h"
#include "render/LineRenderer.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

// A controller whose one clip holds the right arm: the upper arm as at rest, the forearm turned
// by `elbow` degrees. Each frame's pose starts from it, so what the code adds can be told apart.
AssetRef<AnimatorController> armController(float elbow) {
  std::string error;
  const std::string keys = R"({"length": 1, "loop": true, "bones": {
      "rightUpperArm": {"rotation": [[0, 0, 0, 0]]},
      "rightLowerArm": {"rotation": [[0, )" +
                           std::to_string(elbow) + R"(, 0, 0]]}}})";
  const auto clip = ClipReader::read("arm", keys, "arm.json", error);
  EXPECT_TRUE(clip) << error;
  // There is only one clip, so the source hands it out whatever name the controller asks for.
  const ControllerReader::ClipSource clips = [clip](const std::string&, std::string&) {
    return clip;
  };
  const auto controller = ControllerReader::read(
      "arm", R"({"parameters": {}, "defaultState": "arm", "states": {"arm": {"clip": "arm"}},
                 "transitions": []})",
      "arm.json", clips, error);
  EXPECT_TRUE(controller) << error;
  return AssetRef<AnimatorController>(controller);
}

class Props : public FighterTest {
 protected:
  // A figure with a right arm hanging straight from the shoulder at (0.2, 1.5, 0): upper and
  // lower arm 0.3 each.
  GameObject& figure(AssetRef<AnimatorController> controller) {
    // The figure is returned switched off. The caller adds its script, fills in the fields and
    // then activates the root, so the script never runs a frame without its target.
    GameObject& root = object("figure");
    root.setActive(false);
    root.addComponent<Animator>().setController(std::move(controller));
    GameObject& upper = object("rightUpperArm", {0.2f, 1.5f, 0}, &root);
    GameObject& lower = object("rightLowerArm", {0, 0, 0}, &upper);
    // Local offsets stack below the shoulder: the elbow ends at y = 1.5 - 0.3 = 1.2 and the hand
    // at 0.9, which is the animated hand position the IK test expects.
    lower.transform().setLocalPosition({0, -0.3f, 0});
    object("rightHand", {0, 0, 0}, &lower).transform().setLocalPosition({0, -0.3f, 0});
    return root;
  }
  // The path is relative to `root` and has to exist, because the result of `find` is dereferenced
  // unchecked.
  static Vec3 bonePosition(const GameObject& root, const char* path) {
    return root.transform().find(path)->position();
  }
};

TEST_F(Props, TheAimTurnsTheForearmAtTheTargetOverTheAnimationThenByTheOffset) {
  // The zero offset checks pure aiming; the other two check that the extra turn is applied, about
  // one axis and about all three.
  for (const Vec3 offset : {Vec3(0, 0, 0), Vec3(0, 90, 0), Vec3(-30, 10, 5)}) {
    // The clip bends the elbow by 40 degrees, so a forearm left to the animation would not match
    // the wanted rotation.
    GameObject& root = figure(armController(40));
    GameObject& target = object("target", {3, 1, 4});
    auto& aim = root.addComponent<game::AimScript>();
    aim.Target = &target;
    aim.Offset = offset;
    root.setActive(true);
    t.step(2);
    // The test never assigns `chest`; the script has to find the forearm by itself.
    ASSERT_TRUE(aim.chest);
    EXPECT_EQ(aim.chest->name(), "rightLowerArm");
    const Transform& bone = aim.chest->transform();
    // Multiplying the offset on the right turns the bone about its own axes after it has been
    // pointed at the target. Swapping the factors would turn it about the world axes instead.
    const Quat wanted = Rotation::lookRotation(target.transform().position() - bone.position()) *
                        Rotation::fromEuler(offset);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(bone.rotation(), wanted)), 1, 1e-5f)
        << "offset " << offset.x << ", " << offset.y << ", " << offset.z;
    t.engine().destroy(root);
    t.engine().destroy(target);
    t.step();
  }
}

TEST_F(Props, TheHandIsPulledTowardTheTargetAsFarAsTheWeightSays) {
  const Vec3 animated(0.2f, 0.9f, 0);
  // The goal is 0.4 below and 0.3 in front of the shoulder, 0.5 away, and so within the arm's full
  // length of 0.6. An unreachable goal would leave the hand short even at weight 1.
  const Vec3 goal(0.2f, 1.1f, 0.3f);
  struct Case {
    float weight;
    Vec3 hand;
  };
  // Weight 0.5 should put the hand halfway, at (0.2, 1.0, 0.15), which is also within reach.
  for (const Case c : {Case{0, animated}, Case{0.5f, (animated + goal) / 2.0f}, Case{1, goal}}) {
    GameObject& root = figure(armController(0));
    GameObject& target = object("target", goal);
    auto& ik = root.addComponent<game::IKHandling>();
    ik.IKTarget = &target;
    ik.IKWeight = c.weight;
    root.setActive(true);
    t.step(2);
    const Vec3 hand = bonePosition(root, "rightUpperArm/rightLowerArm/rightHand");
    EXPECT_LT(glm::distance(hand, c.hand), 0.01f) << "weight " << c.weight;
    // The weight must also arrive unchanged at the animator's right-hand goal.
    EXPECT_FLOAT_EQ(root.getComponent<Animator>()->ikPositionWeight(IKGoal::RightHand), c.weight);
    t.engine().destroy(root);
    t.engine().destroy(target);
    t.step();
  }
}

// Bodies around a grenade at the origin, weightless so only the blast moves them.
class Blast : public Props {
 protected:
  // Gravity, the kinematic flag and the colliders are set while the object is inactive. The
  // colliders are equal boxes on one object, so their number is the only thing that differs
  // between `single` and `triple`.
  Rigidbody& body(const std::string& name, Vec3 at, int colliders = 1, bool kinematic = false) {
    GameObject& o = object(name, at);
    o.setActive(false);
    auto& b = o.addComponent<Rigidbody>();
    b.setUseGravity(false);
    b.setKinematic(kinematic);
    for (int i = 0; i < colliders; ++i) o.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    o.setActive(true);
    return b;
  }
  game::Grenade& grenade(float fuse) {
    auto& g = object("grenade").addComponent<game::Grenade>();
    g.delayTime = fuse;
    return g;
  }
};

// `single` and `triple` sit at the same distance on opposite sides, which makes their speeds
// directly comparable. `held` is kinematic at distance 2, and `far` at distance 8 must not move.
TEST_F(Blast, TheFuseBurnsDownThenEveryBodyInReachIsThrownOncePerColliderAndTheGrenadeGoes) {
  Rigidbody& single = body("single", {2, 0, 0});
  Rigidbody& triple = body("triple", {-2, 0, 0}, 3);
  Rigidbody& held = body("held", {0, 0, 2}, 1, true);
  Rigidbody& far = body("far", {0, 0, 8});
  // A `Ref` can be tested after the grenade has destroyed itself; a plain C++ reference would be
  // left dangling.
  Ref<game::Grenade> g = &grenade(0.5f);
  // After 0.45 s of a 0.5 s fuse about 0.05 s remain. The next 0.1 s carries the total to 0.55 s,
  // past the end.
  t.stepSeconds(0.45);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->hasExploded);
  EXPECT_NEAR(g->countdown, 0.05f, 0.021f);
  EXPECT_TRUE(Mathf::vecEqual(single.velocity(), {0, 0, 0}));

  t.stepSeconds(0.1);
  EXPECT_FALSE(g) << "the grenade is gone with its blast";
  t.step();
  const Vec3 once = single.velocity();
  EXPECT_GT(once.x, 0.5f) << "thrown away from the grenade";
  // Three colliders give three pushes, in the opposite direction: if `single` leaves at x speed v,
  // `triple` must have -3v, within one percent of v.
  EXPECT_NEAR(triple.velocity().x, -3 * once.x, 0.01f * once.x) << "once per collider";
  EXPECT_FALSE(held.isKinematic()) << "a kinematic body is let go";
  EXPECT_GT(held.velocity().z, 0.5f);
  EXPECT_TRUE(Mathf::vecEqual(far.velocity(), {0, 0, 0})) << "beyond the blast radius";
}

TEST_F(Props, TheRopeRunsFromItsAnchorToTheWeightInWorldOrInItsOwnSpace) {
  for (const bool hasParent : {false, true}) {
    GameObject& ropeObject = object("rope", {1, 2, 3});
    ropeObject.setActive(false);
    // The rope object is both moved and turned, so a point in its own space has different numbers
    // from the same point in world space.
    ropeObject.transform().setRotation(Rotation::fromEuler({0, 90, 0}));
    auto& line = ropeObject.addComponent<LineRenderer>();
    // The line's space has to agree with the rope's `hasParent`: world points without a parent,
    // local points with one.
    line.useWorldSpace = !hasParent;
    auto& r = ropeObject.addComponent<game::rope>();
    GameObject& anchor = object("anchor", {0, 5, 0});
    GameObject& weight = object("weight", {0, 1, 0});
    r.target1 = &anchor;
    r.bob = &weight;
    r.hasParent = hasParent;
    ropeObject.setActive(true);
    t.step();
    // Moving the weight after a first frame shows that the line is updated again and not just laid
    // out once.
    weight.transform().setPosition({0.5f, 1, 0.2f});
    t.step();
    ASSERT_EQ(line.positions.size(), 2u);
    // `worldPoints` gives world positions in both modes, so the same expectations serve both
    // rounds.
    const std::vector<Vec3> drawn = line.worldPoints();
    EXPECT_TRUE(Mathf::vecEqual(drawn[0], {0, 5, 0})) << "hasParent " << hasParent;
    EXPECT_TRUE(Mathf::vecEqual(drawn[1], {0.5f, 1, 0.2f})) << "the line follows the weight";
    const Vec3 stored = line.positions[1];
    // The raw stored point equals the world position only in world mode; in local mode it must
    // differ.
    EXPECT_EQ(Mathf::vecEqual(stored, {0.5f, 1, 0.2f}), !hasParent);
    t.engine().destroy(ropeObject);
    t.step();
  }
}

TEST_F(Props, TheMarkerPointsAtItsTargetWithTheDistanceRoundedHalfToEven) {
  struct Case {
    float distance;
    const char* label;  // null: hidden
  };
  // Both halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. At distance 2 the
  // marker is hidden, while at 2.5 it still shows.
  const std::vector<Case> cases = {
      {12.4f, "Target: 12 M"}, {2.5f, "Target: 2 M"}, {3.5f, "Target: 4 M"}, {2, nullptr}};
  std::vector<game::MyLookAt*> markers;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Pairs stand 100 apart along x, and each target lies straight ahead along z, so the expected
    // forward direction is (0, 0, 1) for all.
    const Vec3 at(100.0f * static_cast<float>(i), 1, 0);
    auto& marker = object("marker", at).addComponent<game::MyLookAt>();
    marker.target = &object("target", at + Vec3(0, 0, cases[i].distance));
    marker.distTxt = &object("label").addComponent<Text>();
    markers.push_back(&marker);
  }
  t.step();
  for (size_t i = 0; i < cases.size(); ++i) {
    const game::MyLookAt& m = *markers[i];
    SCOPED_TRACE(cases[i].distance);
    // The field keeps the unrounded distance, and it is written for the hidden marker too.
    EXPECT_FLOAT_EQ(m.distance, cases[i].distance);
    EXPECT_EQ(m.gameObject().activeSelf(), cases[i].label != nullptr);
    if (!cases[i].label) continue;
    EXPECT_EQ(m.distTxt->text(), cases[i].label);
    EXPECT_NEAR(glm::dot(m.transform().forward(), Vec3(0, 0, 1)), 1, 1e-5f);
  }

  // Hidden, it stays hidden however far the target goes, until it is switched on again.
  game::MyLookAt& arrived = *markers.back();
  // The last marker stands at x = 300, so its target is now 20 away, far enough to be shown.
  arrived.target->transform().setPosition({300, 1, 20});
  t.step();
  EXPECT_FALSE(arrived.gameObject().activeSelf());
  EXPECT_EQ(arrived.distTxt->text(), "");
  arrived.gameObject().setActive(true);
  t.step();
  EXPECT_EQ(arrived.distTxt->text(), "Target: 20 M");
}

TEST_F(Props, AMarkerWithoutATargetDoesNothing) {
  auto& marker = object("marker", {0, 1, 0}).addComponent<game::MyLookAt>();
  marker.distTxt = &object("label").addComponent<Text>();
  // The 30 degree turn would be lost if the script rotated the marker without a target.
  marker.transform().setRotation(Rotation::fromEuler({0, 30, 0}));
  t.step();
  EXPECT_TRUE(marker.gameObject().activeSelf());
  EXPECT_EQ(marker.distTxt->text(), "");
  EXPECT_NEAR(marker.transform().eulerAngles().y, 30, 1e-3f);
}

}  // namespace
}  // namespace vigil::test
