/*
 * Checks objects and what hangs on them: poses in a hierarchy, copying, searching, references that
 * notice destruction, and the game clock. The tests build objects directly in an empty scene,
 * where components wake as soon as they are added to an active object. Destruction needs a further
 * step before it can be seen. The last tests drive frames of chosen length to check time and the
 * state hash.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "core/Ref.h"
#include "math/Mathf.h"
#include "math/Rotation.h"

namespace vigil::test {
namespace {

// Registers no fields, yet a copy keeps its hp: plain values are copied without being listed in
// reflect.
class Health : public Component {
 public:
  int hp = 100;
};

class Linker : public Component {
 public:
  Ref<GameObject> hand;
  Ref<Health> health;
  std::vector<Ref<GameObject>> targets;
  // Registers the references by name, both single ones and a list, for the copying test to follow.
  static void reflect(ClassBuilder& c) {
    c.field("hand", &Linker::hand)
        .field("health", &Linker::health)
        .field("targets", &Linker::targets);
  }
};

class ObjectModel : public ::testing::Test {
 protected:
  void SetUp() override {
    t.loadScene("A", [](Scene&) {});
  }
  TestApp t;
};

TEST_F(ObjectModel, WorldPoseFollowsParentsAndReparentingKeepsItWhenAsked) {
  GameObject& parent = t.engine().createObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = t.engine().createObject("child", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  EXPECT_TRUE(Mathf::vecEqual(child.transform().position(), {12, 0, 0}))
      << "forward of a parent turned 90 degrees is +x, scaled by 2";

  // With true the world pose is kept. Without a parent, local and world are the same, so the local
  // position becomes (12, 0, 0).
  child.transform().setParent(nullptr, true);
  EXPECT_TRUE(Mathf::vecEqual(child.transform().position(), {12, 0, 0}));
  EXPECT_EQ(child.path(), "child");

  // With false the local values are kept and the object moves: (12, 0, 0) is doubled and turned to
  // (0, 0, -24), which puts it at (10, 0, -24) in the world.
  child.transform().setParent(&parent.transform(), false);
  EXPECT_TRUE(Mathf::vecEqual(child.transform().localPosition(), {12, 0, 0}));
  EXPECT_EQ(child.path(), "parent/child");
  EXPECT_EQ(t.engine().find("parent/child"), &child);

  // The position was read before this move, so a pose cached then would now be out of date.
  parent.transform().setPosition({0, 0, 0});
  EXPECT_TRUE(
      Mathf::vecEqual(child.transform().position(), parent.transform().transformPoint({12, 0, 0})))
      << "moving a parent moves the cached world pose of its children";
}

TEST_F(ObjectModel, InstantiateCopiesTheWholeTreeAndWakesTheCopy) {
  takeJournal();
  GameObject& original = t.engine().createObject("enemy");
  original.setTag("Enemy");
  original.setLayer(9);
  original.addComponent<Health>().hp = 42;
  GameObject& arm = t.engine().createObject("arm", &original);
  arm.addComponent<Recorder>("arm");
  // Drops the entries of the original arm waking, so that the list at the end holds only those of
  // the copy.
  takeJournal();

  GameObject& copy = t.engine().instantiate(original, {1, 2, 3}, Rotation::fromEuler({0, 180, 0}));
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.tag(), "Enemy");
  EXPECT_EQ(copy.layer(), 9);
  EXPECT_EQ(copy.getComponent<Health>()->hp, 42);
  ASSERT_EQ(copy.childCount(), 1u);
  EXPECT_NE(copy.child(0).getComponent<Recorder>(), arm.getComponent<Recorder>());
  EXPECT_TRUE(Mathf::vecEqual(copy.transform().position(), {1, 2, 3}));
  EXPECT_EQ(takeJournal(), (std::vector<std::string>{"arm.awake", "arm.onEnable"}));
}

TEST_F(ObjectModel, CopiesReferToTheirOwnPartsAndKeepOutsideReferences) {
  GameObject& outside = t.engine().createObject("outside");
  GameObject& original = t.engine().createObject("enemy");
  GameObject& hand = t.engine().createObject("hand", &original);
  auto& link = original.addComponent<Linker>();
  link.hand = &hand;
  link.health = &original.addComponent<Health>();
  // One target lies inside the copied tree and one outside. In the copy the first must point to
  // the new hand, while the second stays as it is.
  link.targets = {&hand, &outside};

  GameObject& copy = t.engine().instantiate(original);
  const auto& copied = *copy.getComponent<Linker>();
  EXPECT_EQ(copied.hand.get(), &copy.child(0));
  EXPECT_EQ(copied.health.get(), copy.getComponent<Health>());
  ASSERT_EQ(copied.targets.size(), 2u);
  EXPECT_EQ(copied.targets[0].get(), &copy.child(0));
  EXPECT_EQ(copied.targets[1].get(), &outside);
}

TEST_F(ObjectModel, FindingSkipsInactiveObjects) {
  GameObject& hidden = t.engine().createObject("hidden");
  hidden.setTag("Player");
  hidden.addComponent<Health>();
  hidden.setActive(false);
  GameObject& shown = t.engine().createObject("shown");
  shown.setTag("Player");
  shown.addComponent<Health>().hp = 7;

  // The hidden object was created first and has the same tag, so a search that ignored activity
  // would return it.
  EXPECT_EQ(t.engine().findWithTag("Player"), &shown);
  EXPECT_EQ(t.engine().findAllWithTag("Player").size(), 1u);
  ASSERT_NE(t.engine().findObjectOfType<Health>(), nullptr);
  EXPECT_EQ(t.engine().findObjectOfType<Health>()->hp, 7);
  // The search includes the object itself, but skips it while inactive unless true is passed.
  EXPECT_EQ(hidden.getComponentInChildren<Health>(), nullptr);
  EXPECT_NE(hidden.getComponentInChildren<Health>(true), nullptr);

  GameObject& child = t.engine().createObject("child", &shown);
  EXPECT_EQ(child.getComponentInParent<Health>(), shown.getComponent<Health>());
}

TEST_F(ObjectModel, RefsGoNullWhenTheirTargetIsDestroyed) {
  GameObject& o = t.engine().createObject("o");
  Ref<Health> health = &o.addComponent<Health>();
  Ref<GameObject> object = &o;
  t.engine().destroy(*health);
  // Destroying only marks the component; the reference turns null once the frame has ended. Its
  // object lives on.
  t.step();
  EXPECT_FALSE(health);
  EXPECT_TRUE(object);
  EXPECT_EQ(object->getComponent<Health>(), nullptr);
  t.engine().destroy(*object);
  t.step();
  EXPECT_FALSE(object);
}

TEST_F(ObjectModel, FixedStepsFollowScaledTime) {
  struct Physics : Component {
    int steps = 0;
    float seenDelta = 0;
    void fixedUpdate() override {
      ++steps;
      // Inside a fixed step, deltaTime gives the length of the step, 0.02 s, and not that of the
      // frame.
      seenDelta = Time::deltaTime();
    }
  };
  auto& p = t.engine().createObject("p").addComponent<Physics>();
  t.step(60);  // one second at 1/60
  // One second holds 50 steps of 0.02 s, though only 60 frames were drawn, so some frames run no
  // step.
  EXPECT_EQ(p.steps, 50);
  EXPECT_FLOAT_EQ(p.seenDelta, 0.02f);
  Time::setTimeScale(0);
  t.step(30);
  EXPECT_EQ(p.steps, 50);
  Time::setTimeScale(2);
  // Thirty frames are half a second, which scale 2 turns into one second of game time and 50 more
  // steps.
  t.step(30);
  EXPECT_EQ(p.steps, 100);
}

TEST_F(ObjectModel, FrameDeltaIsScaledAndClamped) {
  t.engine().frame(2.0);
  // A two-second frame moves the game by at most a third of a second, while the unscaled delta
  // keeps its full length.
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0, 1e-6);
  Time::setTimeScale(0.5f);
  t.engine().frame(0.1);
  EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
}

TEST_F(ObjectModel, StateHashSeesTransformsToTheMillimetre) {
  GameObject& o = t.engine().createObject("o");
  const uint64_t before = t.engine().stateHash();
  // A tenth of a millimetre vanishes in the rounding, so tiny float differences leave the hash
  // alone; two millimetres show.
  o.transform().setPosition({0.0001f, 0, 0});
  EXPECT_EQ(t.engine().stateHash(), before);
  o.transform().setPosition({0.002f, 0, 0});
  EXPECT_NE(t.engine().stateHash(), before);
}

}  // namespace
}  // namespace vigil::test
