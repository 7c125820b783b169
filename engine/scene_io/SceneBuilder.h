#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "scene_io/FieldReader.h"

namespace vigil {

class AssetLibrary;
class ComponentRegistry;
struct ComponentType;
class ContentErrors;
class Engine;
class GameObject;
class Prefab;
class Scene;

// What building from content needs: the engine (for prefab copies), the classes files may
// name and the assets they may refer to.
struct BuildContext {
  Engine& engine;
  const ComponentRegistry& components;
  AssetLibrary& assets;
};

// Builds the objects of one parsed file into a scene that is not running, a few at a time:
// objects with their components and fields, prefab copies with their overrides; once all exist,
// checks that no two siblings share a name and resolves references by path. Problems go to
// `errors`, and building goes on past them so that one pass reports all of a file's errors.
class SceneBuilder {
 public:
  SceneBuilder(const BuildContext& context, ContentErrors& errors, Scene& scene);

  // The file's root entries (they must outlive the builder). Counts the objects to build,
  // loading the prefabs they place.
  void begin(const std::vector<const nlohmann::json*>& roots);
  // Builds about `budget` more objects; true once everything is built and resolved.
  bool step(size_t budget);
  // Built objects over all objects, 0 to 1.
  float progress() const;
  // Objects built so far, prefab copies counted with all their objects.
  size_t built() const { return built_; }
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  enum class Mode { Plain, Instance, Override };
  struct Task {
    const nlohmann::json* entry;
    GameObject* parent;
    size_t index;  // among the entries of its list, for messages about an unusable entry
    int depth;
  };

  size_t count(const nlohmann::json& entry, int depth);
  void build(const Task& task);
  GameObject* instantiate(const Task& task, const nlohmann::json& prefabName);
  void applyOverrides(GameObject& copy, const Prefab& prefab, const nlohmann::json& overrides,
                      int depth);
  void applyKeys(const nlohmann::json& entry, GameObject& object, Mode mode, int depth);
  const ComponentType* componentClass(const nlohmann::json& entry, GameObject& object,
                                      const std::string& where);
  void addComponents(const nlohmann::json& list, GameObject& object);
  void overrideComponents(const nlohmann::json& list, GameObject& object);
  void readFields(const nlohmann::json& entry, Component& component, const ComponentType& type,
                  std::string_view where);
  void queueChildren(const nlohmann::json& list, GameObject& parent, int depth);
  void checkNames();
  GameObject* find(std::string_view path) const;
  std::string entryLabel(const Task& task) const;

  BuildContext context_;
  ContentErrors& errors_;
  Scene& scene_;
  FieldReader fields_;
  std::vector<Task> tasks_;  // a stack: the next entry to build is at the back
  std::vector<GameObject*> roots_;
  size_t built_ = 0;
  size_t total_ = 0;
  bool finished_ = false;
};

}  // namespace vigil
