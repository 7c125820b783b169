/*
 * Pins down the order in which components receive their lifecycle calls. Recorder components write
 * "label.call" into a shared journal, and the tests load a scene, step frames or change
 * activation, then compare the journal with an exact list. takeJournal both returns and empties
 * it, so a comparison covers only what happened since the last take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "core/Ref.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The label starts the journal entries of this recorder, which tells several of them apart in one
// list.
Recorder& addRecorder(GameObject& o, const std::string& label) {
  return o.addComponent<Recorder>(label);
}

class Lifecycle : public ::testing::Test {
 protected:
  // The journal outlives a single test, so drop whatever an earlier one left in it.
  void SetUp() override { takeJournal(); }
  TestApp t;
};

TEST_F(Lifecycle, SceneObjectsWakeWhenTheSceneLoadsAndStartBeforeTheirFirstUpdate) {
  t.engine().registerScene("A", [](Scene& s) {
    addRecorder(s.createObject("one"), "a");
    addRecorder(s.createObject("two"), "b");
  });
  t.engine().loadScene("A");
  EXPECT_THAT(takeJournal(), IsEmpty()) << "a load waits for the next frame";
  t.step();
  // Waking goes object by object, awake and onEnable together. Start, update and lateUpdate then
  // each go through all components before the next phase begins.
  EXPECT_THAT(takeJournal(),
              ElementsAre("a.awake", "a.onEnable", "b.awake", "b.onEnable", "a.start", "b.start",
                          "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"));
  t.step();
  EXPECT_THAT(takeJournal(), ElementsAre("a.update", "b.update", "a.lateUpdate", "b.lateUpdate"));
}

TEST_F(Lifecycle, ActivationChangesFollowTheHierarchy) {
  t.loadScene("A", [](Scene& s) {
    GameObject& parent = s.createObject("parent");
    parent.setActive(false);
    GameObject& child = s.createObject("child", &parent);
    addRecorder(child, "c");
    Recorder& off = addRecorder(child, "off");
    off.setEnabled(false);
  });
  EXPECT_THAT(takeJournal(), IsEmpty()) << "nothing wakes under an inactive parent";

  GameObject& parent = *t.engine().find("parent");
  parent.setActive(true);
  EXPECT_THAT(takeJournal(), ElementsAre("c.awake", "c.onEnable", "off.awake"))
      << "a disabled component wakes but is not enabled";
  // Activation woke the component at once, but start waits for the next frame, just before the
  // first update.
  t.step();
  EXPECT_THAT(takeJournal(), ElementsAre("c.start", "c.update", "c.lateUpdate"));

  parent.setActive(false);
  // An inactive frame must add nothing to the journal between onDisable and onEnable.
  t.step();
  parent.setActive(true);
  EXPECT_THAT(takeJournal(), ElementsAre("c.onDisable", "c.onEnable"))
      << "no second awake or start";

  // Components come back in the order they were added, so index 1 is "off".
  auto& off = *parent.child(0).getComponents<Recorder>()[1];
  // This one woke earlier without being enabled, so now it gets only onEnable and its postponed
  // start.
  off.setEnabled(true);
  t.step();
  EXPECT_THAT(takeJournal(), ElementsAre("off.onEnable", "off.start", "c.update", "off.update",
                                         "c.lateUpdate", "off.lateUpdate"));
}

TEST_F(Lifecycle, AwakeSeesChildrenAsActiveAsTheyAreAboutToBe) {
  struct LooksDown : Component {
    bool childActive = false;
    void awake() override {
      childActive = gameObject().childCount() > 0 && gameObject().child(0).activeInHierarchy();
    }
  };
  t.loadScene("A", [](Scene& s) {
    GameObject& parent = s.createObject("parent");
    parent.setActive(false);
    s.createObject("child", &parent);
    parent.addComponent<LooksDown>();
  });
  GameObject& parent = *t.engine().find("parent");
  // Awake runs inside this call, so the child must already count as active by then, although it is
  // activated along with its parent.
  parent.setActive(true);
  EXPECT_TRUE(parent.getComponent<LooksDown>()->childActive);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  t.loadScene("A", [](Scene& s) {
    addRecorder(s.createObject("host"), "h").onUpdate = [](Recorder& self) {
      // Loading took frame 1, so this fires in the first step after it. Without the check a new
      // component would be added in each update.
      if (self.engine().clock().frameCount == 2) addRecorder(self.gameObject(), "new");
    };
  });
  takeJournal();
  t.step();
  // The new component wakes inside addComponent, but having no start yet it gets neither update
  // nor lateUpdate in this frame.
  EXPECT_THAT(takeJournal(), ElementsAre("h.update", "new.awake", "new.onEnable", "h.lateUpdate"));
  t.step();
  EXPECT_THAT(takeJournal(),
              ElementsAre("new.start", "h.update", "new.update", "h.lateUpdate", "new.lateUpdate"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  t.loadScene("A", [](Scene& s) {
    GameObject& doomed = s.createObject("doomed");
    addRecorder(doomed, "d");
    addRecorder(s.createObject("child", &doomed), "c");
    addRecorder(s.createObject("killer"), "k").onUpdate = [](Recorder& self) {
      // Frame 2 is the first step after loading. Destroying from update shows that lateUpdate
      // still reaches the doomed objects.
      if (self.engine().clock().frameCount != 2) return;
      if (GameObject* d = self.engine().find("doomed")) self.engine().destroy(*d);
    };
  });
  Ref<GameObject> doomed = t.engine().find("doomed");
  takeJournal();
  t.step();
  // At the end of the frame the whole tree is disabled first and only then destroyed, parent
  // before child in both passes.
  EXPECT_THAT(takeJournal(), ElementsAre("d.update", "c.update", "k.update", "d.lateUpdate",
                                         "c.lateUpdate", "k.lateUpdate", "d.onDisable",
                                         "c.onDisable", "d.onDestroy", "c.onDestroy"))
      << "the object still takes part in the rest of the frame";
  EXPECT_FALSE(doomed);
  EXPECT_EQ(t.engine().find("doomed"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  t.loadScene("A", [](Scene& s) { s.createObject("x"); });
  Ref<GameObject> x = t.engine().find("x");
  t.engine().destroy(*x, 0.5f);
  // At 0.45 s the 0.5 s delay is not over; the next 0.1 s brings it to about 0.55 s.
  t.stepSeconds(0.45);
  EXPECT_TRUE(x);
  t.stepSeconds(0.1);
  EXPECT_FALSE(x);
}

TEST_F(Lifecycle, HooksReachOnlyClassesThatOverrideThem) {
  t.loadScene("A", [](Scene& s) {
    for (int i = 0; i < 3; ++i) s.createObject("inert").addComponent<Inert>();
    addRecorder(s.createObject("r"), "r");
  });
  // The hooks value is a set of flags for the lifecycle methods a class overrides; zero means that
  // it overrides none.
  EXPECT_EQ(typeOf<Inert>().hooks, 0u);
  EXPECT_TRUE(has(typeOf<Recorder>().hooks, Hook::Update));
  EXPECT_FALSE(has(typeOf<Recorder>().hooks, Hook::FixedUpdate));
}

TEST_F(Lifecycle, PauseAndQuitReachEnabledComponents) {
  t.loadScene("A", [](Scene& s) {
    addRecorder(s.createObject("on"), "on");
    // The disabled recorder must stay silent through pause, resume and quit.
    addRecorder(s.createObject("off"), "off").setEnabled(false);
  });
  takeJournal();
  t.app().pause(true);
  t.app().pause(false);
  t.app().shutDown();
  EXPECT_THAT(takeJournal(), ElementsAre("on.pause", "on.resume", "on.quit"));
}

}  // namespace
}  // namespace vigil::test
