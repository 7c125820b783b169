#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// A waypoint of a drive: reaching it switches it off and reveals the next one, with a sound and
// an effect left behind where it was.
class CheckPoints : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> nextDestination;
  Ref<AudioSource> SoundClick;
  Ref<GameObject> hitparticles;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vigil::game
