#pragma once

#include "core/Asset.h"
#include "core/Component.h"
#include "scene_io/Prefab.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// A limb's hit sphere. While a strike has it switched on it looks for a victim on the layers of
// `collisionLayer`; the first one found is hurt once, a spark flies, and the sphere goes off.
class AttackUniversal : public Component {
 public:
  int collisionLayer = 0;  // a layer mask
  float radius = 1;
  float damage = 5;
  bool isPlayer = false;
  bool isEnemy = false;
  AssetRef<Prefab> hit_FX;

  static void reflect(ClassBuilder& c);
  void update() override { detectCollision(); }

  void detectCollision();

 private:
  void spark(const GameObject& victim);
};

}  // namespace vigil::game
