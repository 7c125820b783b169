/*
 * Tests what happens when something enters a level's trigger objects: finish points, points where
 * the hero leaves the vehicle, and checkpoints. Each test builds its triggers while the level
 * loads, then calls onTriggerEnter itself with the car's or another object's collider, so no
 * physics contact has to be produced. Some effects must show at once, before any step. Others wait
 * behind a fade of 1.3 s and a loading cover of 1.6 s, and are timed by stepping until they
 * appear.
 */
#include <memory>
#include <string>

#include "LevelFixture.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "audio/AudioSource.h"
#include "audio/SoundBank.h"
#include "level/AnimationSet.h"
#include "level/CheckPoints.h"
#include "level/DestinationPoint.h"
#include "level/Obstacles.h"
#include "physics/BoxCollider.h"
#include "physics/Collision.h"
#include "physics/Rigidbody.h"
#include "render/MeshRenderer.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

using game::GameConstants;

class Triggers : public LevelFixture {
 protected:
  // A trigger object of the level with the component and tag.
  template <class T>
  static T& trigger(Scene& s, game::GamePlayManager& manager, const std::string& name,
                    const std::string& tag) {
    // The tag is set before the component is added, so it is already in place when the component
    // is created.
    GameObject& o = s.createObject(name);
    o.setTag(tag);
    o.addComponent<BoxCollider>().setTrigger(true);
    T& made = o.addComponent<T>();
    // The manager is handed over only to components that have a gpm member, so the helper also
    // compiles for those without one.
    if constexpr (requires { made.gpm; }) made.gpm = &manager;
    return made;
  }
  template <class T>
  T& the(const std::string& path) {
    // The component is dereferenced unchecked; the path must name an object that has it.
    return *object(path).getComponent<T>();
  }
  Collider& car() { return *object("Car").getComponent<Collider>(); }
  // Something else that touches a trigger.
  Collider& stranger() {
    // Found again by name on later calls, so repeated use adds no second collider.
    GameObject* o = t.engine().find("Stranger");
    if (!o) {
      o = &t.engine().createObject("Stranger");
      o->addComponent<BoxCollider>();
    }
    return *o->getComponent<Collider>();
  }
  bool kinematic(const std::string& path) {
    return object(path).getComponent<Rigidbody>()->isKinematic();
  }
};

TEST_F(Triggers, AFinishPointCompletesTheLevelBehindAFade) {
  load(1, 6, [](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
    trigger<game::DestinationPoint>(s, m, "Goal", "Finish");
  });
  // Only the player counts.
  the<game::DestinationPoint>("Goal").onTriggerEnter(stranger());
  // Gives a wrongly accepted touch a frame to take effect before the checks that nothing changed.
  t.step();
  EXPECT_TRUE(active("HUD"));
  EXPECT_FALSE(screenDark());

  the<game::DestinationPoint>("Goal").onTriggerEnter(car());
  // The HUD goes and the screen darkens inside the call itself; the panel comes only after the
  // fade, when the HUD is back.
  EXPECT_FALSE(active("HUD"));
  EXPECT_TRUE(screenDark());
  EXPECT_NEAR(stepUntil([&] { return active("Panels/Complete"); }), 1.3, 1e-6);
  EXPECT_TRUE(active("HUD"));
  EXPECT_FALSE(screenDark());
}

