#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestApp.h"
#include "anim/AnimationClip.h"
#include "anim/Animator.h"
#include "anim/ClipReader.h"
#include "anim/ControllerReader.h"
#include "app/Application.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "input/InputEvent.h"
#include "input/InputSystem.h"
#include "physics/BoxCollider.h"
#include "player/AnimationTags.h"
#include "player/CharacterAnimation.h"

namespace vigil::test {

// A controller with every fighter parameter and no transitions, so whatever the code sets stays
// set until the test reads it.
inline AssetRef<AnimatorController> probeController() {
  std::string error;
  const auto still =
      ClipReader::read("still", R"({"length": 1, "loop": true, "bones": {}})", "still.json", error);
  EXPECT_TRUE(still) << error;
  const ControllerReader::ClipSource clips = [still](const std::string&, std::string&) {
    return still;
  };
  const auto controller = ControllerReader::read("probe", R"({
    "parameters": {
      "movement": "bool", "firing": "bool", "jump": "bool", "run": "bool",
      "punch1": "trigger", "punch2": "trigger", "punch3": "trigger",
      "kick1": "trigger", "kick2": "trigger", "kick3": "trigger",
      "attack1": "trigger", "attack2": "trigger", "attack3": "trigger",
      "knockdown": "trigger", "standup": "trigger", "hit": "trigger", "death": "trigger"},
    "defaultState": "start",
    "states": {"start": {"clip": "still"}, "idle": {"clip": "still"}},
    "transitions": []})",
                                                 "probe.json", clips, error);
  EXPECT_TRUE(controller) << error;
  return AssetRef<AnimatorController>(controller);
}

inline const std::vector<std::string>& triggerNames() {
  static const std::vector<std::string> names = {
      "punch1",  "punch2",  "punch3",    "kick1",   "kick2", "kick3", "attack1",
      "attack2", "attack3", "knockdown", "standup", "hit",   "death"};
  return names;
}

// Headless play at one fixed step (0.02 s) per frame, with sticks read as they are pushed.
class FighterTest : public ::testing::Test {
 protected:
  FighterTest() : t(TestApp::headlessOptions(0.02)) {}
  void SetUp() override {
    t.app().input().axisSettings().deadZone = 0;
    t.loadScene("Arena", [](Scene&) {});
  }

  GameObject& object(const std::string& name, Vec3 position = {0, 0, 0},
                     GameObject* parent = nullptr) {
    GameObject& o = t.engine().createObject(name, parent);
    o.transform().setPosition(position);
    return o;
  }
  GameObject& staticBox(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = object(name, position);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
  }
  // A wide floor whose top is at y = 0.
  GameObject& ground() { return staticBox("ground", {0, -0.5f, 0}, {200, 1, 200}); }

  // A model child of `root` with a driver over the probe controller.
  game::CharacterAnimation& probeModel(GameObject& root, const std::string& tag = "Untagged") {
    GameObject& model = object("Model", {0, 0, 0}, &root);
    model.setActive(false);
    model.setTag(tag);
    model.addComponent<Animator>().setController(probeController());
    auto& driver = model.addComponent<game::CharacterAnimation>();
    model.setActive(true);
    return driver;
  }
  static Animator& animatorOf(const game::CharacterAnimation& driver) {
    return *driver.gameObject().getComponent<Animator>();
  }
  // The triggers set since the last look, which are cleared.
  static std::vector<std::string> takeTriggers(const game::CharacterAnimation& driver) {
    Animator& a = animatorOf(driver);
    std::vector<std::string> set;
    for (const std::string& name : triggerNames()) {
      if (a.getBool(name)) set.push_back(name);
      a.resetTrigger(name);
    }
    return set;
  }

  // The joystick's stick as a controller's left stick, held until changed.
  void stick(float h, float v) {
    push(InputEvent::axisMotion(ControllerAxis::LeftX, h));
    push(InputEvent::axisMotion(ControllerAxis::LeftY, -v));
  }
  void push(const InputEvent& e) { t.app().input().push(e); }
  // The warnings and errors logged so far.
  std::vector<std::string> problems() {
    std::vector<std::string> out;
    for (const LogEntry& e : t.log().entries()) {
      if (e.level != LogLevel::Info) out.push_back(e.text);
    }
    return out;
  }
  // Presses the keys together in the next frame and lets them go in the one after.
  void press(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) push(InputEvent::keyDown(k));
    t.step();
    for (KeyCode k : keys) push(InputEvent::keyUp(k));
  }

  TestApp t;
};

}  // namespace vigil::test
