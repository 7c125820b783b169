#pragma once

#include "core/Engine.h"
#include "core/EngineSystem.h"

namespace vigil::test {

// Holds the engine's frames while `holding` is set, as an open full-screen ad does; it joins
// the engine's systems after those already there, so input and UI read each frame before it.
class FrameCover : public EngineSystem {
 public:
  explicit FrameCover(Engine& engine) : engine_(engine) { engine_.addSystem(*this); }
  ~FrameCover() override { engine_.removeSystem(*this); }
  FrameCover(const FrameCover&) = delete;
  FrameCover& operator=(const FrameCover&) = delete;

  bool holdsFrames() const override { return holding; }

  bool holding = false;

 private:
  Engine& engine_;
};

}  // namespace vigil::test
