#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vigil {

class Asset;
class Object;

enum class FieldKind {
  Int,
  Float,
  Bool,
  String,
  Vector2,
  Vector3,
  Colour,
  Orientation,  // a Quat, written in files as Euler degrees
  Enum,
  ObjectRef,
  ComponentRef,
  AssetLink,
  List,
};

const char* toString(FieldKind kind);

// How to read and write one kind of field value through a type-erased address. Built once per
// member type by FieldTraits.
struct FieldType {
  FieldKind kind = FieldKind::Int;
  std::string typeName;  // as error messages show it: "int", "Ref<Rigidbody>", "list of float"

  // Enum: the names and values a file may use.
  std::vector<std::pair<std::string, int>> enumValues;
  std::function<int(const void*)> getEnum;
  std::function<void(void*, int)> setEnum;

  // ObjectRef and ComponentRef: setRef refuses (false) an object of the wrong class.
  std::function<Object*(const void*)> getRef;
  std::function<bool(void*, Object*)> setRef;
  std::string refClass;  // ComponentRef: the class the target must be (or derive from)

  // Asset: the asset kind ("material", "audio", "animator", "prefab") and the typed assignment.
  std::string assetKind;
  std::function<bool(void*, const std::shared_ptr<const Asset>&)> setAsset;

  // List.
  std::shared_ptr<const FieldType> element;
  std::function<size_t(const void*)> listSize;
  std::function<void(void*, size_t)> listResize;
  std::function<void*(void*, size_t)> listAt;
};

// One scene-settable field of a component class.
struct Field {
  std::string name;
  std::shared_ptr<const FieldType> type;
  std::function<void*(void*)> address;  // component -> member
};

}  // namespace vigil
