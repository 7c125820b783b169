/*
 * Steps one marker through four states of a single scene, so each case also checks the change from
 * the state before it, including the return from hidden to shown.
 */
#include <gtest/gtest.h>

#include "TestApp.h"
#include "core/GameObject.h"
#include "level/RideAlong.h"
#include "math/Mathf.h"

namespace vigil::test {
namespace {

// A marker over the bike: it rides along while the bike is out and the hero is not on foot.
TEST(RideAlong, TheMarkerRidesOverTheVehicleInPlayOnly) {
  TestApp t{TestApp::headlessOptions()};
  GameObject *bike = nullptr, *hero = nullptr, *marker = nullptr, *arrow = nullptr;
  t.loadScene("S", [&](Scene& s) {
    bike = &s.createObject("Bike");
    hero = &s.createObject("Hero");
    marker = &s.createObject("Marker");
    arrow = &s.createObject("Arrow", marker);
    auto& ride = marker->addComponent<game::RideAlong>();
    ride.target = bike;
    ride.hiddenWhile = hero;
    ride.height = 2;
  });
  struct Case {
    const char* when;
    bool bikeOut, heroOnFoot, shown;
  };
  for (const Case& c :
       {Case{"riding", true, false, true}, Case{"on foot", true, true, false},
        Case{"riding again", true, false, true}, Case{"no bike", false, false, false}}) {
    SCOPED_TRACE(c.when);
    bike->setActive(c.bikeOut);
    hero->setActive(c.heroOnFoot);
    bike->transform().setPosition(Vec3(10, 1, -4));
    t.step();
    // The arrow is a child of the marker, so this reads false whether the component hides the
    // marker itself or only its children.
    EXPECT_EQ(arrow->activeInHierarchy(), c.shown);
    if (c.shown) {
      // The height is added to the bike's y alone: 1 + 2 = 3, with x and z taken over unchanged.
      EXPECT_TRUE(Mathf::vecEqual(marker->transform().position(), Vec3(10, 3, -4)));
    }
  }
}

}  // namespace
}  // namespace vigil::test
