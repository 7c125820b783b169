#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "core/Engine.h"
#include "core/EngineSystem.h"
#include "core/StoragePaths.h"
#include "input/InputSystem.h"
#include "prefs/Preferences.h"
#include "ui/UiSystem.h"

namespace vigil {

class DebugLayers;
class NavigationSystem;
class PhysicsWorld;

enum class Reachability { NotReachable, ReachableViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

// The running program around the engine: its storage folders, the preference store, the log
// file and the application services behaviours call (links, quit, reachability, frame rate,
// orientation). Pause and quit save the preference store.
class Application : public EngineSystem {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  Application(const AppOptions& options, StoragePaths paths);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& current();

  Engine& engine() { return *engine_; }
  Preferences& prefs() { return *prefs_; }
  // The platform layer pushes its events here; the UI routes the pointer to the canvases.
  InputSystem& input() { return *input_; }
  UiSystem& ui() { return *ui_; }
  // Navigation meshes and the crowd of the active scene.
  NavigationSystem& navigation() { return *navigation_; }
  // The rigid-body world of every scene.
  PhysicsWorld& physics() { return *physics_; }
  const StoragePaths& paths() const { return paths_; }
  const AppOptions& options() const { return options_; }

  // Behaviours reach the services through these.
  static Preferences& preferences() { return current().prefs(); }
  static void openURL(const std::string& url);
  // Ends the run after this frame; the program then exits with the code.
  static void quit(int exitCode = 0);
  static Reachability internetReachability();
  static void setTargetFrameRate(int fps);
  static int targetFrameRate();
  static void setVSyncCount(int count);
  static int vSyncCount();
  static void setScreenOrientation(ScreenOrientation orientation);
  static ScreenOrientation screenOrientation();

  // Keeps a system the game installs (the platform's ad and analytics SDKs) for the life of the
  // application. It hears the quitting notification; it goes after the engine, so components
  // holding on to it never outlive it.
  EngineSystem& adoptSystem(std::unique_ptr<EngineSystem> system);

  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }
  // Runs xdg-open with the link as its one argument; tests and headless runs replace it.
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  static void openWithSystemBrowser(const std::string& url, const std::string& opener = "xdg-open");

  // The platform layer reports focus changes and the end of the program through these.
  void pause(bool paused);
  void shutDown();

  void applicationPause(bool paused) override;
  void applicationQuit() override;

 private:
  AppOptions options_;
  StoragePaths paths_;
  std::vector<std::unique_ptr<EngineSystem>> adopted_;  // declared first: outlive the engine
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<UiSystem> ui_;
  NavigationSystem* navigation_ = nullptr;  // one of adopted_
  std::unique_ptr<DebugLayers> debugLayers_;
  PhysicsWorld* physics_ = nullptr;  // one of adopted_
  UrlOpener urlOpener_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  bool shutDown_ = false;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace vigil
