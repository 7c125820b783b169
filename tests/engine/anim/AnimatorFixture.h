#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AnimKit.h"
#include "TestApp.h"
#include "anim/Animator.h"
#include "core/Engine.h"
#include "math/Rotation.h"

namespace vigil::test {

// One animated object "model" with an event probe and a single bone "bone", stepped at 0.1 s
// a frame. The clip "sweep" turns the bone about y by 90 degrees a second, so its angle tells
// the clip time; "still" holds it at rest.
class AnimatorFixture : public ::testing::Test {
 protected:
  AnimatorFixture() {
    kit.clip("sweep",
             R"({"length": 1, "bones": {"bone": {"rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}},
                          "events": [[0, "Start"], [0.5, "Mid"], [1, "End"]]})");
    kit.clip("loop", R"({"length": 1, "loop": true,
                         "bones": {"bone": {"rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}},
                         "events": [[0, "Start"], [0.5, "Mid"], [1, "End"]]})");
    kit.clip("still",
             R"({"length": 1, "loop": true, "bones": {"bone": {"rotation": [[0, 0, 0, 0]]}}})");
    t.loadScene("S", [](Scene& s) {
      GameObject& model = s.createObject("model");
      model.addComponent<Animator>();
      model.addComponent<EventProbe>();
      s.createObject("bone", &model);
    });
    animator = t.engine().find("model")->getComponent<Animator>();
    probe = t.engine().find("model")->getComponent<EventProbe>();
    bone = &t.engine().find("model/bone")->transform();
  }

  // Controllers set after the scene loaded start with the next frame.
  void use(const std::string& controllerJson) {
    animator->setController(kit.controller(controllerJson));
  }
  float boneAngle() const { return Rotation::angle(Rotation::identity(), bone->localRotation()); }

  AnimKit kit;
  TestApp t{TestApp::headlessOptions(0.1)};
  Animator* animator = nullptr;
  EventProbe* probe = nullptr;
  Transform* bone = nullptr;
};

}  // namespace vigil::test
