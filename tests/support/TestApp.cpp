/*
 * Builds the application on its own temporary folder and moves time only through frames of a fixed
 * delta.
 */
#include "TestApp.h"

#include <cmath>

namespace vigil::test {

TestApp::TestApp() : TestApp(headlessOptions()) {}

TestApp::TestApp(AppOptions options) : dt_(options.dt) {
  // Replaces any data folder the caller put in the options.
  options.dataDir = dir_.path().string();
  app_ = std::make_unique<Application>(options, StoragePaths::underDir(dir_.path()));
}

AppOptions TestApp::headlessOptions(double dt) {
  AppOptions o;
  o.headless = true;
  o.dt = dt;
  return o;
}

void TestApp::step(int frames) {
  for (int i = 0; i < frames; ++i) engine().frame(dt_);
}

void TestApp::stepSeconds(double seconds) {
  // The small deduction absorbs rounding: 0.07 / 0.01 comes out just above 7 and would otherwise
  // give 8 steps.
  step(static_cast<int>(std::ceil(seconds / dt_ - 1e-9)));
}

void TestApp::loadScene(const std::string& name, std::function<void(Scene&)> build) {
  engine().registerScene(name, std::move(build));
  loadScene(name);
}

void TestApp::loadScene(const std::string& name) {
  engine().loadScene(name);
  step();
}

}  // namespace vigil::test
