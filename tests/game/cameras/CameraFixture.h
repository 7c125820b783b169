#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestApp.h"
#include "app/Application.h"
#include "core/Engine.h"
#include "input/InputEvent.h"
#include "input/InputSystem.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

namespace vigil::test {

// Headless frames of a fixed delta on an empty scene, with sticks read as they are pushed.
class CameraTest : public ::testing::Test {
 protected:
  explicit CameraTest(double dt = 0.02) : t(TestApp::headlessOptions(dt)) {}
  void SetUp() override {
    t.app().input().axisSettings().deadZone = 0;
    t.loadScene("Cameras", [](Scene&) {});
  }

  GameObject& object(const std::string& name, Vec3 position = {0, 0, 0},
                     GameObject* parent = nullptr) {
    GameObject& o = t.engine().createObject(name, parent);
    o.transform().setPosition(position);
    return o;
  }
  // A weightless, undamped box body that keeps whatever velocity it is given.
  Rigidbody& floatingBody(GameObject& o) {
    o.addComponent<BoxCollider>().setSize({2, 1, 4});
    auto& body = o.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setAngularDrag(0);
    return body;
  }

  void push(const InputEvent& e) { t.app().input().push(e); }
  // The left stick (the joystick's "Horizontal"/"Vertical"), up positive, held until changed.
  void stick(float h, float v) {
    push(InputEvent::axisMotion(ControllerAxis::LeftX, h));
    push(InputEvent::axisMotion(ControllerAxis::LeftY, -v));
  }
  // The right stick (the look axes "Mouse X"/"Mouse Y"), up positive.
  void look(float x, float y) {
    push(InputEvent::axisMotion(ControllerAxis::RightX, x));
    push(InputEvent::axisMotion(ControllerAxis::RightY, -y));
  }
  void touch(bool down) {
    push(down ? InputEvent::pointerDown({960, 540}) : InputEvent::pointerUp({960, 540}));
  }

  TestApp t;
};

}  // namespace vigil::test
