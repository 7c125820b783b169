#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ComponentType.h"
#include "core/TypeOf.h"

namespace vigil {

// The component classes scene files may name. A class is added once with the name files use
// for it, which also becomes its ComponentType's name in messages; its fields and methods come
// from its reflect().
class ComponentRegistry {
 public:
  // The registry the program's content loads with; engine modules and the game add theirs.
  static ComponentRegistry& global();

  template <class T>
  void add(std::string name) {
    static_assert(std::is_default_constructible_v<T>, "files make components by name");
    ComponentType& type = typeOf<T>();
    type.name = std::move(name);
    insert(type);
  }

  const ComponentType* find(std::string_view name) const;

 private:
  void insert(const ComponentType& type);

  std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace vigil
