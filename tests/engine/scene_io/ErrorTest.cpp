/*
 * Loads one broken scene after another and checks that each is refused with an exact message and
 * leaves the world as it was. A table pairs each scene's JSON with the file, object path and field
 * its message must name. The fixture supplies the prefabs that the table refers to and a good
 * scene that is active before each attempt.
 */
#include <gtest/gtest.h>

#include "SceneIoFixture.h"

namespace vigil::test {
namespace {

// The expected message is the full path of file followed directly by where, so where starts with
// its own colon. The file differs from the scene when the fault lies inside a prefab.
struct ErrorCase {
  const char* name;
  std::string scene;  // scenes/S.json
  std::string file;   // the file the message names
  std::string where;  // what follows the file name: ": OBJECT PATH: FIELD: problem"
};

// Builds the text from the innermost object outward, wrapping it depth times, so the result holds
// depth + 1 objects. A depth of 1 gives one root with one child, both named n.
std::string nested(int depth) {
  std::string text = R"({"name": "n"})";
  for (int i = 0; i < depth; ++i) text = R"({"name": "n", "children": [)" + text + "]}";
  return R"({"objects": [)" + text + "]}";
}

std::string nestedPath(int depth) {
  // Gives the path of the object that lies depth levels below the root: nestedPath(2) is n/n/n.
  std::string path = "n";
  for (int i = 0; i < depth; ++i) path += "/n";
  return path;
}

const std::vector<ErrorCase>& cases() {
  static const std::vector<ErrorCase> table = {
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
       "scenes/S.json", ": A: components[0]: unknown component class 'Nope'"},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"class": "Stats", "hpp": 1}]}]})",
       "scenes/S.json", ": A: Stats.hpp: unknown field of Stats"},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"class": "Stats", "hp": "lots"}]}]})",
       "scenes/S.json", ": A: Stats.hp: expected an int, got the string \"lots\""},
      {"wrong type in a list",
       R"({"objects": [{"name": "A", "components": [{"class": "Stats", "scores": [1, 2.5]}]}]})",
       "scenes/S.json", ": A: Stats.scores[1]: expected an int, got the number 2.5"},
      {"unknown enum name",
       R"({"objects": [{"name": "A", "components": [{"class": "Stats", "mood": "Sleepy"}]}]})",
       "scenes/S.json", ": A: Stats.mood: expected one of \"Calm\", \"Angry\""},
      {"wrong type of an object key", R"({"objects": [{"name": "A", "active": 1}]})",
       "scenes/S.json", ": A: active: expected true or false, got the number 1"},
      {"layer out of range", R"({"objects": [{"name": "A", "layer": 32}]})", "scenes/S.json",
       ": A: layer: expected a layer from 0 to 31"},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": [1, 0, 0]}]})",
       "scenes/S.json", ": A: colour: not a key of an object"},
      {"dangling object reference",
       R"({"objects": [{"name": "A", "components": [{"class": "Follower", "target": "A/B"}]}]})",
       "scenes/S.json", ": A: Follower.target: no object at path 'A/B'"},
      {"dangling component reference",
       R"({"objects": [{"name": "A", "components": [{"class": "Follower", "stats": "B"}]},
                       {"name": "B"}]})",
       "scenes/S.json", ": A: Follower.stats: no component on 'B' fits this field"},
      {"dangling reference in a list",
       R"({"objects": [{"name": "A", "components": [{"class": "Follower",
                                                     "waypoints": ["B", "C"]}]},
                       {"name": "B"}]})",
       "scenes/S.json", ": A: Follower.waypoints[1]: no object at path 'C'"},
      {"missing prefab asset",
       R"({"objects": [{"name": "A", "components": [{"class": "Follower", "spawn": "Ghost"}]}]})",
       "scenes/S.json", ": A: Follower.spawn: no prefab named 'Ghost'"},
      {"missing asset of a kind nobody registered",
       R"({"objects": [{"name": "A", "components": [{"class": "Follower", "look": "Brick"}]}]})",
       "scenes/S.json", ": A: Follower.look: no material asset named 'Brick'"},
      {"duplicate root path", R"({"objects": [{"name": "A"}, {"name": "A"}]})", "scenes/S.json",
       ": A: name: another object has the same path"},
      {"duplicate child path",
       R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]})",
       "scenes/S.json", ": A/B: name: another object has the same path"},
      {"object without a name", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
       "scenes/S.json", ": A/children[0]: name: missing"},
      {"unknown prefab", R"({"objects": [{"prefab": "Ghost"}]})", "scenes/S.json",
       ": objects[0]: prefab: no prefab named 'Ghost'"},
      {"override of an object the prefab lacks",
       R"({"objects": [{"prefab": "Crate", "overrides": {"Crate/Lid": {"active": false}}}]})",
       "scenes/S.json", ": Crate: overrides.Crate/Lid: prefab 'Crate' has no object at this path"},
      {"override of a component the object lacks",
       R"({"objects": [{"prefab": "Crate",
                        "overrides": {"Crate": {"components": [{"class": "Follower"}]}}}]})",
       "scenes/S.json", ": Crate: components[0]: the prefab's object has no Follower to override"},
      {"error inside a prefab", R"({"objects": [{"prefab": "Broken"}]})", "prefabs/Broken.json",
       ": Broken: Stats.hp: expected an int, got true"},
      {"prefab containing itself", R"({"objects": [{"prefab": "Loop"}]})", "prefabs/Loop.json",
       ": Loop/children[0]: prefab: prefab 'Loop' contains a copy of itself"},
      {"malformed JSON", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "scenes/S.json",
       ":2:16: malformed JSON: syntax error while parsing object key"},
      {"document of another shape", R"({"objects": {"name": "A"}})", "scenes/S.json",
       ": objects: expected a list of objects"},
      {"objects nested too deep", nested(SceneFormat::maxDepth + 1), "scenes/S.json",
       ": " + nestedPath(SceneFormat::maxDepth) + ": children: objects nest deeper than 64"},
  };
  return table;
}

