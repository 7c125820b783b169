/*
 * Follows a passenger from waiting at the kerb to sitting in the car, and checks what the pick-up
 * does to the level. The fixture builds one passenger with two zones that run the same script and
 * differ by tag: "PickUp" turns the person and switches their waiting animation, "Customer" takes
 * them aboard. The tests call the trigger methods directly with the car's collider, then read the
 * animator flags, the hierarchy, the briefing text and the panels. The last test covers the free
 * mode manager instead, which draws one passenger out of twelve and links them to the drop-off of
 * the same index.
 */
#include <array>
#include <string>

#include "LevelFixture.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "level/FreeModeManager.h"
#include "level/Obstacles.h"
#include "level/PickUpScript.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::PickUpScript;

// A waiting passenger with their zone ("PickUp"), their own trigger ("Customer"), a marker, a
// drop-off point and a seat in the car.
class Passenger : public LevelFixture {
 protected:
  void loadErrand(int mode, int level) {
    load(mode, level, [](Scene& s, game::GamePlayManager& m, game::LevelManager&) {
      GameObject& person = s.createObject("Rider");
      person.transform().setPosition({4, 0, 4});
      std::string error;
      person.addComponent<Animator>().setController(AssetRef(
          AnimationContent(ContentFolder::locate() / "anim").controller("passenger", error)));
      GameObject& seat = s.createObject("Seat", m.playerCar.get());
      seat.transform().setLocalPosition({0.4f, 0.5f, 0});
      GameObject& kerb = s.createObject("Kerb");
      // Straight ahead of the rider along z, from (4, 0, 4) to (4, 0, 10), so facing the kerb
      // means a forward vector of (0, 0, 1).
      kerb.transform().setPosition({4, 0, 10});
      GameObject& marker = s.createObject("Marker");
      GameObject& drop = s.createObject("Drop");
      // Starts switched off, so that seeing it on later proves the pick-up revealed it.
      drop.setActive(false);
      for (const char* tag : {"PickUp", "Customer"}) {
        GameObject& zone = s.createObject(tag, &person);
        zone.setTag(tag);
        zone.addComponent<BoxCollider>().setTrigger(true);
        auto& script = zone.addComponent<PickUpScript>();
        script.gpm = &m;
        script.customer = &person;
        script.sitPoint = &seat;
        script.lookAt = &kerb;
        script.objHide = &marker;
        script.nextDestination = &drop;
      }
    });
    // Bike levels and on-foot levels leave the car off, so it is switched on here for whichever
    // level was asked. Its place at x = 20 is well away from the rider at x = 4.
    object("Car").setActive(true);
    object("Car").transform().setPosition({20, 0, 0});
    waiting = &object("Rider");
  }
  PickUpScript& zone(const char* tag) {
    // Searches from the rider and not by scene path, because a pick-up moves the rider under the
    // car and their path changes.
    return *waiting->transform().find(tag)->gameObject().getComponent<PickUpScript>();
  }
  Collider& car() { return *object("Car").getComponent<Collider>(); }
  bool animation(const char* name) { return waiting->getComponent<Animator>()->getBool(name); }
  void pickUp() { zone("Customer").onTriggerEnter(car()); }

  GameObject* waiting = nullptr;
};

TEST_F(Passenger, WaitsFacingTheKerbAndTurnsBackWhenTheCarLeaves) {
  loadErrand(1, 4);
  zone("PickUp").onTriggerStay(car());
  EXPECT_TRUE(animation("isInside"));
  EXPECT_FALSE(animation("isOutside"));
  EXPECT_LT(glm::length(waiting->transform().forward() - Vec3(0, 0, 1)), 1e-4f);

  zone("PickUp").onTriggerExit(car());
  EXPECT_FALSE(animation("isInside"));
  EXPECT_TRUE(animation("isOutside"));
  // The rotation of all zeros is the identity.
  EXPECT_EQ(waiting->transform().rotation(), Rotation::identity());
}

TEST_F(Passenger, GetsInAndRidesOutOfSight) {
  loadErrand(2, 5);
  // A turn of 70 degrees beforehand, so that the identity rotation found below must come from the
  // pick-up.
  waiting->transform().setRotation(Rotation::fromEuler({0, 70, 0}));
  pickUp();
  EXPECT_FALSE(zone("Customer").enabled());
  EXPECT_TRUE(animation("isSit"));
  EXPECT_TRUE(animation("isInside"));
  EXPECT_EQ(waiting->parent(), &object("Car"));
  EXPECT_FALSE(waiting->activeSelf());
  // The seat is at local (0.4, 0.5, 0) in a car standing at (20, 0, 0), which gives (20.4, 0.5,
  // 0). The rider takes the seat's position but becomes a child of the car, not of the seat.
  EXPECT_EQ(waiting->transform().position(), Vec3(20.4f, 0.5f, 0));
  EXPECT_EQ(waiting->transform().rotation(), Rotation::identity());
  EXPECT_FALSE(active("Marker"));
  EXPECT_TRUE(active("Drop"));
  // Bike mode has no instruction and no ending here.
  t.stepSeconds(4);
  EXPECT_TRUE(active("HUD"));
  EXPECT_FALSE(active("Panels/Complete"));
}

