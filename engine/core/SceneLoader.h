#pragma once

#include <functional>
#include <memory>

namespace vigil {

class Scene;

// Builds one scene, possibly over several frames. `advance` adds the next part of the scene and
// returns how much of it is built, from 0 to 1; a synchronous load calls it until it says 1.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual float advance(Scene& scene) = 0;
  // A loader that found the scene unusable says so here once advance has reached 1 (or at any
  // step before); the engine then drops what was built and keeps the current scene.
  virtual bool failed() const { return false; }
};

using SceneFactory = std::function<std::unique_ptr<SceneLoader>()>;

// A loader of one step around a function that builds the whole scene.
SceneFactory sceneFromFunction(std::function<void(Scene&)> build);

}  // namespace vigil
