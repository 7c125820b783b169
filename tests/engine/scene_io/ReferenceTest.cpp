/*
 * Checks how paths in a scene file become references to objects and components once the scene is
 * loaded. One test covers single references, a named class and a list; the other checks that a
 * component of the wrong class fails the whole load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneIoFixture.h"

namespace vigil::test {
namespace {

TEST_F(SceneIoTest, ReferencesResolveByPathIncludingForwardOnesAndLists) {
  // Hunter stands before World in the file, so each of its paths points to an object that comes
  // later.
  write("scenes/S.json", R"({"objects": [
    {"name": "Hunter", "components": [{"class": "Follower",
      "target": "World/Prey",
      "stats": "World/Prey",
      "any": {"path": "World/Prey", "class": "Follower"},
      "waypoints": ["World", "World/Prey", null]}]},
    {"name": "World", "children": [
      {"name": "Prey", "components": [{"class": "Stats"}, {"class": "Follower"}]}]}
  ]})");
  ASSERT_TRUE(load("S"));
  const Follower& hunter = component<Follower>("Hunter");
  GameObject& prey = find("World/Prey");
  EXPECT_EQ(hunter.target.get(), &prey);
  EXPECT_EQ(hunter.stats.get(), prey.getComponent<Stats>());
  // Prey's first component is a Stats, so the path alone would be ambiguous for a field that takes
  // any Component.
  EXPECT_EQ(hunter.any.get(), prey.getComponent<Follower>()) << "the named class, not the first";
  // The null in the list keeps its place as an empty reference.
  EXPECT_THAT(hunter.waypoints, ::testing::ElementsAre(Ref<GameObject>(&find("World")),
                                                       Ref<GameObject>(&prey), nullptr));
}

TEST_F(SceneIoTest, ComponentReferenceOfTheWrongClassIsAnError) {
  write("scenes/S.json", R"({"objects": [
    {"name": "A", "components": [{"class": "Follower", "stats": {"path": "A", "class": "Follower"}}]}
  ]})");
  // A does have a Follower, but the stats field holds a Ref<Stats>, so naming that class can't
  // satisfy it.
  EXPECT_FALSE(load("S"));
  EXPECT_TRUE(t.log().contains(
      LogLevel::Error, file("scenes/S.json") + ": A: Follower.stats: no Follower on 'A' fits"));
}

}  // namespace
}  // namespace vigil::test
