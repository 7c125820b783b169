/*
 * Follows the number of the chosen car from GameConstants::activeCharacter into the selection
 * screen and back, and into the scene that shows the car. Each case sets that number before it
 * loads a scene, then checks the car objects, the label or the number that results. The constants
 * are static and outlive a case, which is why SetUp resets them.
 */
#include <string>

#include "MenuStage.h"
#include "TestApp.h"
#include "shop/SelectVehicle.h"
#include "shop/VehicleSelection.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::VehicleSelection;

// The screen with its two cars, both shown as the scene left them, and the name label.
class TwoCars : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConstants::reset();
    stage.emptyScenes({"LevelSelection", "MainMenu"});
  }
  VehicleSelection& open(int activeCharacter) {
    GameConstants::activeCharacter = activeCharacter;
    t.loadScene("VehicleSelection", [](Scene& s) {
      auto& screen = s.createObject("Screen").addComponent<VehicleSelection>();
      screen.largeCar = &s.createObject("Large");
      screen.smallCar = &s.createObject("Small");
      Text& name = s.createObject("Name").addComponent<Text>();
      // No car has this name, so a case can tell a label the screen left alone from one it wrote.
      name.setText("as the scene has it");
      screen.carName = &name;
    });
    return *t.engine().findObjectOfType<VehicleSelection>();
  }
  // Joins the active cars and the label. With both cars on, the result begins "largesmall", which
  // shows that the screen has switched neither off.
  std::string shown() {
    std::string out;
    if (t.engine().find("Large")->activeSelf()) out += "large";
    if (t.engine().find("Small")->activeSelf()) out += "small";
    return out + " " + t.engine().find("Name")->getComponent<Text>()->text();
  }

  TestApp t{TestApp::headlessOptions(0.1)};
  MenuStage stage{t};
};

TEST_F(TwoCars, TheScreenOpensOnTheLastChoice) {
  open(1);
  EXPECT_EQ(shown(), "large Luxury Saloon");
  open(2);
  EXPECT_EQ(shown(), "small HunchBack Coupe");
  EXPECT_TRUE(t.log().contains("currentCar: 2"));
  // A number from another screen changes nothing until browsing reaches a car.
  open(3);
  EXPECT_EQ(shown(), "largesmall as the scene has it");
}

TEST_F(TwoCars, ForwardWrapsBackwardStopsAtTheFirst) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  // Next from 2 wraps to 1, while previous from 1 stays at 1. The 3 stands for no car here: next
  // takes it to 1, and previous takes it down to 2.
  for (const Case& c : {Case{1, true, 2}, Case{2, true, 1}, Case{3, true, 1}, Case{2, false, 1},
                        Case{1, false, 1}, Case{3, false, 2}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " prev"));
    VehicleSelection& screen = open(c.from);
    c.next ? screen.nextCar() : screen.prevCar();
    EXPECT_EQ(screen.currentCar, c.to);
  }
}

TEST_F(TwoCars, LeavingForLevelSelectionKeepsTheCarAsTheChoice) {
  VehicleSelection& screen = open(1);
  screen.nextCar();
  t.step();
  EXPECT_EQ(shown(), "small HunchBack Coupe");
  screen.toLevelSelection();
  // The choice is expected at once, before the frame that brings in the new scene, so that scene
  // can already read it while loading.
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "LevelSelection");
}

// Choice 3 falls to the small car here, whereas the selection screen leaves both cars as they were
// for the same number.
TEST_F(TwoCars, SelectVehicleShowsTheLargeCarOnlyForChoiceOne) {
  for (const auto& [choice, large] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{3, false}}) {
    GameConstants::activeCharacter = choice;
    t.loadScene("Street", [](Scene& s) {
      auto& select = s.createObject("Select").addComponent<game::SelectVehicle>();
      select.largeCar = &s.createObject("Large");
      select.smallCar = &s.createObject("Small");
    });
    EXPECT_EQ(t.engine().find("Large")->activeSelf(), large) << choice;
    EXPECT_EQ(t.engine().find("Small")->activeSelf(), !large) << choice;
  }
}

}  // namespace
}  // namespace vigil::test
