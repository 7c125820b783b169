#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InputDriver.h"
#include "MenuStage.h"
#include "TestApp.h"

namespace vigil::test {

// The game's own scenes from its content, with every class the program registers, the ad
// service of the start-up scene and the materials the figures name, stepped at 0.1 s a frame.
class RealScenes : public ::testing::Test {
 protected:
  static constexpr double dt = 0.1;

  void SetUp() override;

  std::string scene() { return t.engine().activeSceneName(); }
  double now() { return t.engine().clock().time; }
  GameObject& object(const std::string& path);
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  // Steps until `done` holds, at most `limit` seconds of game time; the time that took, or -1.
  double stepUntil(const std::function<bool()>& done, double limit = 10);
  // Presses the button where a player would; fails the case when the press went elsewhere.
  void press(const std::string& path) { ASSERT_TRUE(input.pressButton(path)) << path; }
  // The material names on the figure's top, sleeve and bottom bones, in that order.
  std::string heroLook(const std::string& model);

  TestApp t{TestApp::headlessOptions(dt)};
  MenuStage stage{t};
  InputDriver input{t};
};

}  // namespace vigil::test
