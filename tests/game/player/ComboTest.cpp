/*
 * Drives a PlayerAttack with key events and checks which animation triggers it sets and which
 * combo state it ends in. Key events go into the input queue, a step lets the attack read them,
 * and takeTriggers reads and clears what was set on the probe model under the hero. The table
 * covers chains of presses inside the 0.4 s window; the other tests cover the opening state, the
 * length of the window, the jump pose and one very long frame. The combo state carries over from
 * press to press, so tests that need another start assign it directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FighterFixture.h"
#include "player/PlayerAttack.h"

namespace vigil::test {
namespace {

using game::ComboState;
using Triggers = std::vector<std::string>;

class Combo : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    GameObject& root = object("hero");
    // The hero stays inactive while it is put together, so the attack starts with its model and
    // driver already in place.
    root.setActive(false);
    driver = &probeModel(root);
    attack = &root.addComponent<game::PlayerAttack>();
    root.setActive(true);
    t.step();
  }
  // One frame with these buttons pressed ("punch", "kick", "Jump"); what it played.
  Triggers frame(std::initializer_list<KeyCode> keys) {
    // press() runs the step itself and leaves the key releases queued, so the triggers read next
    // belong to the press alone.
    press(keys);
    const Triggers played = takeTriggers(*driver);
    t.step();  // the release
    takeTriggers(*driver);
    return played;
  }
  bool jumpPose() const { return animatorOf(*driver).getBool("jump"); }

  game::CharacterAnimation* driver = nullptr;
  game::PlayerAttack* attack = nullptr;
};

// Named by action, not by key: J here is jump, on Space, while punch sits on the J key.
constexpr KeyCode P = KeyCode::J;
constexpr KeyCode K = KeyCode::K;
constexpr KeyCode J = KeyCode::Space;

struct Row {
  const char* name;
  ComboState from;
  std::vector<std::vector<KeyCode>> frames;
  std::vector<Triggers> played;  // per frame
  ComboState to;
};

class ComboTable : public Combo, public ::testing::WithParamInterface<Row> {};

TEST_P(ComboTable, PressesWithinTheWindowFollowTheTable) {
  const Row& row = GetParam();
  attack->current_Combo_State = row.from;
  ASSERT_EQ(row.frames.size(), row.played.size());
  for (size_t i = 0; i < row.frames.size(); ++i) {
    const auto& keys = row.frames[i];
    // This step also delivers the releases queued by the previous pass, so the next key down
    // counts as a new press. A pass costs two steps, 0.04 s, so even five presses span only 0.16
    // s.
    press({});  // a quiet frame between presses
    for (KeyCode k : keys) push(InputEvent::keyDown(k));
    t.step();
    EXPECT_EQ(takeTriggers(*driver), row.played[i]) << row.name << ", frame " << i;
    for (KeyCode k : keys) push(InputEvent::keyUp(k));
  }
  EXPECT_EQ(attack->current_Combo_State, row.to) << row.name;
}

const Triggers none;

// The rows with both keys show that the punch is handled first. From NONE it leads to PUNCH_1,
// where a kick plays nothing; from PUNCH_1 it leads to PUNCH_2, from which kick1 follows in the
// same frame.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComboTable,
    ::testing::Values(
        Row{"three punches",
            ComboState::NONE,
            {{P}, {P}, {P}, {P}},
            {{"punch1"}, {"punch2"}, {"punch3"}, none},
            ComboState::PUNCH_3},
        Row{"punches into kicks",
            ComboState::NONE,
            {{P}, {P}, {K}, {K}, {K}},
            {{"punch1"}, {"punch2"}, {"kick1"}, {"kick2"}, none},
            ComboState::KICK_2},
        Row{"a kick after one punch plays nothing",
            ComboState::NONE,
            {{P}, {K}},
            {{"punch1"}, none},
            ComboState::PUNCH_1},
        Row{"two kicks from rest",
            ComboState::NONE,
            {{K}, {K}, {P}},
            {{"kick1"}, {"kick2"}, none},
            ComboState::KICK_2},
        Row{"punch and kick together from rest",
            ComboState::NONE,
            {{P, K}},
            {{"punch1"}},
            ComboState::PUNCH_1},
        Row{"punch and kick together after a punch",
            ComboState::PUNCH_1,
            {{P, K}},
            {{"punch2", "kick1"}},
            ComboState::KICK_1},
        Row{"a punch after a kick loses the kick of its frame",
            ComboState::KICK_1,
            {{P, K}},
            {none},
            ComboState::KICK_1},
        Row{"a kick ends the punches", ComboState::PUNCH_3, {{K}}, {none}, ComboState::PUNCH_3}));

// A new attack begins in PUNCH_1 with no timer running, which is why its first punch plays punch2.
// A kick from there plays nothing but starts the timer that brings the state back to NONE.
TEST_F(Combo, TheFirstPunchOfALifeThrowsTheSecondAndTheFirstKickOnlyOpensTheWindow) {
  EXPECT_EQ(attack->current_Combo_State, ComboState::PUNCH_1);
  EXPECT_FALSE(attack->activateTimerToReset);
  EXPECT_EQ(frame({P}), Triggers{"punch2"});

  t.stepSeconds(0.5);
  ASSERT_EQ(attack->current_Combo_State, ComboState::NONE);
  attack->current_Combo_State = ComboState::PUNCH_1;  // as at the start
  EXPECT_EQ(frame({K}), none);
  EXPECT_TRUE(attack->activateTimerToReset);
  t.stepSeconds(0.5);
  EXPECT_EQ(attack->current_Combo_State, ComboState::NONE);
}

TEST_F(Combo, TheWindowRunsOutPointFourSecondsAfterTheLastAcceptedPress) {
  attack->current_Combo_State = ComboState::NONE;
  frame({P});
  frame({P});
  frame({P});  // punch3 at the frame of this press
  // frame() takes two steps, the press and the release, so the press lies one step of 0.02 s
  // before the current time.
  const double third = t.engine().clock().time - 0.02;
  frame({P});  // ignored: no restart
  while (attack->current_Combo_State != ComboState::NONE) t.step();
  // The frame of the press counts its own time into the window.
  EXPECT_NEAR(t.engine().clock().time - third, 0.4 - 0.02, 1e-6);
  EXPECT_EQ(frame({P}), Triggers{"punch1"}) << "a fresh combo";
}

TEST_F(Combo, JumpShowsThePoseUnlessAnIgnoredPressEndedTheFrame) {
  frame({J});
  EXPECT_TRUE(jumpPose());
  // The pose is a bool, not a trigger, and takeTriggers leaves it alone, so it must be cleared by
  // hand before the loop.
  animatorOf(*driver).setBool("jump", false);

  for (ComboState s : {ComboState::PUNCH_3, ComboState::KICK_1, ComboState::KICK_2}) {
    attack->current_Combo_State = s;
    frame({P, J});
    EXPECT_FALSE(jumpPose()) << static_cast<int>(s);
  }
}

TEST_F(Combo, AFrameLongerThanTheWindowEndsItInTheFrameOfThePress) {
  Time::setTimeScale(2);
  t.step();
  attack->current_Combo_State = ComboState::NONE;
  // 0.02 s real frames scaled to 0.04: stretch one to 0.5 s of game time.
  push(InputEvent::keyDown(P));
  t.engine().frame(0.25);
  EXPECT_EQ(takeTriggers(*driver), Triggers{"punch1"});
  // The punch opens a window of 0.4 s and the same frame takes 0.5 s off it, so the state is back
  // at NONE although punch1 was played.
  EXPECT_EQ(attack->current_Combo_State, ComboState::NONE);
  EXPECT_FALSE(attack->activateTimerToReset);
}

}  // namespace
}  // namespace vigil::test
