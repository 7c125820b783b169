#pragma once

#include <cstdint>

namespace vigil {

// The engine hooks a component class may override. The engine computes each class's set once
// and calls a hook only on classes that override it.
enum class Hook : uint32_t {
  Awake = 1u << 0,
  OnEnable = 1u << 1,
  OnDisable = 1u << 2,
  Start = 1u << 3,
  Update = 1u << 4,
  LateUpdate = 1u << 5,
  FixedUpdate = 1u << 6,
  OnTriggerEnter = 1u << 7,
  OnTriggerStay = 1u << 8,
  OnTriggerExit = 1u << 9,
  OnCollisionEnter = 1u << 10,
  OnCollisionStay = 1u << 11,
  OnCollisionExit = 1u << 12,
  OnDestroy = 1u << 13,
  OnApplicationPause = 1u << 14,
  OnApplicationQuit = 1u << 15,
};

using HookMask = uint32_t;

constexpr bool has(HookMask mask, Hook hook) {
  return (mask & static_cast<uint32_t>(hook)) != 0;
}

}  // namespace vigil
