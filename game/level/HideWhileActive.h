#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Shows its children only while `watched` is not in play: the rider on the bike is the hero,
// and once the hero is on his own feet the bike he left stands there empty.
class HideWhileActive : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> watched;

  void lateUpdate() override;
};

}  // namespace vigil::game
