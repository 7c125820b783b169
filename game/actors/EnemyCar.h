#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "ui/Slider.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// A gangster vehicle with a health bar. Damage lowers both; once health has run out, the next
// blow of any size blows it up: its explosion child is left burning where the vehicle stood,
// the vehicle is removed and one enemy death is counted.
class EnemyCar : public Component {
 public:
  float health = 100;
  Ref<Slider> healthSlider;
  Ref<GameObject> explosion;  // an inactive child effect
  bool characterDied = false;

  static void reflect(ClassBuilder& c);

  void ApplyDamage(float damage);

 private:
  void blowUp();

  bool destroyed_ = false;
};

}  // namespace vigil::game
