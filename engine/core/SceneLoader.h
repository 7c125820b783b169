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
};

using SceneFactory = std::function<std::unique_ptr<SceneLoader>()>;

// A loader of one step around a function that builds the whole scene.
SceneFactory sceneFromFunction(std::function<void(Scene&)> build);

}  // namespace vigil
