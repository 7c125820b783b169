#pragma once

#include <cstdint>

namespace vigil {

// The engine's clock. Game time advances by the scaled, clamped frame delta; real time by the
// raw delta.
struct FrameClock {
  static constexpr double maxDeltaTime = 1.0 / 3.0;
  // Due times within this of the clock count as reached, so that a wait of 0.3 s started at
  // 0.2 s is over at 0.5 s however the frame deltas added up.
  static constexpr double tolerance = 1e-6;

  double time = 0;
  double unscaledTime = 0;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double accumulator = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Frame times of the current engine, as behaviours read them. Inside fixedUpdate deltaTime is
// the fixed step.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static uint64_t frameCount();
};

}  // namespace vigil
