/*
 * Builds a run-time description of a component class: its bare name, the hooks it overrides, and
 * ways to create and copy it. The first typeOf<T>() call fills a ComponentType from what the
 * compiler knows about T, and later calls return the same object. hookMaskOf supplies the hook
 * bits, and T::reflect, where it exists, receives the description through a ClassBuilder.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/ComponentType.h"

namespace vigil {

// Keeps what follows the last "::", so classes of the same name in two namespaces get equal names.
std::string demangledClassName(const std::type_info& info);

// A hook overridden by a class between Component and T counts too, since the member pointer's type
// names the class that declares it. Each hook must be accessible and not overloaded in T, or its
// address cannot be taken here.
template <class T>
constexpr HookMask hookMaskOf() {
  // A class overrides a hook when &T::hook is no longer Component's own member.
  HookMask m = 0;
  auto add = [&m](bool overridden, Hook hook) {
    if (overridden) m |= static_cast<uint32_t>(hook);
  };
  add(!std::is_same_v<decltype(&T::awake), decltype(&Component::awake)>, Hook::Awake);
  add(!std::is_same_v<decltype(&T::onEnable), decltype(&Component::onEnable)>, Hook::OnEnable);
  add(!std::is_same_v<decltype(&T::onDisable), decltype(&Component::onDisable)>, Hook::OnDisable);
  add(!std::is_same_v<decltype(&T::start), decltype(&Component::start)>, Hook::Start);
  add(!std::is_same_v<decltype(&T::update), decltype(&Component::update)>, Hook::Update);
  add(!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>,
      Hook::LateUpdate);
  add(!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>,
      Hook::FixedUpdate);
  add(!std::is_same_v<decltype(&T::onTriggerEnter), decltype(&Component::onTriggerEnter)>,
      Hook::OnTriggerEnter);
  add(!std::is_same_v<decltype(&T::onTriggerStay), decltype(&Component::onTriggerStay)>,
      Hook::OnTriggerStay);
  add(!std::is_same_v<decltype(&T::onTriggerExit), decltype(&Component::onTriggerExit)>,
      Hook::OnTriggerExit);
  add(!std::is_same_v<decltype(&T::onCollisionEnter), decltype(&Component::onCollisionEnter)>,
      Hook::OnCollisionEnter);
  add(!std::is_same_v<decltype(&T::onCollisionStay), decltype(&Component::onCollisionStay)>,
      Hook::OnCollisionStay);
  add(!std::is_same_v<decltype(&T::onCollisionExit), decltype(&Component::onCollisionExit)>,
      Hook::OnCollisionExit);
  add(!std::is_same_v<decltype(&T::onDestroy), decltype(&Component::onDestroy)>, Hook::OnDestroy);
  add(!std::is_same_v<decltype(&T::onApplicationPause), decltype(&Component::onApplicationPause)>,
      Hook::OnApplicationPause);
  add(!std::is_same_v<decltype(&T::onApplicationQuit), decltype(&Component::onApplicationQuit)>,
      Hook::OnApplicationQuit);
  return m;
}

// The one ComponentType of class T, made on first use.
template <class T>
ComponentType& typeOf() {
  static_assert(std::is_base_of_v<Component, T>);
  // The initialiser runs once, even when several threads call. The object inside is static as
  // well, so the reference outlives the lambda.
  static ComponentType& type = []() -> ComponentType& {
    static ComponentType t;
    t.name = demangledClassName(typeid(T));
    t.hooks = hookMaskOf<T>();
    // A class without a default constructor still compiles; create then keeps its initial value.
    if constexpr (std::is_default_constructible_v<T>) {
      t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      // The cast is unchecked, so the argument must really be a T.
      t.clone = [](const Component& c) {
        return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
      };
    }
    // Runs last, when name and hooks are set. T::reflect must not call typeOf<T>(), whose static
    // is still being initialised.
    if constexpr (requires(ClassBuilder & b) { T::reflect(b); }) {
      ClassBuilder builder(t);
      T::reflect(builder);
    }
    return t;
  }();
  return type;
}

}  // namespace vigil
