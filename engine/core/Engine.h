#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AsyncLoad.h"
#include "core/DelayedCalls.h"
#include "core/EngineSystem.h"
#include "core/FrameClock.h"
#include "core/FrameLists.h"
#include "core/GameObject.h"
#include "core/RoutineRunner.h"
#include "core/Scene.h"
#include "core/SceneLoader.h"
#include "math/Types.h"

namespace vigil {

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  uint64_t seed = 0;
};

// The object model's owner and the frame loop: scenes, the objects that survive scene loads,
// lifecycle hooks, fixed steps, delayed calls, routines and destroys, in the order of one frame.
// One engine exists at a time; Engine::current() reaches it from anywhere on the main thread.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  // One frame of `rawDelta` real seconds; while a system holds the frames, only real time
  // passes and the systems' heldFrame and render stages run.
  void frame(double rawDelta);
  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }

  void addSystem(EngineSystem& system);
  void removeSystem(EngineSystem& system);

  // Scenes by name.
  void registerScene(const std::string& name, SceneFactory factory);
  void registerScene(const std::string& name, std::function<void(Scene&)> build);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  // Takes effect at the start of the next frame; false (and an error) for an unknown name.
  bool loadScene(const std::string& name);
  // Builds the scene over the coming frames; null (and an error) for an unknown name.
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return active_->name(); }
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Holds objects that are not in the world: templates and copies being made.
  Scene& limbo() { return *limbo_; }

  // A new object in the active scene.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `original` and everything below it, in the active scene or under `parent`.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  // A deep copy at the root of `scene` or under `parent`, which must be in `scene`; also for
  // scenes that are still being built.
  GameObject& instantiate(const GameObject& original, Scene& scene, GameObject* parent);
  // Removes the object at the end of the frame in which `delay` seconds of game time are over.
  void destroy(GameObject& object, float delay = 0);
  void destroy(Component& component, float delay = 0);
  // Moves a root object (or the root above it) to the scene that outlives scene loads.
  void dontDestroyOnLoad(GameObject& object);

  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // An object by path in the loaded scenes ("Canvas/Panel/Button").
  GameObject* find(std::string_view path) const;
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachLiveComponent([&found](Component& c) {
      if (!found) found = dynamic_cast<T*>(&c);
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    forEachLiveComponent([&out](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
      return true;
    });
    return out;
  }

  // Application notifications, passed to components that override the hook and to systems.
  void notifyPause(bool paused);
  void notifyQuit();

  // A text of the loaded scenes (paths, active flags, transforms to the millimetre) and of every
  // contributor's state; two runs that end alike give the same text and hash.
  void addStateContributor(std::function<void(std::string&)> contributor);
  std::string stateText() const;
  uint64_t stateHash() const;

  // Lifecycle bookkeeping, called by GameObject and Component.
  void refresh(Component& component);
  void wake(GameObject& object);
  void scheduleCall(Component& component, const Method& method, float delay);
  DelayedCalls& delayedCalls() { return calls_; }
  RoutineRunner& routines() { return routines_; }

 private:
  struct PendingDestroy {
    ObjectId target;
    double due;
  };
  struct PendingLoad {
    std::string name;
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<AsyncLoad> handle;  // null for a synchronous load
  };

  void applySceneLoad();
  void holdFrame();
  void activate(std::unique_ptr<Scene> scene);
  void runFixedSteps();
  void flushStarts();
  void runDestroys();
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void moveToScene(GameObject& root, Scene& scene);
  void forEachLiveComponent(const std::function<bool(Component&)>& visit) const;
  std::optional<PendingLoad> startLoad(const std::string& name);

  FrameClock clock_;
  std::map<std::string, SceneFactory, std::less<>> registry_;
  std::unique_ptr<Scene> limbo_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<PendingLoad> pendingLoad_;
  std::vector<EngineSystem*> systems_;
  FrameLists lists_;
  std::vector<ObjectId> pendingStarts_;
  std::vector<PendingDestroy> pendingDestroys_;
  DelayedCalls calls_;
  RoutineRunner routines_;
  std::vector<std::function<void(std::string&)>> contributors_;
};

}  // namespace vigil
