#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/FieldTraits.h"

namespace vigil {

// Handed to a component class's `static void reflect(ClassBuilder&)`, which declares what scene
// files, buttons, delayed calls and animation events may reach by name:
//   static void reflect(ClassBuilder& c) { c.method("LevelComplete",
//   &GamePlayManager::LevelComplete); }
// A derived class calls its base's reflect first to inherit its entries.
class ClassBuilder {
 public:
  explicit ClassBuilder(ComponentType& type) : type_(type) {}

  template <class C>
  ClassBuilder& method(std::string name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<Component, C>);
    type_.addMethod({std::move(name), ArgKind::None,
                     [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  template <class C, class A>
  ClassBuilder& method(std::string name, void (C::*fn)(A)) {
    static_assert(std::is_base_of_v<Component, C>);
    using Arg = std::remove_cvref_t<A>;
    type_.addMethod({std::move(name), kindFor<Arg>(), [fn](Component& c, const MethodArg& arg) {
                       (static_cast<C&>(c).*fn)(std::get<Arg>(arg));
                     }});
    return *this;
  }

  // A member that scene files may set; `member` must belong to the class or a base.
  template <class C, class M>
  ClassBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<Component, C>);
    type_.addField({std::move(name), fieldTypeOf<M>(), addressOf(member)});
    return *this;
  }
  // An enum member with the names files use for its values.
  template <class C, class E>
  ClassBuilder& field(std::string name, E C::*member,
                      std::initializer_list<std::pair<const char*, E>> values,
                      const char* typeName = "enum") {
    static_assert(std::is_base_of_v<Component, C> && std::is_enum_v<E>);
    type_.addField({std::move(name), enumFieldType<E>(values, typeName), addressOf(member)});
    return *this;
  }

  ComponentType& type() { return type_; }

 private:
  template <class Arg>
  static constexpr ArgKind kindFor() {
    if constexpr (std::is_same_v<Arg, bool>) {
      return ArgKind::Bool;
    } else if constexpr (std::is_same_v<Arg, int>) {
      return ArgKind::Int;
    } else if constexpr (std::is_same_v<Arg, float>) {
      return ArgKind::Float;
    } else {
      static_assert(std::is_same_v<Arg, std::string>, "methods take bool, int, float or string");
      return ArgKind::String;
    }
  }

  template <class C, class M>
  static std::function<void*(void*)> addressOf(M C::*member) {
    return [member](void* component) -> void* {
      return &(static_cast<C*>(static_cast<Component*>(component))->*member);
    };
  }

  ComponentType& type_;
};

}  // namespace vigil
