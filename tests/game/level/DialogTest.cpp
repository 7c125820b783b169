/*
 * Checks the briefings from two sides: the lookup of a story by mode and level, and the box that
 * types a text out in a running scene. The scene tests load the fixture's gameplay scene, take the
 * box from it and follow its text and button frame by frame. The fixture leaves the typing speed
 * at 0, so tests about timing set their own after loading.
 */
#include <string>

#include "LevelFixture.h"

namespace vigil::test {
namespace {

using game::DialogScript;
using game::GameConstants;

// The stories are compared exactly, closing spaces included: B3, B4, B8 and B9 end in one, the
// others do not.
const char* const B1 =
    "The gangster is attacking police officers in the park. Reach at the park and save the cops. "
    "Fulfill your duty as a superhero.";
const char* const B2 =
    "A gangster is attacking an armored car to steal cash boxes. Drive your superhero vehicle and "
    "reach the highway and stop the gangster.";
const char* const B3 =
    "Some gangsters are taking people, hostage, at the fuel station. Drive your superhero vehicle "
    "to reach the crime scene and fight these bad guys in this superhero game. ";
const char* const B4 =
    "Some prison escapists are stealing cars over the bridge and spreading chaos in the city. "
    "Drive your superhero vehicle to the bridge and take down these gangsters in this superhero "
    "game. ";
const char* const B5 =
    "A few gangsters are attacking the port to steal the cargo from trucks. Drive your superhero "
    "vehicle to reach the city port and take down the armed gangster in this superhero game.";
const char* const B6 =
    "Prisoners are trying to fly out of prison with police helicopters. Drive your superhero "
    "vehicle to the city prison. Take down the prisoners in this superhero game.";
const char* const B7 =
    "The gangster is trying to help a fellow injured gangster by taking them hostage in the "
    "hospital. Drive your superhero vehicle and take down the gangster to save the city.";
const char* const B8 =
    "Gangsters are attacking city banks to steal cash and gold. Drive your superhero vehicle and "
    "take down the bad guys in this game. ";
const char* const B9 =
    "The gangster is trying to steal cargo from the ship dockyard. Drive your superhero vehicle to "
    "the dockyard and take down the gangsters in this action-packed superhero game. ";
const char* const B10 = "Your Hero has Gone Berserk! Kill 5 Public Civilians!";

TEST(Briefings, EachLevelTellsItsStoryAndTheModesExchangeTheFirstTwo) {
  struct Case {
    int mode, level;
    const char* story;  // empty: none
  };
  // Mode 2 swaps the first two stories. From level 3 on each level is asked in one mode only, odd
  // ones in mode 1 and even ones in mode 2. Levels 0 and 11 lie just outside the range, and mode 3
  // has no stories.
  for (const Case& c :
       {Case{1, 1, B1}, Case{1, 2, B2}, Case{2, 1, B2}, Case{2, 2, B1}, Case{1, 3, B3},
        Case{2, 4, B4}, Case{1, 5, B5}, Case{2, 6, B6}, Case{1, 7, B7}, Case{2, 8, B8},
        Case{1, 9, B9}, Case{2, 10, B10}, Case{1, 0, ""}, Case{1, 11, ""}, Case{3, 1, ""}}) {
    EXPECT_EQ(DialogScript::briefingFor(c.mode, c.level), c.story) << c.mode << "/" << c.level;
  }
}

class Briefing : public LevelFixture {};

TEST_F(Briefing, TypesTheStoryThenShowsItsButtonWithTheAdAlongside) {
  // Comes before load because it loads a scene of its own.
  startAdService();
  load(2, 4);
  object("Briefing").getComponent<DialogScript>()->speed = 0.2f;
  EXPECT_TRUE(mrecShown());
  // The box's text starts with one space; the story keeps its own final space.
  const std::string typed = std::string(" ") + B4;
  // The frame limit keeps a stuck box from hanging the test; the comparison after the loop tells a
  // finished text from a used-up limit.
  for (int frame = 0; text("Briefing/Text") != typed && frame < 2000; ++frame) {
    EXPECT_FALSE(active("Briefing/OK"));
    t.step();
    const std::string shown = text("Briefing/Text");
    // Zero only if the shown text is a beginning of the whole, so a skipped or doubled letter
    // fails at once.
    ASSERT_EQ(typed.compare(0, shown.size(), shown), 0) << shown;
  }
  ASSERT_EQ(text("Briefing/Text"), typed);
  // The button follows the last letter after one more wait of the same length.
  t.stepSeconds(0.2);
  EXPECT_TRUE(active("Briefing/OK"));
  object("Briefing").getComponent<DialogScript>()->hideDialog();
  EXPECT_FALSE(active("Briefing"));
  EXPECT_FALSE(mrecShown());
}

TEST_F(Briefing, TypingKeepsTimeWithItsSpeed) {
  // Level 0 has no story, so nothing else is being typed into the box.
  load(1, 0);
  DialogScript& box = *object("Briefing").getComponent<DialogScript>();
  box.speed = 0.3f;
  box.showObjectiveBox("abc");
  EXPECT_EQ(text("Briefing/Text"), " a");
  for (const char* expected : {" ab", " abc"}) {
    // At 0.3 s a letter, 0.2 s must not be enough, and the next frame must be.
    t.stepSeconds(0.2);
    EXPECT_NE(text("Briefing/Text"), expected);
    t.step();
    EXPECT_EQ(text("Briefing/Text"), expected);
  }
  EXPECT_FALSE(active("Briefing/OK"));
  t.stepSeconds(0.3);
  EXPECT_TRUE(active("Briefing/OK"));
}

TEST_F(Briefing, NoLevelNoBriefingAndNoAd) {
  // With the service running, a missing ad is down to the level and not to absent ads.
  startAdService();
  load(1, 0);
  t.stepSeconds(1);
  EXPECT_EQ(text("Briefing/Text"), "");
  EXPECT_FALSE(mrecShown());
}

TEST_F(Briefing, ShortTextsShowAtOnce) {
  load(1, 0);
  DialogScript& box = *object("Briefing").getComponent<DialogScript>();
  // Closed before each call, so that the box being active shows that the call itself opened it.
  box.hideDialog();
  box.showObjective("Go!");
  EXPECT_TRUE(active("Briefing"));
  EXPECT_EQ(text("Briefing/Text"), "Go!");
  box.hideDialog();
  box.scaleUp("Faster!");
  EXPECT_TRUE(active("Briefing"));
  EXPECT_EQ(text("Briefing/Text"), "Faster!");
}

}  // namespace
}  // namespace vigil::test
