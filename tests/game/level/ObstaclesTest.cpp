/*
 * Checks how an obstacle acts according to its tag: as a check point, a drop-off, the end of a
 * level or a solid thing to hit, and as the target of bound steps when it has no role. The scene
 * is built with one obstacle wired to the gameplay manager, and the tests call its trigger,
 * collision and step methods directly with a chosen collider instead of driving the car into it.
 * What follows is read from the car's rigidbody, the panels, the HUD, the saved coins and the log.
 * Delays are checked by stepping the engine, since the obstacle's later effects run on game time.
 */
#include <functional>
#include <memory>
#include <string>

#include "LevelFixture.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "level/Obstacles.h"
#include "physics/BoxCollider.h"
#include "physics/Collision.h"
#include "physics/Rigidbody.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// Loads an animator controller from the content folder. A failed load is recorded with the
// loader's message and returns null, but does not stop the test.
std::shared_ptr<const AnimatorController> controller(const std::string& name) {
  std::string error;
  auto found = AnimationContent(ContentFolder::locate() / "anim").controller(name, error);
  EXPECT_TRUE(found) << error;
  return found;
}

class ObstacleRoles : public LevelFixture {
 protected:
  using More = std::function<void(Scene&, game::GamePlayManager&, game::Obstacles&)>;

  // An obstacle of the role `tag` in level 4 of car mode, the car on the road.
  void loadWith(const std::string& tag, const More& more = {}) {
    // The tag and the extra step are captured by value, so the callback does not depend on this
    // function's arguments after it returns.
    load(1, 4, [tag, more](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
      GameObject& o = s.createObject("Obstacle");
      o.setTag(tag);
      // Only the "obstacle" role is solid and answers to collisions; the other tags make a trigger
      // volume.
      o.addComponent<BoxCollider>().setTrigger(tag != "obstacle");
      auto& obstacle = o.addComponent<game::Obstacles>();
      obstacle.gpm = &m;
      // Runs last, so a test can override what was set above and find the manager already
      // assigned.
      if (more) more(s, m, obstacle);
    });
  }
  game::Obstacles& obstacle() { return *object("Obstacle").getComponent<game::Obstacles>(); }
  Collider& car() { return *object("Car").getComponent<Collider>(); }
  bool carHeld() { return object("Car").getComponent<Rigidbody>()->isKinematic(); }
};

TEST_F(ObstacleRoles, ACheckPointHoldsThePlayerForFourSeconds) {
  loadWith("CheckPoint");
  obstacle().onTriggerEnter(car());
  EXPECT_FALSE(active("Obstacle"));
  EXPECT_FALSE(active("HUD"));
  EXPECT_TRUE(carHeld());
  // Stops one frame short of the four seconds, so the next step pins the release to the exact
  // frame.
  t.stepSeconds(4 - dt);
  EXPECT_TRUE(carHeld());
  t.step();
  EXPECT_FALSE(carHeld());
  EXPECT_TRUE(active("Car"));
  EXPECT_TRUE(active("HUD"));
}

TEST_F(ObstacleRoles, ADropOffLetsThePassengerOutAndPaysFifty) {
  prefs().setFloat(GameConstants::currency, 120);
  GameObject* rider = nullptr;
  loadWith("box", [&rider](Scene& s, game::GamePlayManager& m, game::Obstacles& o) {
    // Riding as a child of the player, the passenger sits at a local offset of (0, 1, 0). With the
    // car moved to (3, 0, 7), they must be let out at (3, 1, 7), keeping their world position when
    // detached.
    rider = &s.createObject("Rider", m.player.get());
    rider->setActive(false);
    rider->transform().setLocalPosition({0, 1, 0});
    o.nextObj = rider;
  });
  object("Car").transform().setPosition({3, 0, 7});
  obstacle().onTriggerEnter(car());
  EXPECT_FALSE(active("Obstacle"));
  EXPECT_EQ(rider->parent(), nullptr);
  EXPECT_TRUE(rider->activeSelf());
  EXPECT_EQ(rider->transform().position(), Vec3(3, 1, 7));
  EXPECT_FLOAT_EQ(coins(), 170);
  // The Ref turns empty when its object is destroyed, which the plain pointer could not tell.
  const Ref<GameObject> gone(rider);
  t.stepSeconds(3 - dt);
  EXPECT_TRUE(gone);
  t.step();
  EXPECT_FALSE(gone);
}

