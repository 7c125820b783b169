#pragma once

namespace vigil {

// The handle of an asynchronous scene load. progress runs from 0 to 0.9 while the scene is
// built and reaches 1 when it has replaced the old one; with allowSceneActivation false the
// load waits at 0.9. A load whose scene could not be built sets failed and never becomes done.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
  bool failed = false;
  bool allowSceneActivation = true;
};

}  // namespace vigil
