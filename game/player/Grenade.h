#pragma once

#include "core/Asset.h"
#include "core/Component.h"
#include "scene_io/Prefab.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A grenade that goes off when its fuse has burnt down: every physics body within the blast,
// kinematic ones too, is thrown away from it (once for each of its colliders in reach), and the
// grenade is gone.
class Grenade : public Component {
 public:
  float delayTime = 3;
  float blastRadius = 5;
  float blastForce = 700;
  AssetRef<Prefab> explosionEffect;  // kept for the scenes that name one; the blast shows none
  float countdown = 0;
  bool hasExploded = false;

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;

  void explode();
};

}  // namespace vigil::game
