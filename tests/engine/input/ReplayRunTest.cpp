/*
 * Runs the whole program in process through Program::run and checks that a recorded session can be
 * played back. Three runs share one small game: a scripted run that writes a replay file, a run
 * with the same seed but no input, and a run driven by the file alone. Exit code, standard output
 * and the log in the data directory are compared, so a difference in timing, random numbers or
 * input shows up as different text. The recorded run must come first, as the replay reads the file
 * it leaves. A second test feeds in a damaged replay and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "TempDir.h"
#include "app/Application.h"
#include "app/Program.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "input/Input.h"
#include "math/Random.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace vigil {
namespace {

using test::TempDir;

// Walks with the axis, jumps on Space, turns when its button is clicked and leaves for the
// yard on Return; starts at a random place, so the seed matters too.
class Walker : public Component {
 public:
  // The button finds turn() by the string "Turn", so this name must match the one given to bind in
  // buildArena.
  static void reflect(ClassBuilder& c) { c.method("Turn", &Walker::turn); }
  void start() override {
    transform().setLocalPosition({Random::global().range(-5.0f, 5.0f), 0, 0});
  }
  void update() override {
    // At a full axis of 1 and the recorded dt of 0.02 this moves 0.08 units a frame, so a replay
    // with another dt would end elsewhere.
    transform().translate({Input::getAxis("Horizontal") * Time::deltaTime() * 4, 0, 0});
    if (Input::getKeyDown(KeyCode::Space)) {
      transform().translate({0, 1, 0});
      Log::info("jump at frame " + std::to_string(Time::frameCount()));
    }
    if (Input::getKeyDown(KeyCode::Return)) engine().loadScene("Yard");
  }
  void turn(int degrees) {
    transform().rotate({0, static_cast<float>(degrees), 0});
    Log::info("turned by " + std::to_string(degrees));
  }
};

// Stands in for the platform layer of the recorded run: pushes events after given frames.
class Script : public EngineSystem {
 public:
  explicit Script(InputSystem& input) : input_(input) {}
  // Keyed by frame number. Events under one key keep the order in which they were listed, so at
  // frame 9 D goes up before Space goes down.
  std::multimap<uint64_t, InputEvent> after;

  void endFrame() override {
    // The push comes at the end of frame N, so the game sees the event in frame N + 1: Space
    // listed under 9 gives "jump at frame 10", and D listed under 2 is recorded as "3 key_down D".
    const auto [from, to] = after.equal_range(Time::frameCount());
    for (auto it = from; it != to; ++it) input_.push(it->second);
  }

 private:
  InputSystem& input_;
};

void buildArena(Scene& s) {
  // The walker is made first because the button further down binds to this object.
  GameObject& walker = s.createObject("Walker");
  walker.addComponent<Walker>();
  GameObject& canvas = s.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& turn = s.createObject("Turn", &canvas);
  turn.addComponent<RectTransform>().setSize({200, 100});
  turn.addComponent<Button>().bind(walker, "Walker", "Turn", 45);
}

GameSetup testGame(bool scripted, std::unique_ptr<Script>& script) {
  GameSetup g;
  g.firstScene = "Arena";
  // script is captured by reference and filled in when the program calls install, so the caller's
  // pointer must outlive the run.
  g.install = [scripted, &script](Application& app) {
    app.engine().registerScene("Arena", buildArena);
    app.engine().registerScene("Yard", [](Scene& s) { s.createObject("Gate"); });
    if (!scripted) return;
    script = std::make_unique<Script>(app.input());
    using E = InputEvent;
    // The two clicks fall on (960, 540) and, after the screen shrinks to 960 by 540, on its centre
    // (480, 270). A is still held when Return goes down under 22, so the scene changes with a key
    // pressed.
    script->after = {
        {2, E::keyDown(KeyCode::D)},       {9, E::keyUp(KeyCode::D)},
        {9, E::keyDown(KeyCode::Space)},   {10, E::keyUp(KeyCode::Space)},
        {12, E::pointerDown({960, 540})},  {13, E::pointerUp({962, 541})},
        {15, E::screenSize(960, 540)},     {16, E::pointerDown({480, 270})},
        {17, E::pointerUp({480, 270})},    {18, E::keyDown(KeyCode::A)},
        {22, E::keyDown(KeyCode::Return)},
    };
    app.engine().addSystem(*script);
  };
  return g;
}

struct Output {
  int code;
  std::string out, err;
};

Output runVigil(const std::vector<std::string>& args, bool scripted) {
  // Declared before the run so that the script outlives the application that holds it as a system.
  std::unique_ptr<Script> script;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = Program::run(args, testGame(scripted, script));
  // Braces evaluate from left to right, and each call both ends its capture and returns the text.
  return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// A file that cannot be opened reads as an empty string, which then fails the text checks of the
// callers.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Replay, AHeadlessReplayEndsLikeTheRecordedRunWithTheSameLog) {
  TempDir dir;
  const std::string file = (dir.path() / "run.replay").string();
  // Each run gets a directory of its own, so one log never mixes with another.
  const auto dataDir = [&dir](const char* name) { return (dir.path() / name).string(); };
  const std::vector<std::string> run = {"--headless", "--frames", "30", "--dt",
                                        "0.02",       "--seed",   "7"};
  auto with = [&run](std::vector<std::string> more) {
    more.insert(more.begin(), run.begin(), run.end());
    return more;
  };

  const Output recorded = runVigil(with({"--data-dir", dataDir("a"), "--record", file}), true);
  const Output unplayed = runVigil(with({"--data-dir", dataDir("b")}), false);
  // No frame count, dt or seed is passed here; the replay file has to supply all three.
  const Output replayed =
      runVigil({"--headless", "--data-dir", dataDir("c"), "--replay", file}, false);

  ASSERT_EQ(recorded.code, 0) << recorded.err;
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  EXPECT_EQ(recorded.out.substr(0, 12), "scene: Yard\n");
  EXPECT_EQ(replayed.out, recorded.out);
  // Same seed, no input: if this matched, the comparison above would prove nothing about the
  // replayed events.
  EXPECT_NE(unplayed.out, recorded.out);

  const std::string log = readFile(dir.path() / "a" / "state" / "vigil.log");
  EXPECT_NE(log.find("jump at frame 10"), std::string::npos) << log;
  // The second click hits the button only on the smaller screen.
  size_t turns = 0;
  for (size_t at = log.find("turned by 45"); at != std::string::npos;
       at = log.find("turned", at + 1)) {
    ++turns;
  }
  EXPECT_EQ(turns, 2u) << log;
  EXPECT_EQ(readFile(dir.path() / "c" / "state" / "vigil.log"), log);

  const std::string text = readFile(file);
  // The 55 characters are the four header lines and the first event, 15 + 7 + 8 + 12 + 13.
  EXPECT_EQ(text.substr(0, 55), "vigil-replay 2\nseed 7\ndt 0.02\nscene Arena\n3 key_down D\n");
  EXPECT_EQ(text.substr(text.rfind("end")), "end 30\n");
}

TEST(Replay, ABadReplayOrRecordFileEndsTheRunWithOneMessage) {
  TempDir dir;
  const auto bad = dir.path() / "bad.replay";
  std::ofstream(bad) << "vigil-replay 1\nseed 7\ndt 0.02\nscene Arena\n3 key_down Q W\nend 5\n";
  const Output damaged =
      runVigil({"--headless", "--data-dir", dir.path().string(), "--replay", bad.string()}, false);
  EXPECT_EQ(damaged.code, 2);
  EXPECT_EQ(damaged.err, "vigil: " + bad.string() + ":5: key_down takes a key name\n");
  EXPECT_EQ(damaged.out, "");

  // The directory "missing" is never created, so opening the file for writing fails.
  const auto unwritable = dir.path() / "missing" / "run.replay";
  const Output record = runVigil({"--headless", "--frames", "1", "--data-dir", dir.path().string(),
                                  "--record", unwritable.string()},
                                 false);
  EXPECT_EQ(record.code, 2);
  EXPECT_EQ(record.err,
            "vigil: cannot write replay " + unwritable.string() + ": No such file or directory\n");
}

}  // namespace
}  // namespace vigil
