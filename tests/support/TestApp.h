#pragma once

#include <functional>
#include <string>

#include "TempDir.h"
#include "app/Application.h"
#include "core/Log.h"

namespace vigil::test {

// A headless application on a temporary data folder, stepped frame by frame at a fixed delta,
// with the log captured.
class TestApp {
 public:
  TestApp();
  explicit TestApp(AppOptions options);

  static AppOptions headlessOptions(double dt = 1.0 / 60.0);

  Application& app() { return *app_; }
  Engine& engine() { return app_->engine(); }
  Preferences& prefs() { return app_->prefs(); }
  LogCapture& log() { return log_; }
  const TempDir& dataDir() const { return dir_; }

  void step(int frames = 1);
  // Steps whole frames until at least `seconds` of real time have passed.
  void stepSeconds(double seconds);
  // Loads a scene built by the function and steps one frame so it is active.
  void loadScene(const std::string& name, std::function<void(Scene&)> build);
  void loadScene(const std::string& name);

 private:
  TempDir dir_;
  LogCapture log_;
  double dt_;
  std::unique_ptr<Application> app_;
};

}  // namespace vigil::test
