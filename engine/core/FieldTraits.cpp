/*
 * Keeps the field code that needs no template: the checked downcast behind object reference
 * setters and the printable names of field kinds.
 */
#include "core/FieldTraits.h"

#include "core/GameObject.h"

namespace vigil {

// Gives null both for a null object and for one of another class, so setRef tests its input to
// tell them apart.
GameObject* asGameObject(Object* object) {
  return dynamic_cast<GameObject*>(object);
}

const char* toString(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::String:
      return "string";
    case FieldKind::Vector2:
      return "vector2";
    case FieldKind::Vector3:
      return "vector";
    case FieldKind::Colour:
      return "colour";
    case FieldKind::Orientation:
      return "rotation";
    case FieldKind::Enum:
      return "enum";
    case FieldKind::ObjectRef:
      return "object reference";
    case FieldKind::ComponentRef:
      return "component reference";
    case FieldKind::AssetLink:
      return "asset";
    case FieldKind::List:
      return "list";
  }
  // Reached only by a value outside the enumerators, which all return above.
  return "int";
}

}  // namespace vigil
