/*
 * Turns parsed JSON entries into objects by working through a stack of tasks. begin queues the
 * roots and totals the work; each step pops tasks, and build makes an object or a prefab copy,
 * then applyKeys sets its properties and queues its children as further tasks. When the stack is
 * empty, the same step checks names and resolves the references that the field reader kept back.
 * Tasks point into the JSON document and at parent objects, so both must stay in place until step
 * returns true.
 */
#include "scene_io/SceneBuilder.h"

#include <algorithm>
#include <unordered_set>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "math/Rotation.h"
#include "scene_io/AssetLibrary.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/Prefab.h"
#include "scene_io/SceneFormat.h"

namespace vigil {
namespace {

using nlohmann::json;

// Why `value` cannot name an object, or "" when it can.
std::string badName(const json& value) {
  if (!value.is_string()) return "expected a string, got " + SceneFormat::describe(value);
  const auto& name = value.get_ref<const std::string&>();
  if (name.empty()) return "an object's name cannot be empty";
  if (name.find('/') != std::string::npos) return "'" + name + "' has a '/', which separates paths";
  return "";
}

// Paths in files are canonical: names joined by single slashes.
bool canonicalPath(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.back() != '/' &&
         path.find("//") == std::string_view::npos;
}

}  // namespace

SceneBuilder::SceneBuilder(const BuildContext& context, ContentErrors& errors, Scene& scene)
    : context_(context), errors_(errors), scene_(scene), fields_(context.assets, errors) {}

void SceneBuilder::begin(const std::vector<const json*>& roots) {
  // Pushed last to first, because tasks are taken from the back: the first root is built first and
  // so comes first in roots_, unless its entry is unusable.
  for (size_t i = roots.size(); i-- > 0;) {
    tasks_.push_back({roots[i], nullptr, i, 0});
    total_ += count(*roots[i], 0);
  }
}

// Estimates the objects an entry will produce, for progress only. A prefab entry counts its whole
// template plus the children added by overrides and by the entry itself: a template of 5 objects,
// 2 children in overrides and 1 of its own give 8. Malformed parts are passed over in silence
// here, since building reports them.
size_t SceneBuilder::count(const json& entry, int depth) {
  // An unusable entry still counts as 1, and the depth limit bounds the recursion.
  if (!entry.is_object() || depth > SceneFormat::maxDepth) return 1;
  size_t n = 1;
  if (const auto prefab = entry.find("prefab"); prefab != entry.end() && prefab->is_string()) {
    // The message is dropped because instantiate looks the prefab up again and reports the problem
    // there.
    std::string unused;
    const auto found = context_.assets.find<Prefab>(prefab->get_ref<const std::string&>(), unused);
    if (found) n = found->objectCount();
    if (const auto overrides = entry.find("overrides");
        overrides != entry.end() && overrides->is_object()) {
      for (const auto& [path, change] : overrides->items()) {
        if (!change.is_object()) continue;
        if (const auto children = change.find("children");
            children != change.end() && children->is_array()) {
          for (const json& child : *children) n += count(child, depth + 1);
        }
      }
    }
  }
  if (const auto children = entry.find("children");
      children != entry.end() && children->is_array()) {
    for (const json& child : *children) n += count(child, depth + 1);
  }
  return n;
}

bool SceneBuilder::step(size_t budget) {
  const size_t start = built_;
  // A budget of 0 is raised to 1, so each call makes progress. The budget is tested between tasks
  // and a prefab copy is built whole: with a budget of 10 and 9 built, a copy of 50 objects ends
  // the step at 59. Entries that fail add nothing to built_ and use no budget.
  while (!tasks_.empty() && built_ - start < std::max<size_t>(budget, 1)) {
    // Copied before the pop, since build may push children and move the stack's storage.
    const Task task = tasks_.back();
    tasks_.pop_back();
    build(task);
  }
  if (tasks_.empty() && !finished_) {
    // Both passes need the finished tree: names can still change through overrides and instance
    // keys, and a reference may point to an object built later.
    checkNames();
    fields_.resolve([this](std::string_view path) { return find(path); });
    finished_ = true;
  }
  return finished_;
}

float SceneBuilder::progress() const {
  // Entries with errors are counted in total_ but never built, so the ratio can stop short of 1;
  // finished_ decides when it is 1.
  if (finished_ || total_ == 0) return finished_ ? 1.0f : 0.0f;
  return std::min(1.0f, static_cast<float>(built_) / static_cast<float>(total_));
}

// Names an entry by its position, for errors found before it has an object with a path: the third
// child under Hall is "Hall/children[2]".
std::string SceneBuilder::entryLabel(const Task& task) const {
  const std::string list = std::string(task.parent ? "children" : SceneFormat::sceneRoots) + "[" +
                           std::to_string(task.index) + "]";
  return task.parent ? task.parent->path() + "/" + list : list;
}

// An entry that yields no object is reported and dropped with everything below it, because its
// children are queued only by applyKeys. A "prefab" key takes precedence over "name", which is
// optional for an instance and then renames the copy.
void SceneBuilder::build(const Task& task) {
  const json& entry = *task.entry;
  if (!entry.is_object()) {
    errors_.add(entryLabel(task), "", "expected an object, got " + SceneFormat::describe(entry));
    return;
  }
  GameObject* object = nullptr;
  const auto prefab = entry.find("prefab");
  if (prefab != entry.end()) {
    object = instantiate(task, *prefab);
  } else if (const auto name = entry.find("name"); name == entry.end()) {
    errors_.add(entryLabel(task), "name", "missing; every object has a name");
  } else if (const std::string problem = badName(*name); !problem.empty()) {
    errors_.add(entryLabel(task), "name", problem);
  } else {
    object = &scene_.createObject(name->get<std::string>(), task.parent);
    ++built_;
  }
  if (!object) return;
  if (!task.parent) roots_.push_back(object);
  applyKeys(entry, *object, prefab != entry.end() ? Mode::Instance : Mode::Plain, task.depth);
}

GameObject* SceneBuilder::instantiate(const Task& task, const json& prefabName) {
  if (!prefabName.is_string()) {
    errors_.add(entryLabel(task), "prefab",
                "expected a prefab name, got " + SceneFormat::describe(prefabName));
    return nullptr;
  }
  const auto& name = prefabName.get_ref<const std::string&>();
  std::string problem;
  const auto prefab = context_.assets.find<Prefab>(name, problem);
  // The lookup can succeed with a null root while that prefab's own file is still being built,
  // which means the entry lies inside the prefab it names.
  if (prefab && !prefab->root()) problem = "prefab '" + name + "' contains a copy of itself";
  if (!prefab || !prefab->root()) {
    errors_.add(entryLabel(task), "prefab", problem);
    return nullptr;
  }
  GameObject& copy = context_.engine.instantiate(*prefab->root(), scene_, task.parent);
  // The copy arrives complete, so all its objects count at once, matching what count added for it.
  built_ += prefab->objectCount();
  if (const auto overrides = task.entry->find("overrides"); overrides != task.entry->end()) {
    applyOverrides(copy, *prefab, *overrides, task.depth);
  }
  return &copy;
}

void SceneBuilder::applyOverrides(GameObject& copy, const Prefab& prefab, const json& overrides,
                                  int depth) {
  if (!overrides.is_object()) {
    errors_.add(copy.path(), "overrides",
                "expected an object of prefab paths, got " + SceneFormat::describe(overrides));
    return;
  }
  // Targets are found before anything changes, so an override that renames an object does not
  // hide it from the next.
  const std::string& rootName = prefab.root()->name();
  std::vector<std::pair<GameObject*, const json*>> targets;
  for (const auto& [path, change] : overrides.items()) {
    GameObject* target = nullptr;
    // With a root named Door, "Door" is the copy itself and "Door/Hinge" looks up "Hinge" below
    // it. "Doorway" shares the prefix but has no slash after it, so it is rejected. An equal
    // prefix with a different size means the path is longer, which keeps the index below in range.
    if (canonicalPath(path) && path.compare(0, rootName.size(), rootName) == 0) {
      if (path.size() == rootName.size()) {
        target = &copy;
      } else if (path[rootName.size()] == '/') {
        Transform* t = copy.transform().find(std::string_view(path).substr(rootName.size() + 1));
        target = t ? &t->gameObject() : nullptr;
      }
    }
    if (!target) {
      errors_.add(copy.path(), "overrides." + path,
                  "prefab '" + prefab.name() + "' has no object at this path");
    } else if (!change.is_object()) {
      errors_.add(copy.path(), "overrides." + path,
                  "expected an object, got " + SceneFormat::describe(change));
    } else {
      targets.emplace_back(target, &change);
    }
  }
  // Children added by an override get a depth counted from the instance's entry, not from the
  // target's place inside the template.
  for (const auto& [target, change] : targets) applyKeys(*change, *target, Mode::Override, depth);
}

// Sets an object's properties from one JSON object; the mode decides which keys are allowed and
// what "components" means. A bad value is reported and leaves that property as it was, and the
// other keys are still applied. The JSON library iterates keys in sorted order, not file order, so
// no key may rely on being written before another.
void SceneBuilder::applyKeys(const json& entry, GameObject& object, Mode mode, int depth) {
  for (const auto& item : entry.items()) {
    const std::string& key = item.key();
    const json& value = item.value();
    const auto problem = [&](const std::string& text) { errors_.add(object.path(), key, text); };
    const auto wrongType = [&](const char* wanted) {
      problem(std::string("expected ") + wanted + ", got " + SceneFormat::describe(value));
    };
    if (key == "name") {
      if (mode == Mode::Plain) continue;  // the object was made with it
      if (const std::string bad = badName(value); !bad.empty()) {
        problem(bad);
      } else {
        object.setName(value.get<std::string>());
      }
    } else if (key == "tag") {
      if (!value.is_string()) {
        wrongType("a string");
      } else {
        object.setTag(value.get<std::string>());
      }
    } else if (key == "layer") {
      int layer = 0;
      if (!FieldReader::readInt(value, layer) || layer < 0 || layer > 31) {
        wrongType("a layer from 0 to 31");
      } else {
        object.setLayer(layer);
      }
    } else if (key == "active") {
      if (!value.is_boolean()) {
        wrongType("true or false");
      } else {
        object.setActive(value.get<bool>());
      }
    } else if (key == "position" || key == "rotation" || key == "scale") {
      Vec3 v(0.0f);
      if (!FieldReader::readVec3(value, v)) {
        wrongType(key == "rotation" ? "[x, y, z] in degrees" : "[x, y, z]");
      } else if (key == "position") {
        object.transform().setLocalPosition(v);
      } else if (key == "rotation") {
        object.transform().setLocalRotation(Rotation::fromEuler(v));
      } else {
        object.transform().setLocalScale(v);
      }
    } else if (key == "components") {
      // An override edits components the target already has. A plain object or an instance's own
      // list adds new ones, so changing a component that came with the prefab has to go through
      // "overrides".
      if (!value.is_array()) {
        wrongType("a list of components");
      } else if (mode == Mode::Override) {
        overrideComponents(value, object);
      } else {
        addComponents(value, object);
      }
    } else if (key == "children") {
      if (!value.is_array()) {
        // Roots have depth 0, so children are accepted down to depth maxDepth. They are queued
        // instead of built here, which keeps the call stack flat and lets step pause between them.
        wrongType("a list of objects");
      } else if (depth >= SceneFormat::maxDepth) {
        problem("objects nest deeper than " + std::to_string(SceneFormat::maxDepth) + " levels");
      } else {
        queueChildren(value, object, depth + 1);
      }
    } else if (key == "prefab" && mode == Mode::Instance) {
      continue;  // made the object
    } else if (key == "overrides" && mode == Mode::Instance) {
      continue;  // applied to the copy before its own keys
    } else {
      problem(mode == Mode::Override
                  ? "not a key of an override (name, tag, layer, active, position, rotation, "
                    "scale, components, children)"
                  : "not a key of an object (name, tag, layer, active, position, rotation, "
                    "scale, components, children, prefab, overrides)");
    }
  }
}

void SceneBuilder::queueChildren(const json& list, GameObject& parent, int depth) {
  // Pushed in reverse so that siblings are built in file order: for a, b, c the stack ends with a
  // on top, and a's own descendants are built before b.
  for (size_t i = list.size(); i-- > 0;) tasks_.push_back({&list[i], &parent, i, depth});
}

// Finds the registered class of a component entry, or reports the problem at `where` and returns
// null, on which both callers skip just that entry.
const ComponentType* SceneBuilder::componentClass(const json& entry, GameObject& object,
                                                  const std::string& where) {
  const auto cls = entry.is_object() ? entry.find(SceneFormat::componentClass) : entry.end();
  if (!entry.is_object() || cls == entry.end() || !cls->is_string()) {
    errors_.add(object.path(), where,
                "expected {\"class\": NAME, ...}, got " + SceneFormat::describe(entry));
    return nullptr;
  }
  const auto& name = cls->get_ref<const std::string&>();
  const ComponentType* type = context_.components.find(name);
  if (!type) errors_.add(object.path(), where, "unknown component class '" + name + "'");
  return type;
}

void SceneBuilder::addComponents(const json& list, GameObject& object) {
  // Repeated classes are allowed: two entries of one class add two components.
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string where = "components[" + std::to_string(i) + "]";
    const ComponentType* type = componentClass(entry, object, where);
    if (!type) continue;
    readFields(entry, object.addComponent(type->create(), *type), *type, where);
  }
}