TEST_F(ObstacleRoles, TheEndStopsThePlayerAndCompletesOnceThreeSecondsLater) {
  loadWith("End", [](Scene& s, game::GamePlayManager& m, game::Obstacles&) {
    // A collider on a child of the car, tagged as the player. The car itself must be held although
    // the touched object is not the one carrying the rigidbody.
    GameObject& bumper = s.createObject("Bumper", m.playerCar.get());
    bumper.setTag("Player");
    bumper.addComponent<BoxCollider>();
  });
  object("Car").setActive(true);
  // The kill goal asked first.
  GameConstants::enemyDeadCount = 2;
  t.step();
  obstacle().onTriggerEnter(*object("Car/Bumper").getComponent<Collider>());
  EXPECT_TRUE(carHeld());
  EXPECT_FALSE(active("HUD"));
  t.stepSeconds(3);
  EXPECT_TRUE(active("Panels/Complete"));
  EXPECT_TRUE(active("HUD"));
  // The kill goal and the end both asked for a completion, but the level may be completed only
  // once.
  EXPECT_EQ(t.log().count("Level Complete"), 1);
}

TEST_F(ObstacleRoles, AHitObstacleFlashesEveryHalfSecondAndMayStopItsAnimation) {
  const auto flash = std::make_shared<Material>();
  const auto normal = std::make_shared<Material>();
  loadWith("obstacle", [&](Scene& s, game::GamePlayManager&, game::Obstacles& o) {
    GameObject& prop = s.createObject("Prop");
    prop.addComponent<Animator>().setController(AssetRef(controller("prop_slider")));
    // The animator sits on the parent, and the stop has to reach it there. The move also changes
    // the obstacle's path to "Prop/Obstacle", so the usual helper no longer finds it.
    o.transform().setParent(&prop.transform());
    o.gameObject().addComponent<MeshRenderer>().materials = {AssetRef<Material>(normal)};
    o.materialToRender = AssetRef<Material>(flash);
    o.objectMaterial = AssetRef<Material>(normal);
    o.isAnimator = true;
    s.createObject("Stranger").addComponent<BoxCollider>();
  });
  auto& hit = *object("Prop/Obstacle").getComponent<game::Obstacles>();
  const auto shown = [&hit] { return &hit.gameObject().getComponent<MeshRenderer>()->material(0); };
  // The stranger is not the player, so this hit must leave the normal material in place.
  hit.onCollisionEnter(Collision(*object("Stranger").getComponent<Collider>(), {}, {}));
  EXPECT_EQ(shown(), normal.get());

  hit.onCollisionEnter(Collision(car(), {0, 0, 5}, {}));
  EXPECT_TRUE(t.log().contains("player triggered True"));
  EXPECT_TRUE(t.log().contains("stop"));
  EXPECT_EQ(object("Prop").getComponent<Animator>()->speed(), 0);
  // The flash material shows at once on the hit, then the two swap every 0.5 s, which is five
  // frames.
  for (const Material* expected : {flash.get(), normal.get(), flash.get(), normal.get()}) {
    EXPECT_EQ(shown(), expected);
    t.stepSeconds(0.5);
  }
}

TEST_F(ObstacleRoles, BoundStepsCompleteOnceFailAndRunTheCutScene) {
  GameObject* before = nullptr;
  GameObject* after = nullptr;
  loadWith("Untagged", [&](Scene& s, game::GamePlayManager&, game::Obstacles& o) {
    before = &s.createObject("Before");
    after = &s.createObject("After");
    after->setActive(false);
    o.Obj = before;
    o.nextObj = after;
  });
  obstacle().startCutscene();
  EXPECT_FALSE(before->activeSelf());
  EXPECT_TRUE(after->activeSelf());

  obstacle().LevelComplete();
  obstacle().LevelComplete();
  EXPECT_EQ(t.log().count("Level Complete"), 1);

  // A fail step after that changes nothing: the level was won.
  object("HUD").setActive(false);
  obstacle().LevelFail();
  EXPECT_TRUE(active("HUD"));
  EXPECT_FALSE(active("Panels/Fail"));
}

TEST_F(ObstacleRoles, TheFailStepLosesTheLevelAtOnce) {
  loadWith("Untagged");
  object("HUD").setActive(false);
  obstacle().LevelFail();
  EXPECT_TRUE(active("HUD"));
  EXPECT_TRUE(active("Panels/Fail"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace vigil::test
