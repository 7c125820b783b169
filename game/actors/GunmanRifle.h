#pragma once

#include "audio/AudioSource.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "physics/LayerMask.h"
#include "player/AttackUniversal.h"
#include "render/LineRenderer.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A gunman's rifle. The fire clip's event `Shoot` sends one bullet from the muzzle at the chest
// of the gunman's target, a little off at random: the muzzle flashes, a tracer shows the
// bullet's way up to what stopped it, and where it meets a fighter the rifle's `impact` hit
// sphere lands there for a moment, so the bullet hurts as any blow does.
class GunmanRifle : public Component {
 public:
  Ref<GameObject> muzzle;
  Ref<GameObject> flash;
  Ref<LineRenderer> tracer;
  Ref<AttackUniversal> impact;
  Ref<AudioSource> shotSound;
  float range = 60;
  float spread = 2;  // degrees off the aim, at most, each way
  float aimHeight = 1.2f;
  int hitLayers = static_cast<int>(AllLayers);  // a layer mask: what stops a bullet
  float flashTime = 0.06f;

  static void reflect(ClassBuilder& c);

  void Shoot();
  // The flash, the tracer and a bullet that met no one in reach are gone.
  void endShot();

 private:
  Vec3 scatter(Vec3 direction) const;
};

}  // namespace vigil::game
