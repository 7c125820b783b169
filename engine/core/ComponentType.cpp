/*
 * Keeps the by-name tables that reflect fills for one component class. Methods are found by hash
 * and also listed in order of first registration; fields are searched in a plain list. Registering
 * a name again replaces the entry in its old place.
 */
#include "core/ComponentType.h"

#include <utility>

namespace vigil {

const char* toString(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::String:
      return "string";
  }
  return "no argument";
}

ArgKind kindOf(const MethodArg& arg) {
  // Relies on ArgKind listing its values in the same order as the alternatives of MethodArg.
  return static_cast<ArgKind>(arg.index());
}

const Method* ComponentType::findMethod(std::string_view methodName) const {
  const auto it = methods_.find(methodName);
  return it != methods_.end() ? &it->second : nullptr;
}

void ComponentType::addMethod(Method method) {
  std::string key = method.name;
  auto [it, inserted] = methods_.insert_or_assign(std::move(key), std::move(method));
  // The map's values keep their addresses when it grows, so these pointers stay valid.
  if (inserted) order_.push_back(&it->second);
}

const Field* ComponentType::findField(std::string_view fieldName) const {
  for (const Field& f : fields_) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

void ComponentType::addField(Field field) {
  for (Field& f : fields_) {
    if (f.name == field.name) {
      f = std::move(field);
      return;
    }
  }
  fields_.push_back(std::move(field));
}

}  // namespace vigil