// Lists how car levels answer a pick-up: some complete after three seconds, some show an
// instruction, and level 7 does neither. A level that completes hides the HUD until its panel
// comes.
TEST_F(Passenger, CarModeLevelsReactToThePickUp) {
  struct Case {
    int level;
    const char* instruction;  // null: none
    bool completes;
  };
  for (const Case& c :
       {Case{1, nullptr, true}, Case{2, nullptr, true},
        Case{3, "Drop off Customer to Destination Point !!", false},
        Case{6, "Drop off Customer to Destination Point !!", false},
        Case{10, "Drop off Customer to Destination Point !!", false}, Case{7, nullptr, false},
        Case{9, "Drop off Customer to Destination Place", false}}) {
    SCOPED_TRACE(c.level);
    loadErrand(1, c.level);
    object("Briefing").setActive(false);
    // A known text on a hidden box: where no instruction is due, both must be found unchanged.
    object("Briefing/Text").getComponent<Text>()->setText("before");
    pickUp();
    EXPECT_EQ(active("Briefing"), c.instruction != nullptr);
    EXPECT_EQ(text("Briefing/Text"), c.instruction ? c.instruction : "before");
    EXPECT_EQ(active("HUD"), !c.completes);
    t.stepSeconds(3 - dt);
    EXPECT_FALSE(active("Panels/Complete"));
    t.step();
    EXPECT_EQ(active("Panels/Complete"), c.completes);
    EXPECT_TRUE(active("HUD"));
  }
}

// Level 8 needs two pick-ups. The first gives the instruction and sets firstObjectiveCleared; the
// second, finding that flag set, starts the completion.
TEST_F(Passenger, LevelEightCompletesAtTheSecondPickUp) {
  loadErrand(1, 8);
  pickUp();
  EXPECT_EQ(text("Briefing/Text"), "Drop off Customer to Destination Point !!");
  EXPECT_TRUE(GameConstants::firstObjectiveCleared);
  t.stepSeconds(4);
  EXPECT_FALSE(active("Panels/Complete"));

  // The first pick-up disabled the script, so it is enabled again to stand for another waiting
  // passenger.
  zone("Customer").setEnabled(true);
  pickUp();
  EXPECT_FALSE(active("HUD"));
  t.stepSeconds(3);
  EXPECT_TRUE(active("Panels/Complete"));
}

TEST_F(Passenger, EachRunChoosesOnePassengerAndItsDropOff) {
  game::FreeModeManager* manager = nullptr;
  load(1, 4, [&manager](Scene& s, game::GamePlayManager&, game::LevelManager&) {
    manager = &s.createObject("FreeMode").addComponent<game::FreeModeManager>();
    for (int i = 0; i < 12; ++i) {
      GameObject& each = s.createObject("Rider" + std::to_string(i));
      // The riders start hidden, so the one found active was switched on by the manager.
      each.setActive(false);
      s.createObject("Zone", &each).addComponent<PickUpScript>();
      GameObject& drop = s.createObject("Drop" + std::to_string(i));
      drop.addComponent<game::Obstacles>();
      manager->customers.emplace_back(&each);
      manager->destinationPoint.emplace_back(&drop);
    }
  });
  // The manager has already drawn once while the scene loaded; this reads that draw.
  const int chosen = manager->num;
  GameObject& chosenRider = object("Rider" + std::to_string(chosen));
  GameObject& drop = object("Drop" + std::to_string(chosen));
  EXPECT_TRUE(chosenRider.activeSelf());
  for (int i = 0; i < 12; ++i) {
    if (i != chosen) {
      EXPECT_FALSE(manager->customers[static_cast<size_t>(i)]->activeSelf()) << i;
    }
  }
  EXPECT_EQ(drop.getComponent<game::Obstacles>()->nextObj.get(), &chosenRider);
  // The first child is the rider's zone, whose script must lead to the drop-off of the same index.
  EXPECT_EQ(chosenRider.transform()
                .child(0)
                .gameObject()
                .getComponent<PickUpScript>()
                ->nextDestination.get(),
            &drop);

  // A rounded draw over 0 to 11: the two ends half as often as the rest.
  std::array<int, 12> counts{};
  constexpr int draws = 24000;
  for (int i = 0; i < draws; ++i) {
    manager->randomCustomers();
    // These assertions end the test before a number out of range could index past the counts.
    ASSERT_GE(manager->num, 0);
    ASSERT_LE(manager->num, 11);
    ++counts[static_cast<size_t>(manager->num)];
  }
  // Rounding gives 1 to 10 a full unit of the 11-unit range each, and 0 and 11 half a unit. Of
  // 24000 draws, about 2182 fall on each inner number and 1091 on each end, together 24000 again.
  // The ten percent margin leaves room for chance: about 109 draws at the ends, over three
  // standard deviations.
  const double inner = draws / 11.0;
  for (size_t i = 0; i < counts.size(); ++i) {
    const double expected = (i == 0 || i == 11) ? inner / 2 : inner;
    EXPECT_NEAR(counts[i], expected, expected * 0.1) << i;
  }
}

}  // namespace
}  // namespace vigil::test
