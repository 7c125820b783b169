#include <string>

#include "RealScenes.h"
#include "ads/AdServices.h"
#include "prefs/Preferences.h"
#include "render/MeshRenderer.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using game::GameConstants;

class Flow : public RealScenes {
 protected:
  // Presses the button that moves on along the main path and waits for the next screen: it
  // must not come before `wait` seconds, with the loading overlay and the medium rectangle up
  // all along, and must come within a few frames after, the rectangle gone.
  void pressAndArrive(const std::string& button, const std::string& overlay,
                      const std::string& next, double wait = 3) {
    const std::string from = scene();
    press(button);
    const double pressed = now();
    while (now() - pressed < wait - 0.15) {
      ASSERT_EQ(scene(), from) << "left too early for " << next;
      ASSERT_TRUE(active(overlay)) << overlay;
      EXPECT_TRUE(MenuStage::mrecShown()) << "at " << now() - pressed << " s";
      t.step();
    }
    // A full-screen ad may hold the game meanwhile; its time does not count.
    for (int frames = 0; scene() != next && frames < 300; ++frames) t.step();
    ASSERT_EQ(scene(), next);
    EXPECT_LE(now() - pressed, wait + 0.55) << next;
    // The gameplay scene's briefing shows the rectangle again at once.
    if (next != "GamePlay") {
      EXPECT_FALSE(MenuStage::mrecShown()) << next;
    }
  }
};

TEST_F(Flow, FromTheMainMenuThroughTheShopsIntoALevel) {
  // A player some way into the game: three car levels open and 24000 coins saved.
  t.prefs().setInt(GameConstants::unlockedLevels, 3);
  t.prefs().setFloat(GameConstants::currency, 24000);
  t.loadScene("MainMenu");
  ASSERT_EQ(scene(), "MainMenu");
  pressAndArrive("MainCanvas/Play", "MainCanvas/LoadingOverlay", "ModeSelection");
  pressAndArrive("MainCanvas/CarMode", "MainCanvas/LoadingOverlay", "LevelSelection");
  EXPECT_EQ(GameConstants::activeMode, 1);

  // Level 4 is still locked: the press changes nothing.
  EXPECT_TRUE(active("MainCanvas/Levels/Level4/Lock"));
  EXPECT_FALSE(active("MainCanvas/Levels/Level3/Lock"));
  press("MainCanvas/Levels/Level4");
  t.stepSeconds(3.5);
  EXPECT_EQ(scene(), "LevelSelection");
  EXPECT_FALSE(active("MainCanvas/LoadingOverlay"));
  pressAndArrive("MainCanvas/Levels/Level2", "MainCanvas/LoadingOverlay", "CharacterSelection");
  EXPECT_EQ(GameConstants::activeLevel, 2);

  // The garage: the second vehicle is bought and chosen.
  EXPECT_EQ(object("MainCanvas/CoinBalance/Amount").getComponent<Text>()->text(), "24000");
  press("MainCanvas/Garage");
  t.step();
  ASSERT_EQ(scene(), "CarSelection");
  press("MainCanvas/Next");
  EXPECT_TRUE(active("MainCanvas/ForSale/Lock"));
  EXPECT_FALSE(active("MainCanvas/Select"));
  press("MainCanvas/ForSale/Buy");
  press("MainCanvas/Confirm/Box/Buy");
  EXPECT_FALSE(active("MainCanvas/Confirm"));
  EXPECT_FALSE(active("MainCanvas/ForSale"));
  EXPECT_EQ(object("MainCanvas/CoinBalance/Amount").getComponent<Text>()->text(), "4000");
  press("MainCanvas/Select");
  t.step();
  ASSERT_EQ(scene(), "CharacterSelection");
  EXPECT_EQ(GameConstants::activeCar, 2);

  // The third hero costs more than is left; the second is bought.
  press("MainCanvas/Chip3");
  press("MainCanvas/ForSale/Buy");
  press("MainCanvas/Confirm/Box/Buy");
  EXPECT_TRUE(active("MainCanvas/NotEnough"));
  EXPECT_FALSE(active("Stage"));
  press("MainCanvas/NotEnough/Box/OK");
  EXPECT_TRUE(active("Stage"));
  EXPECT_TRUE(active("MainCanvas/ForSale/Lock"));
  press("MainCanvas/Prev");
  EXPECT_TRUE(active("Stage/Turntable/Hero2"));
  press("MainCanvas/ForSale/Buy");
  press("MainCanvas/Confirm/Box/Buy");
  EXPECT_TRUE(active("MainCanvas/Completion"));
  press("MainCanvas/Completion/Box/OK");
  EXPECT_FALSE(active("MainCanvas/ForSale/Lock"));
  EXPECT_TRUE(active("Stage/Turntable/Hero2"));
  pressAndArrive("MainCanvas/Select", "MainCanvas/LoadingOverlay", "GamePlay");

  // In play: level 2 of car mode in the bought vehicle; the purchases were saved.
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  EXPECT_TRUE(active("PlayerCar"));
  EXPECT_TRUE(active("PlayerCar/Body2"));
  EXPECT_FALSE(active("PlayerCar/Body1"));
  EXPECT_FALSE(active("PlayerCar/Body3"));
  Preferences saved(t.dataDir().path() / "data" / "progress.db");
  EXPECT_FLOAT_EQ(saved.getFloat(GameConstants::currency), 3000);
  EXPECT_EQ(saved.getInt(GameConstants::car1), 1);
  EXPECT_EQ(saved.getInt(GameConstants::player1), 1);
  EXPECT_EQ(saved.getInt(GameConstants::player2), 0);
}