void SceneBuilder::overrideComponents(const json& list, GameObject& object) {
  // The n-th entry of a class changes the n-th component of that class on the object.
  std::vector<const ComponentType*> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string where = "components[" + std::to_string(i) + "]";
    const ComponentType* type = componentClass(entry, object, where);
    if (!type) continue;
    // Counts earlier entries of the same class. On an object with Light, Mesh, Light, the second
    // Light entry has nth 1, passes over the first Light and changes the last component.
    const auto nth = std::count(seen.begin(), seen.end(), type);
    seen.push_back(type);
    Component* target = nullptr;
    auto skip = nth;
    for (const auto& c : object.components()) {
      // The class test must come first, so that skip goes down only for components of this class.
      if (&c->type() == type && skip-- == 0) {
        target = c.get();
        break;
      }
    }
    if (!target) {
      errors_.add(object.path(), where,
                  "the prefab's object has no " + (nth > 0 ? "more " : std::string()) + type->name +
                      " to override");
      continue;
    }
    readFields(entry, *target, *type, where);
  }
}

void SceneBuilder::readFields(const json& entry, Component& component, const ComponentType& type,
                              std::string_view where) {
  for (const auto& [key, value] : entry.items()) {
    if (key == SceneFormat::componentClass) continue;
    // Handled before the field lookup, so a class's field with this same key would not be reached
    // from a file.
    if (key == SceneFormat::componentEnabled) {
      if (!value.is_boolean()) {
        errors_.add(component.gameObject().path(), type.name + "." + key,
                    "expected true or false, got " + SceneFormat::describe(value));
      } else {
        component.setEnabled(value.get<bool>());
      }
      continue;
    }
    const Field* field = type.findField(key);
    if (!field) {
      errors_.add(component.gameObject().path(), type.name + "." + key,
                  "unknown field of " + type.name + " (" + std::string(where) + ")");
      continue;
    }
    fields_.read(component, *field, value);
  }
}

