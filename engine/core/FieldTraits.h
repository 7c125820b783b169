/*
 * Builds the FieldType records through which fields are read and written by untyped address.
 * fieldTypeOf chooses a branch from the member's C++ type at compile time, unwrapping references,
 * asset links and lists with the traits and calling itself for list elements; enumFieldType covers
 * enums, whose names the caller supplies. An address passed to a record's functions must point to
 * the exact type it was built for, since the static casts check nothing.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Asset.h"
#include "core/Field.h"
#include "core/Ref.h"
#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

class Component;
class GameObject;

// Defined where GameObject is complete.
GameObject* asGameObject(Object* object);

// Partial specialisations match the exact wrapper only, so a const Ref<T> counts as no reference.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
  using Element = T;
};

// The FieldType of member type T, made once. Enums need their names: see enumFieldType.
template <class T>
std::shared_ptr<const FieldType> fieldTypeOf() {
  // A function-local static runs the lambda on the first call for each T; later calls share that
  // record.
  static const std::shared_ptr<const FieldType> type = [] {
    auto t = std::make_shared<FieldType>();
    if constexpr (std::is_same_v<T, int>) {
      t->kind = FieldKind::Int;
      t->typeName = "int";
    } else if constexpr (std::is_same_v<T, float>) {
      t->kind = FieldKind::Float;
      t->typeName = "float";
    } else if constexpr (std::is_same_v<T, bool>) {
      t->kind = FieldKind::Bool;
      t->typeName = "bool";
    } else if constexpr (std::is_same_v<T, std::string>) {
      t->kind = FieldKind::String;
      t->typeName = "string";
    } else if constexpr (std::is_same_v<T, Vec2>) {
      t->kind = FieldKind::Vector2;
      t->typeName = "vector2";
    } else if constexpr (std::is_same_v<T, Vec3>) {
      t->kind = FieldKind::Vector3;
      t->typeName = "vector";
    } else if constexpr (std::is_same_v<T, Color>) {
      t->kind = FieldKind::Colour;
      t->typeName = "colour";
    } else if constexpr (std::is_same_v<T, Quat>) {
      t->kind = FieldKind::Orientation;
      t->typeName = "rotation";
    } else if constexpr (IsRef<T>::value) {
      using Target = typename IsRef<T>::Target;
      t->getRef = [](const void* p) -> Object* { return static_cast<const T*>(p)->get(); };
      if constexpr (std::is_same_v<Target, GameObject>) {
        t->kind = FieldKind::ObjectRef;
        t->typeName = "object reference";
        // Null clears the reference; an object of another class returns false before the
        // assignment, leaving the old value in place.
        t->setRef = [](void* p, Object* o) {
          GameObject* go = o ? asGameObject(o) : nullptr;
          if (o && !go) return false;
          *static_cast<T*>(p) = T(go);
          return true;
        };
      } else {
        // The base class test needs Target complete, so its header must be included wherever the
        // field type is instantiated.
        static_assert(std::is_base_of_v<Component, Target>,
                      "Ref fields name objects or components");
        t->kind = FieldKind::ComponentRef;
        t->typeName = "component reference";
        t->setRef = [](void* p, Object* o) {
          auto* c = dynamic_cast<Target*>(o);
          if (o && !c) return false;
          *static_cast<T*>(p) = T(c);
          return true;
        };
      }
    } else if constexpr (IsAssetRef<T>::value) {
      using Target = typename IsAssetRef<T>::Target;
      t->kind = FieldKind::AssetLink;
      t->assetKind = Target::kind;
      t->typeName = std::string(Target::kind) + " asset";
      t->setAsset = [](void* p, const std::shared_ptr<const Asset>& a) {
        // The cast pointer shares ownership with the one passed in, and an empty one clears the
        // link.
        auto typed = std::dynamic_pointer_cast<const Target>(a);
        if (a && !typed) return false;
        *static_cast<T*>(p) = T(std::move(typed));
        return true;
      };
    } else if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      // std::vector<bool> packs its flags into bits, so listAt could not return the address of
      // one.
      static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a list of flags");
      t->kind = FieldKind::List;
      // Recursion handles nesting: a vector of vectors of int becomes "list of list of int".
      t->element = fieldTypeOf<E>();
      t->typeName = "list of " + t->element->typeName;
      t->listSize = [](const void* p) { return static_cast<const T*>(p)->size(); };
      // Resizing may move the elements, so addresses taken from listAt before it must not be used
      // afterwards.
      t->listResize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
      // The index is not checked and must be below listSize.
      t->listAt = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else {
      // The condition depends on T, so it fails only when this branch is instantiated, as for an
      // enum passed here.
      static_assert(sizeof(T) == 0, "unsupported field type");
    }
    return std::shared_ptr<const FieldType>(std::move(t));
  }();
  return type;
}

// Makes a new record on each call, unlike fieldTypeOf.
template <class E>
std::shared_ptr<const FieldType> enumFieldType(
    std::initializer_list<std::pair<const char*, E>> values, const char* typeName) {
  static_assert(std::is_enum_v<E>);
  auto t = std::make_shared<FieldType>();
  t->kind = FieldKind::Enum;
  t->typeName = typeName;
  for (const auto& [name, value] : values)
    t->enumValues.emplace_back(name, static_cast<int>(value));
  t->getEnum = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
  // Stores any number given; matching it against enumValues is up to the caller.
  t->setEnum = [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); };
  return t;
}

}  // namespace vigil
