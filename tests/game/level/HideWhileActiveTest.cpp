#include <gtest/gtest.h>

#include "TestApp.h"
#include "core/GameObject.h"
#include "level/HideWhileActive.h"

namespace vigil::test {
namespace {

// The rider on the bike goes while the hero is on his feet and is back when he is not.
TEST(HideWhileActive, ShowsItsChildrenOnlyWhileTheWatchedObjectIsOff) {
  TestApp t{TestApp::headlessOptions()};
  GameObject *hero = nullptr, *seat = nullptr, *rider = nullptr;
  game::HideWhileActive* hide = nullptr;
  t.loadScene("S", [&](Scene& s) {
    hero = &s.createObject("Hero");
    seat = &s.createObject("Seat");
    rider = &s.createObject("Rider", seat);
    hide = &seat->addComponent<game::HideWhileActive>();
    hide->watched = hero;
  });
  for (const bool onFoot : {false, true, false, true}) {
    hero->setActive(onFoot);
    t.step();
    EXPECT_EQ(rider->activeInHierarchy(), !onFoot) << (onFoot ? "on foot" : "riding");
  }
  hide->watched = nullptr;
  t.step();
  EXPECT_TRUE(rider->activeInHierarchy()) << "nothing to watch: always shown";
}

}  // namespace
}  // namespace vigil::test
