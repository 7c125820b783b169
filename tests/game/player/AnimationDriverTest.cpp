/*
 * Checks how orders to CharacterAnimation arrive at its Animator: one-shot moves as triggers,
 * lasting states as bools, and the idle order as a direct change of state. A fresh probe model is
 * built for each test, and the tables inside a test share that one driver, so a row must leave
 * nothing behind for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FighterFixture.h"

namespace vigil::test {
namespace {

using game::CharacterAnimation;

class Driver : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    driver = &probeModel(object("fighter"));
  }
  CharacterAnimation* driver = nullptr;
};

// One row of the trigger table; an empty triggers list means that the call must set none.
struct Order {
  const char* name;
  std::function<void(CharacterAnimation&)> call;
  std::vector<std::string> triggers;
};

TEST_F(Driver, EachOrderSetsItsOwnTriggerAndNothingElse) {
  // enemyAttack counts from 0 but the triggers from 1, so 0 sets attack1 and 2 sets attack3. The
  // indices just outside that range, 3 and -1, are ignored.
  const std::vector<Order> orders = {
      {"punch1", &CharacterAnimation::punch1, {"punch1"}},
      {"punch2", &CharacterAnimation::punch2, {"punch2"}},
      {"punch3", &CharacterAnimation::punch3, {"punch3"}},
      {"kick1", &CharacterAnimation::kick1, {"kick1"}},
      {"kick2", &CharacterAnimation::kick2, {"kick2"}},
      {"kick3", &CharacterAnimation::kick3, {"kick3"}},
      {"attack 0", [](CharacterAnimation& a) { a.enemyAttack(0); }, {"attack1"}},
      {"attack 1", [](CharacterAnimation& a) { a.enemyAttack(1); }, {"attack2"}},
      {"attack 2", [](CharacterAnimation& a) { a.enemyAttack(2); }, {"attack3"}},
      {"attack 3", [](CharacterAnimation& a) { a.enemyAttack(3); }, {}},
      {"attack -1", [](CharacterAnimation& a) { a.enemyAttack(-1); }, {}},
      {"knockDown", &CharacterAnimation::knockDown, {"knockdown"}},
      {"standup", &CharacterAnimation::standup, {"standup"}},
      {"hit", &CharacterAnimation::hit, {"hit"}},
      {"death", &CharacterAnimation::death, {"death"}},
  };
  for (const Order& o : orders) {
    o.call(*driver);
    // Taking the triggers must also clear them, or the one from this row would turn up in the
    // next.
    EXPECT_EQ(takeTriggers(*driver), o.triggers) << o.name;
  }
}

TEST_F(Driver, FlagsFollowTheirOrdersAndTheJumpPoseIsABool) {
  Animator& a = animatorOf(*driver);
  struct Flag {
    const char* parameter;
    std::function<void(bool)> set;
  };
  // Jump has no bool argument of its own: jump() sets the flag and resumeAfterJump() clears it.
  const std::vector<Flag> flags = {
      {"movement", [this](bool b) { driver->walk(b); }},
      {"run", [this](bool b) { driver->run(b); }},
      {"firing", [this](bool b) { driver->firing(b); }},
      {"jump", [this](bool b) { b ? driver->jump() : driver->resumeAfterJump(); }},
  };
  for (const Flag& f : flags) {
    f.set(true);
    EXPECT_TRUE(a.getBool(f.parameter)) << f.parameter;
    // A trigger could be used up within these frames, while a bool has to survive them.
    t.step(3);
    EXPECT_TRUE(a.getBool(f.parameter)) << f.parameter << " stays set";
    f.set(false);
    EXPECT_FALSE(a.getBool(f.parameter)) << f.parameter;
  }
  EXPECT_THAT(problems(), ::testing::IsEmpty()) << "every parameter has the kind the driver sets";
}

TEST_F(Driver, TheIdleOrderJumpsStraightToTheIdleState) {
  Animator& a = animatorOf(*driver);
  // Makes sure the model is not idle already, which would let the check below pass without the
  // order.
  ASSERT_EQ(a.currentState(), "start");
  driver->play_idleAnimation();
  // No frame is stepped in between, so the order must act at once and not through a transition.
  EXPECT_EQ(a.currentState(), "idle");
}

}  // namespace
}  // namespace vigil::test