// The files written here stay the same throughout, while S.json is written anew for each case.
// Crate has a single object with a single Stats component, so overriding its Lid or a Follower
// must fail. Loop contains itself, and Broken gives a boolean where an int belongs.
class SceneErrors : public SceneIoTest {
 protected:
  void SetUp() override {
    write("scenes/Before.json", R"({"objects": [{"name": "Before"}]})");
    write("prefabs/Crate.json",
          R"({"object": {"name": "Crate", "components": [{"class": "Stats"}]}})");
    write("prefabs/Broken.json",
          R"({"object": {"name": "Broken", "components": [{"class": "Stats", "hp": true}]}})");
    write("prefabs/Loop.json", R"({"object": {"name": "Loop", "children": [{"prefab": "Loop"}]}})");
  }
};

TEST_F(SceneErrors, EachNamesFileObjectPathAndFieldAndTheSceneStaysAsItWas) {
  for (const ErrorCase& c : cases()) {
    SCOPED_TRACE(c.name);
    write("scenes/S.json", c.scene);
    // Loading Before again gives every case the same starting world, even if an earlier case
    // changed it. The log is cleared afterwards, so the messages checked below come from loading
    // S.
    ASSERT_TRUE(load("Before"));
    t.log().clear();

    EXPECT_FALSE(load("S"));
    // The name alone would not show a half-finished load. Finding the old object proves the world
    // was not emptied, and the count of 1 proves that no object of S was added to it.
    EXPECT_EQ(t.engine().activeSceneName(), "Before");
    EXPECT_NE(t.engine().find("Before"), nullptr);
    EXPECT_EQ(t.engine().activeScene().objectCount(), 1u) << "nothing of S is in the world";
    EXPECT_TRUE(t.log().contains(LogLevel::Error, file(c.file) + c.where))
        << ::testing::PrintToString(t.log().texts());
    // A general message naming the scene follows the detailed one, so the log tells both what is
    // wrong and which load it stopped.
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "Scene 'S' couldn't be loaded"));
  }
}

}  // namespace
}  // namespace vigil::test
