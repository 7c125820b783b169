#pragma once

namespace vigil {

// The handle of an asynchronous scene load. progress runs from 0 to 0.9 while the scene is
// built and reaches 1 when it has replaced the old one; with allowSceneActivation false the
// load waits at 0.9.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace vigil
