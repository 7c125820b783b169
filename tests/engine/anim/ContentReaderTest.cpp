/*
 * Feeds broken JSON text to the clip, controller and rig readers and checks that each refuses it
 * with a message naming the file, the entry and the problem. The first three tests are tables of
 * rows: a row's text goes to a reader under the file name f.json, and expectRejected compares the
 * result with the two message parts the row gives. The last test writes real files to a temporary
 * folder and asks AnimationContent for them by name, which covers sharing of loaded objects,
 * messages that pass through two files, and the check of the whole folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "anim/AnimationContent.h"
#include "anim/ClipReader.h"
#include "anim/ControllerReader.h"
#include "anim/RigReader.h"

namespace vigil::test {
namespace {

struct Case {
  const char* text;
  const char* entry;    // where the message says the problem is
  const char* problem;  // what it says is wrong
};

// Looks for pieces of the message rather than the whole, so wording around them may change. The
// rfind from position 0 can match only at the very start, so the file name has to come first. An
// empty entry is found in any string, so rows with "" test only the file name and the problem.
void expectRejected(const char* kind, const Case& c, const std::string& error, bool read) {
  EXPECT_FALSE(read) << kind << ": " << c.text;
  EXPECT_EQ(error.rfind("f.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(c.entry), std::string::npos) << error;
  EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

TEST(ContentReaders, ClipFilesNameTheFileEntryAndProblem) {
  for (const Case& c : {
           // Text that does not parse has no entry to point at, so here the entry column holds the
           // general part of the message and the problem column the position in the text.
           Case{R"({"length": 1,)", "not valid JSON", "line 1"},
           Case{R"([1, 2])", "", "must be an object"},
           Case{R"({"loop": true})", "", "missing 'length'"},
           Case{R"({"lenght": 1})", "", "unknown entry 'lenght'"},
           Case{R"({"length": 0})", "length", "must lie between"},
           Case{R"({"length": 1, "interpolation": "cubic"})", "interpolation", "\"linear\""},
           Case{R"({"length": 1, "bones": {"arm": {}}})", "bones.arm", "needs \"rotation\""},
           Case{R"({"length": 1, "bones": {"arm": {"rotation": [[0, 0, 0, 0], [0, 1, 0, 0]]}}})",
                "bones.arm.rotation[1]", "increasing time"},
           Case{R"({"length": 1, "bones": {"arm": {"position": [[2, 0, 0, 0]]}}})",
                "bones.arm.position[0][0]", "must lie between 0 and 1"},
           Case{R"({"length": 1, "bones": {"arm": {"rotation": [[0, 0, 0]]}}})",
                "bones.arm.rotation[0]", "[time, x, y, z]"},
           Case{R"({"length": 1, "bones": {"arm": {"rotation": [[0, 0, "x", 0]]}}})",
                "bones.arm.rotation[0][2]", "must be a number"},
           Case{R"({"length": 1, "events": [[0.5, ""]]})", "events[0][1]", "must not be empty"},
           Case{R"({"length": 1, "events": [[0.5]]})", "events[0]", "[time, \"Method\"]"},
       }) {
    std::string error;
    // The reader fills error while the arguments are being evaluated. This works because
    // expectRejected takes error by reference and its body starts only after all arguments are
    // done; a copy could be made before the read.
    expectRejected("clip", c, error, ClipReader::read("c", c.text, "f.json", error) != nullptr);
  }
}

TEST(ContentReaders, ControllerFilesNameTheFileEntryAndProblem) {
  // Plays the part of a clip folder that holds only "idle". For other names it fills error and
  // returns null, and the "walk" row expects that text to reappear behind the controller's own
  // entry, states.a.clip. The null is spelled as a typed pointer because both returns of the
  // lambda must deduce the same type.
  const ControllerReader::ClipSource clips = [](const std::string& name, std::string& error) {
    std::string unused;
    if (name == "idle") return ClipReader::read("idle", R"({"length": 1})", "idle.json", unused);
    error = "no clip '" + name + "'";
    return std::shared_ptr<const AnimationClip>();
  };
  // Everything before the transitions is valid and declares one parameter of each type, so a row
  // can misuse just one thing. The object is left open after a comma for the next helper to
  // finish.
  const std::string head =
      R"({"parameters": {"go": "trigger", "on": "bool", "level": "float"}, "defaultState": "a",
          "states": {"a": {"clip": "idle"}, "b": {"clip": "idle"}}, )";
  // Closes the text with a list of exactly one transition, which is why the rows expect paths
  // starting at transitions[0].
  const auto with = [&head](const char* transition) {
    return head + R"("transitions": [)" + transition + "]}";
  };
  // The rows are strings, not pointers, because the helper returns temporaries. The array owns the
  // text, so the c_str() pointers handed to Case stay valid through the loop.
  const std::string cases[][3] = {
      {R"({"defaultState": "a"})", "", "missing 'states'"},
      {R"({"states": {}, "defaultState": "a"})", "states", "at least one state"},
      {R"({"states": {"a": {"clip": "walk"}}, "defaultState": "a"})", "states.a.clip",
       "no clip 'walk'"},
      {R"({"states": {"a": {"clip": "idle"}}, "defaultState": "b"})", "defaultState",
       "no state 'b'"},
      {R"({"parameters": {"x": "int"}, "states": {"a": {"clip": "idle"}}, "defaultState": "a"})",
       "parameters.x", "\"bool\", \"trigger\" or \"float\""},
      {with(R"({"from": "a", "to": "c", "when": ["go"]})"), "transitions[0].to", "no state 'c'"},
      {with(R"({"from": ["a", "x"], "to": "b", "when": ["go"]})"), "transitions[0].from[1]",
       "no state 'x'"},
      {with(R"({"from": "a", "to": "b", "when": ["gone"]})"), "transitions[0].when[0]",
       "no parameter 'gone'"},
      {with(R"({"from": "a", "to": "b", "when": ["!go"]})"), "transitions[0].when[0]",
       "only be tested for being set"},
      {with(R"({"from": "a", "to": "b", "when": ["level"]})"), "transitions[0].when[0]",
       "with > or <"},
      {with(R"({"from": "a", "to": "b", "when": ["on > 1"]})"), "transitions[0].when[0]",
       "only float parameters"},
      {with(R"({"from": "a", "to": "b", "when": ["level > high"]})"), "transitions[0].when[0]",
       "'high' is not a number"},
      {with(R"({"from": "a", "to": "b"})"), "transitions[0]", "needs a condition"},
      {with(R"({"from": "*", "to": "b", "exitTime": 1})"), "transitions[0]",
       "from any state has no exit time"},
      {with(R"({"from": "a", "to": "b", "when": ["go"], "fade": -1})"), "transitions[0].fade",
       "must lie between"},
      {with(R"({"from": "a", "to": "b", "when": ["go"], "blend": 1})"), "transitions[0]",
       "unknown entry 'blend'"},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool read = ControllerReader::read("c", c[0], "f.json", clips, error) != nullptr;
    expectRejected("controller", {c[0].c_str(), c[1].c_str(), c[2].c_str()}, error, read);
  }
}

TEST(ContentReaders, RigFilesNameTheFileEntryAndProblem) {
  // A complete bone that takes index 0 and uses the material slot 'body'. Whatever a row adds is
  // therefore bones[1], and a look has to cover 'body'.
  const char* bone = R"({"name": "hips", "position": [0, 1, 0], "shape": "box",
                         "size": [0.3, 0.2, 0.2], "material": "body"})";
  // The added text must bring its own leading comma, since it is pasted straight after the first
  // bone. The default of no looks keeps the bone rows free of look errors.
  const auto rig = [bone](const std::string& more, const std::string& looks = "{}") {
    return std::string(R"({"bones": [)") + bone + more + R"(], "looks": )" + looks + "}";
  };
  const std::string cases[][3] = {
      {R"({"bones": []})", "bones", "at least one bone"},
      {rig(R"(, {"name": "hips", "position": [0, 0, 0], "shape": "box", "size": [1, 1, 1],
                 "material": "body"})"),
       "bones[1].name", "a second bone named 'hips'"},
      {rig(R"(, {"name": "leg", "parent": "foot", "position": [0, 0, 0], "shape": "box",
                 "size": [1, 1, 1], "material": "body"})"),
       "bones[1].parent", "no earlier bone named 'foot'"},
      {rig(R"(, {"name": "leg", "position": [0, 0, 0], "shape": "cone", "size": [1, 1, 1],
                 "material": "body"})"),
       "bones[1].shape", "\"box\", \"capsule\" or \"sphere\""},
      {rig(R"(, {"name": "leg", "position": [0, 0, 0], "shape": "box", "size": [1, 0, 1],
                 "material": "body"})"),
       "bones[1].size", "above 0"},
      {rig(R"(, {"name": "leg", "position": [0, 0], "shape": "box", "size": [1, 1, 1],
                 "material": "body"})"),
       "bones[1].position", "three numbers"},
      {rig("", R"({"hero": {}})"), "looks.hero", "no material for the slot 'body'"},
      {rig("", R"({"hero": {"body": "suit", "hat": "red"}})"), "looks.hero.hat",
       "no bone uses the material slot 'hat'"},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool read = RigReader::read("r", c[0], "f.json", error) != nullptr;
    expectRejected("rig", {c[0].c_str(), c[1].c_str(), c[2].c_str()}, error, read);
  }
}

TEST(ContentReaders, AFolderReadsEachFileOnceAndKeepsItsProblem) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "clips");
  std::filesystem::create_directories(dir.path() / "controllers");
  const auto write = [&dir](const std::string& file, const std::string& text) {
    std::ofstream(dir.path() / file) << text;
  };
  write("clips/wave.json", R"({"length": 1, "bones": {"arm": {"rotation": [[0, 0, 0, 45]]}}})");
  write("controllers/good.json", R"({"states": {"s": {"clip": "wave"}}, "defaultState": "s"})");
  write("controllers/bad.json", R"({"states": {"s": {"clip": "nope"}}, "defaultState": "s"})");
  AnimationContent content(dir.path());

  std::string error;
  const auto good = content.controller("good", error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->name(), "good");
  // Compares the returned handles, so a second read that built an equal controller would still
  // fail.
  EXPECT_EQ(content.controller("good", error), good) << "kept, not read again";
  EXPECT_EQ(good->states()[0].clip, content.clip("wave", error)) << "clips are shared";

  // The message has to carry both levels: the entry in bad.json that asked for the clip, and the
  // clip file that was not there.
  EXPECT_FALSE(content.controller("bad", error));
  EXPECT_NE(error.find("bad.json: states.s.clip"), std::string::npos) << error;
  EXPECT_NE(error.find("nope.json: no such file"), std::string::npos) << error;
  // A name containing a path is refused as a name, not reported as a missing file.
  EXPECT_FALSE(content.rig("../clips/wave", error));
  EXPECT_NE(error.find("is not a name of a file"), std::string::npos) << error;

  // A controller that cannot be read is still listed. The expected order is by name, although
  // good.json was written first.
  EXPECT_EQ(content.controllerNames(), (std::vector<std::string>{"bad", "good"}));
  // The earlier failed request for "bad" does not hide its problem from the check, and the refused
  // rig name adds none, so exactly one remains.
  const auto problems = content.check();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("bad.json"), std::string::npos);
}

}  // namespace
}  // namespace vigil::test