// Walks the whole tree with its own stack, insides of prefab copies included, and compares names
// within one sibling list at a time. The first object with a name passes and each later one is
// reported, so three equal names give two errors.
void SceneBuilder::checkNames() {
  // Paths name objects, so siblings need names of their own.
  std::unordered_set<std::string_view> names;
  const auto check = [&](const std::vector<GameObject*>& siblings) {
    names.clear();
    for (GameObject* o : siblings) {
      if (!names.insert(o->name()).second) {
        errors_.add(o->path(), "name", "another object has the same path");
      }
    }
  };
  check(roots_);
  std::vector<GameObject*> parents = roots_;
  std::vector<GameObject*> children;
  while (!parents.empty()) {
    GameObject* parent = parents.back();
    parents.pop_back();
    children.clear();
    for (size_t i = 0; i < parent->childCount(); ++i) children.push_back(&parent->child(i));
    if (children.size() > 1) check(children);
    parents.insert(parents.end(), children.begin(), children.end());
  }
}

// Looks only below the roots this builder made, so a file's references cannot reach other objects
// of the scene. "Hall/Door/Hinge" splits into the root "Hall" and the rest "Door/Hinge"; without a
// slash the whole path is the root's name. The first root with that name decides, and null means
// there is no such object.
GameObject* SceneBuilder::find(std::string_view path) const {
  if (!canonicalPath(path)) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform().find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace vigil
