/*
 * Keeps the table from scene-file names to component types: add in the header names a type and
 * hands it to insert, and find gives null for an unknown name.
 */
#include "scene_io/ComponentRegistry.h"

#include "core/Log.h"
#include "scene_io/SceneFormat.h"

namespace vigil {

ComponentRegistry& ComponentRegistry::global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::insert(const ComponentType& type) {
  for (const Field& f : type.fields()) {
    if (SceneFormat::isComponentKey(f.name)) {
      Log::error("component " + type.name + " declares a field '" + f.name +
                 "', a name scene files use for the component itself");
    }
  }
  // Only the address is kept, so the type must outlive the registry. A later type of the same name
  // replaces the earlier one.
  types_[type.name] = &type;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  const auto it = types_.find(name);
  return it != types_.end() ? it->second : nullptr;
}

}  // namespace vigil
