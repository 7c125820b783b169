#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "ui/Text.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A marker pointing the way to a destination, with the distance left on a label
// ("Target: 12 M"). Within 2 units of the destination it switches its own object off, and
// stays off until something switches it on again.
class MyLookAt : public Component {
 public:
  Ref<GameObject> target;
  Ref<Text> distTxt;
  float distance = 0;

  static void reflect(ClassBuilder& c);
  void lateUpdate() override;
};

}  // namespace vigil::game