// Runs each mode and level through the whole sequence: touch, fade, move to the numbered start,
// loading cover. Levels without an arrival point still go through the fade and the cover, but car
// and hero stay as they were.
TEST_F(Triggers, LeavingTheVehiclePutsTheHeroOnFootAtTheLevelsArrivalPoint) {
  struct Case {
    int mode, level;
    int arrival;  // -1: the level has none
  };
  // The arrival is the index of a child of FighterStarts. It depends on mode and level together:
  // 1/1 uses 8 while 2/1 uses 0.
  for (const Case& c :
       {Case{1, 1, 8}, Case{2, 1, 0}, Case{1, 2, 0}, Case{2, 2, 8}, Case{1, 4, 1}, Case{2, 5, 2},
        Case{1, 6, 7}, Case{2, 7, 3}, Case{1, 8, 4}, Case{1, 3, -1}, Case{1, 10, -1}}) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    load(c.mode, c.level, [](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
      trigger<game::DestinationPoint>(s, m, "Scene", "carOut");
    });
    // Car and matching controls are switched on first, so finding them off later proves a change.
    object("Car").setActive(true);
    object("BikeControls").setActive(c.mode == 2);
    object("CarControls").setActive(c.mode == 1);
    // Whether the hero is already out may depend on the level, so the no-arrival cases compare
    // with this instead of a fixed value.
    const bool heroBefore = active("Hero");
    the<game::DestinationPoint>("Scene").onTriggerEnter(car());
    // The point is used once; the car stops where it is.
    EXPECT_FALSE(active("Scene"));
    EXPECT_TRUE(kinematic("Car"));
    EXPECT_TRUE(screenDark());

    EXPECT_NEAR(stepUntil([&] { return active("Panels/Loading"); }), 1.3, 1e-6);
    if (c.arrival < 0) {
      // The car stays visible here although it was made kinematic by the touch.
      EXPECT_TRUE(active("Car"));
      EXPECT_EQ(active("Hero"), heroBefore);
    } else {
      const std::string point = "FighterStarts/" + std::to_string(c.arrival);
      EXPECT_EQ(object("Hero").transform().position(), object(point).transform().position());
      for (const char* on : {"Hero", "HeroControls", "FighterCam"}) EXPECT_TRUE(active(on)) << on;
      // Both vehicles' controls and cameras must be off, whichever mode was played.
      for (const char* off : {"Car", "CarControls", "BikeControls", "CarCam", "BikeCam"}) {
        EXPECT_FALSE(active(off)) << off;
      }
    }
    // The loading cover stays 1.6 s.
    EXPECT_NEAR(stepUntil([&] { return !active("Panels/Loading"); }), 1.6, 1e-6);
  }
}

// The two points are alike but for their names, yet the first touch must lead to start 5 and the
// second to start 6, within one load of the level.
TEST_F(Triggers, LevelNineHasTwoArrivalsOnFoot) {
  load(2, 9, [](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
    trigger<game::DestinationPoint>(s, m, "First", "carOut");
    trigger<game::DestinationPoint>(s, m, "Second", "carOut");
  });
  for (const auto& [point, arrival] : {std::pair{"First", 5}, std::pair{"Second", 6}}) {
    SCOPED_TRACE(point);
    the<game::DestinationPoint>(point).onTriggerEnter(car());
    // One frame of 0.1 s more than the 1.3 s fade, so the hero has been moved by now.
    t.stepSeconds(1.4);
    EXPECT_EQ(object("Hero").transform().position(),
              object("FighterStarts/" + std::to_string(arrival)).transform().position());
    EXPECT_TRUE(GameConstants::firstObjectiveCleared);
  }
}

TEST_F(Triggers, ACheckpointRevealsTheNextAndLeavesItsEffectBehind) {
  load(1, 4, [](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
    auto& point = trigger<game::CheckPoints>(s, m, "Point1", "Untagged");
    point.gameObject().transform().setPosition({5, 0, 5});
    GameObject& next = s.createObject("Point2");
    next.setActive(false);
    point.nextDestination = &next;
    // The effect starts as a child of the point, which switches itself off when touched. It has to
    // be detached to stay visible.
    GameObject& sparks = s.createObject("Sparks", &point.gameObject());
    sparks.setActive(false);
    point.hitparticles = &sparks;
    // The sound sits on an object of its own, so switching the point off does not silence it.
    point.SoundClick = &s.createObject("Ding").addComponent<AudioSource>();
    point.SoundClick->setClip(SoundBank::make("click"));
  });
  // Looked up before the touch, because afterwards the effect is no longer under Point1.
  GameObject& sparks = object("Point1").transform().find("Sparks")->gameObject();
  auto& point = the<game::CheckPoints>("Point1");
  point.onTriggerEnter(car());
  EXPECT_FALSE(active("Point1"));
  EXPECT_TRUE(active("Point2"));
  EXPECT_TRUE(sparks.activeInHierarchy());
  EXPECT_EQ(sparks.parent(), nullptr);
  // The effect's position came from its parent; detaching must keep it in the world instead of
  // dropping it at the origin.
  EXPECT_EQ(sparks.transform().position(), Vec3(5, 0, 5));
  EXPECT_TRUE(object("Ding").getComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace vigil::test