TEST_F(Flow, TheShopsLeadBackToTheModesAndTheMainMenu) {
  for (const char* shop : {"CarSelection", "CharacterSelection"}) {
    for (const auto& [button, next] : {std::pair{"MainCanvas/Modes", "ModeSelection"},
                                       std::pair{"MainCanvas/Home", "MainMenu"}}) {
      SCOPED_TRACE(std::string(shop) + " " + button);
      t.loadScene(shop);
      press(button);
      t.step();
      EXPECT_EQ(scene(), next);
    }
  }
}

TEST_F(Flow, TheGameplaySceneShowsTheChoicesInEveryAvatar) {
  struct Case {
    int mode, level, car, character;
  };
  for (const Case& c : {Case{1, 1, 3, 1}, Case{2, 1, 1, 3}, Case{1, 3, 2, 2}, Case{2, 3, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    GameConstants::activeMode = c.mode;
    GameConstants::activeLevel = c.level;
    GameConstants::activeCar = c.car;
    GameConstants::activeCharacter = c.character;
    t.loadScene("GamePlay");
    t.step();
    static const char* suits[] = {"hero_suit", "hero_suit_crimson", "hero_suit_emerald"};
    const std::string suit = suits[c.character - 1];
    if (c.level == 3) {
      EXPECT_EQ(heroLook("PlayerCharacter/Model"), suit + " " + suit + " hero_suit_dark");
      if (c.mode == 1) {
        EXPECT_EQ(active("CarLevels/Level3/ParkedCar/Large"), c.character == 1);
        EXPECT_EQ(active("CarLevels/Level3/ParkedCar/Small"), c.character != 1);
      }
    } else if (c.mode == 1) {
      for (int body = 1; body <= 3; ++body) {
        EXPECT_EQ(active("PlayerCar/Body" + std::to_string(body)), body == c.car) << body;
      }
    } else {
      static const char* paints[] = {"player_bike_paint", "bike_paint_crimson",
                                     "bike_paint_emerald"};
      EXPECT_EQ(object("PlayerBike/Frame").getComponent<MeshRenderer>()->materials[0]->name(),
                paints[c.character - 1]);
    }
  }
  EXPECT_FALSE(t.log().contains("the scene's materials stay"));
}

}  // namespace
}  // namespace vigil::test
