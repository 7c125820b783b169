#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Field.h"
#include "core/Hook.h"
#include "core/MethodArg.h"

namespace vigil {

class Component;

// One method a class makes callable by name.
struct Method {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

// What the engine knows about one component class: its name, the hooks it overrides, how to
// make and copy one, and its methods by name. Built once per class by typeOf<T>().
struct ComponentType {
  std::string name;
  HookMask hooks = 0;
  std::function<std::unique_ptr<Component>()> create;  // empty if not default-constructible
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty if not copyable

  const Method* findMethod(std::string_view methodName) const;
  void addMethod(Method method);
  const std::vector<const Method*>& methods() const { return order_; }

  // Scene-settable fields in declaration order; a later field of the same name replaces one
  // inherited from a base.
  const Field* findField(std::string_view fieldName) const;
  void addField(Field field);
  const std::vector<Field>& fields() const { return fields_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Method, Hash, std::equal_to<>> methods_;
  std::vector<const Method*> order_;
  std::vector<Field> fields_;
};

}  // namespace vigil
