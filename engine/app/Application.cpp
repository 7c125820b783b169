/*
 * Sets up the engine with its systems, storage and preferences, and gives the rest of the program
 * static access to the running application. The constructor registers the systems, the application
 * itself among them, and makes it the current one; the static functions then read or change that
 * instance's state. Preferences are saved in the pause and quit callbacks. The destructor notifies
 * the systems of quitting before it takes anything apart.
 */
#include "app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "anim/Animation.h"
#include "app/DebugLayers.h"
#include "audio/AudioSystem.h"
#include "core/Log.h"
#include "nav/NavigationSystem.h"
#include "physics/PhysicsWorld.h"

extern char** environ;

namespace vigil {
namespace {

Application* currentApp = nullptr;

}  // namespace

Application::Application(const AppOptions& options, StoragePaths paths)
    : options_(options), paths_(std::move(paths)) {
  std::string error;
  if (!paths_.createAll(&error)) Log::error(error);
  engine_ = std::make_unique<Engine>(EngineConfig{0.02, options.seed});
  prefs_ = std::make_unique<Preferences>(paths_.data / "progress.db");
  input_ = std::make_unique<InputSystem>(engine_->clock());
  ui_ = std::make_unique<UiSystem>(*input_);
  // Input is registered before the UI that is built on it, and both before the adopted systems.
  engine_->addSystem(*input_);
  engine_->addSystem(*ui_);
  engine_->addSystem(*this);
  engine_->addStateContributor([this](std::string& out) { prefs_->describe(out); });
  // Headless runs hear nothing, but their sounds still last as long in game time.
  adoptSystem(AudioSystem::open(!options.headless, engine_->clock()));
  adoptSystem(std::make_unique<Animation>());
  auto navigation = std::make_unique<NavigationSystem>(paths_.state / "navmesh");
  // A plain pointer is kept because ownership moves to adopted_ on the next line.
  navigation_ = navigation.get();
  adoptSystem(std::move(navigation));
  auto physics = std::make_unique<PhysicsWorld>();
  physics_ = physics.get();
  adoptSystem(std::move(physics));
  debugLayers_ = std::make_unique<DebugLayers>(*physics_, *navigation_);
  if (options.headless) {
    urlOpener_ = [](const std::string& url) {
      Log::info("link not opened in a headless run: " + url);
    };
  } else {
    urlOpener_ = [](const std::string& url) { openWithSystemBrowser(url); };
  }
  if (currentApp) Log::error("a second application was created while one is running");
  currentApp = this;
}

// The quit notice goes out while every system is still registered. The debug layers refer to
// physics and navigation, so they go first, and the adopted systems are destroyed only after the
// engine that was using them.
Application::~Application() {
  shutDown();
  debugLayers_.reset();
  for (const auto& system : adopted_) engine_->removeSystem(*system);
  engine_->removeSystem(*this);
  engine_.reset();
  adopted_.clear();
  // A newer application may have taken over the pointer, which must then stay.
  if (currentApp == this) currentApp = nullptr;
}

// An application must exist: the pointer is not checked, and the other static functions that call
// this share the condition.
Application& Application::current() {
  return *currentApp;
}

EngineSystem& Application::adoptSystem(std::unique_ptr<EngineSystem> system) {
  EngineSystem& ref = *system;
  adopted_.push_back(std::move(system));
  engine_->addSystem(ref);
  return ref;
}

void Application::openURL(const std::string& url) {
  current().urlOpener_(url);
}

void Application::openWithSystemBrowser(const std::string& url, const std::string& opener) {
  // An argument vector, never a shell: the link cannot turn into a command.
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()),
                             nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH for the opener and returns the error number itself, so rc and not
  // errno goes to strerror.
  const int rc = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::warning("cannot open link " + url + ": " + opener + " is not available (" +
                 std::strerror(rc) + ")");
    return;
  }
  // The opener hands the link to the browser and exits; reap finished ones without blocking.
  static std::vector<pid_t> running;
  running.push_back(pid);
  // waitpid gives 0 for a child still running, which stays listed for the next call; a reaped
  // child or an error gives another value and is dropped.
  std::erase_if(running, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
}

void Application::quit(int exitCode) {
  current().quitRequested_ = true;
  current().exitCode_ = exitCode;
}

// The offline option wins over onlineAfter. With onlineAfter at 5, the network counts as reachable
// once unscaled time gets to 5 s, within the clock's tolerance.
Reachability Application::internetReachability() {
  const Application& app = current();
  if (app.options_.offline) return Reachability::NotReachable;
  const double now = app.engine_->clock().unscaledTime;
  return now + FrameClock::tolerance >= app.options_.onlineAfter
             ? Reachability::ReachableViaLocalAreaNetwork
             : Reachability::NotReachable;
}

void Application::setTargetFrameRate(int fps) {
  current().targetFrameRate_ = fps;
}
int Application::targetFrameRate() {
  return current().targetFrameRate_;
}
void Application::setVSyncCount(int count) {
  // Negative counts are stored as 0.
  current().vSyncCount_ = count < 0 ? 0 : count;
}
int Application::vSyncCount() {
  return current().vSyncCount_;
}
void Application::setScreenOrientation(ScreenOrientation orientation) {
  current().orientation_ = orientation;
}
ScreenOrientation Application::screenOrientation() {
  return current().orientation_;
}

void Application::pause(bool paused) {
  engine_->notifyPause(paused);
}

// Notifies once, however often it is called: the destructor's call does nothing after an explicit
// one. The flag is set first so that a call made during the notice returns at once.
void Application::shutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  engine_->notifyQuit();
}

void Application::applicationPause(bool paused) {
  if (paused) prefs_->save();
}

void Application::applicationQuit() {
  prefs_->save();
}

}  // namespace vigil
