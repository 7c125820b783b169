/*
 * Loads small JSON scenes through SceneIoTest and compares the resulting objects with what the
 * file gave or left out. The first test leaves fields out and expects the values a freshly
 * constructed Stats holds; the second gives every Stats field something other than its default, so
 * a field that was skipped can't pass by chance. Rotations are compared by angle, all other values
 * exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneIoFixture.h"
#include "math/Rotation.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;

// Measures the angle between the two rotations, so rounding in the conversion from Euler angles
// doesn't fail the test.
void expectNear(Quat a, Quat b) {
  EXPECT_LT(Rotation::angle(a, b), 0.01f);
}

TEST_F(SceneIoTest, FieldsAFileLeavesOutKeepTheirConstructionDefaults) {
  write("scenes/S.json", R"({"objects": [
    {"name": "Plain", "components": [{"class": "Stats"}]},
    {"name": "Some", "components": [{"class": "Stats", "hp": 5, "title": "boss"}]}
  ]})");
  ASSERT_TRUE(load("S"));
  // Comparing with a fresh Stats keeps the loop right when a default in the class changes. hp and
  // title stay out of the loop because "Some" sets them.
  const Stats defaults;
  for (const char* path : {"Plain", "Some"}) {
    SCOPED_TRACE(path);
    const Stats& s = component<Stats>(path);
    EXPECT_EQ(s.speed, defaults.speed);
    EXPECT_EQ(s.boss, defaults.boss);
    EXPECT_EQ(s.size, defaults.size);
    EXPECT_EQ(s.offset, defaults.offset);
    EXPECT_EQ(s.tint, defaults.tint);
    EXPECT_EQ(s.facing, defaults.facing);
    EXPECT_EQ(s.mood, defaults.mood);
    EXPECT_EQ(s.scores, defaults.scores);
  }
  EXPECT_EQ(component<Stats>("Plain").hp, 100);
  EXPECT_EQ(component<Stats>("Plain").title, "grunt");
  EXPECT_EQ(component<Stats>("Some").hp, 5);
  EXPECT_EQ(component<Stats>("Some").title, "boss");

  const GameObject& plain = find("Plain");
  EXPECT_EQ(plain.tag(), "Untagged");
  EXPECT_EQ(plain.layer(), 0);
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_EQ(plain.transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(plain.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(plain.getComponent<Stats>()->enabled());
}

TEST_F(SceneIoTest, EveryKindOfValueReachesItsField) {
  write("scenes/S.json", R"({"objects": [
    {"name": "A", "tag": "Enemy", "layer": 9, "active": false,
     "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [{"class": "Stats", "enabled": false, "hp": -4, "speed": 7, "boss": true,
                     "title": "", "size": [3, 4], "offset": [5, 6, 7], "tint": [0.5, 0.25, 0],
                     "facing": [10, 20, 30], "mood": "Angry", "scores": [3, 2, 1]}],
     "children": [{"name": "B", "components": [{"class": "Stats", "tint": [0, 0, 1, 0.5],
                                                 "scores": []}]}]}
  ]})");
  ASSERT_TRUE(load("S"));
  const GameObject& a = find("A");
  EXPECT_EQ(a.tag(), "Enemy");
  EXPECT_EQ(a.layer(), 9);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().localPosition(), Vec3(1, 2, 3));
  expectNear(a.transform().localRotation(), Rotation::fromEuler({0, 90, 0}));
  EXPECT_EQ(a.transform().localScale(), Vec3(2, 2, 2));

  const Stats& s = *a.getComponent<Stats>();
  EXPECT_FALSE(s.enabled());
  EXPECT_EQ(s.hp, -4);
  EXPECT_EQ(s.speed, 7.0f);
  EXPECT_TRUE(s.boss);
  // An empty string in the file is a value, not an omission: it replaces "grunt".
  EXPECT_EQ(s.title, "");
  EXPECT_EQ(s.size, Vec2(3, 4));
  EXPECT_EQ(s.offset, Vec3(5, 6, 7));
  // Three numbers leave alpha at 1. The child B gives four, and its alpha becomes 0.5.
  EXPECT_EQ(s.tint, (Color{0.5f, 0.25f, 0, 1}));
  expectNear(s.facing, Rotation::fromEuler({10, 20, 30}));
  EXPECT_EQ(s.mood, Mood::Angry);
  EXPECT_THAT(s.scores, ElementsAre(3, 2, 1));

  const Stats& b = *a.transform().child(0).gameObject().getComponent<Stats>();
  EXPECT_EQ(b.tint, (Color{0, 0, 1, 0.5f}));
  // An empty list also counts as given, so the default {7} is gone.
  EXPECT_TRUE(b.scores.empty());
}

}  // namespace
}  // namespace vigil::test
