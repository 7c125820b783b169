/*
 * Runs a fuse and then the blast: start loads the countdown, update takes frame time off it, and
 * explode pushes the bodies in reach and destroys the object. As a reflected method, explode can
 * also be called by name without waiting for the fuse.
 */
#include "player/Grenade.h"

#include <vector>

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "physics/Rigidbody.h"

namespace vigil::game {

void Grenade::reflect(ClassBuilder& c) {
  c.field("delayTime", &Grenade::delayTime)
      .field("blastRadius", &Grenade::blastRadius)
      .field("blastForce", &Grenade::blastForce)
      .field("explosionEffect", &Grenade::explosionEffect)
      .method("explode", &Grenade::explode);
}

void Grenade::start() {
  countdown = delayTime;
}

void Grenade::update() {
  countdown -= Time::deltaTime();
  if (countdown <= 0 && !hasExploded) {
    explode();
    hasExploded = true;
  }
}

void Grenade::explode() {
  const Vec3 at = transform().position();
  const std::vector<Collider*> reached = Physics::overlapSphere(at, blastRadius);
  for (const Collider* collider : reached) {
    auto* body = collider->gameObject().getComponent<Rigidbody>();
    // Colliders without a rigidbody on their own object, such as fixed scenery, are passed over.
    if (!body) continue;
    // A kinematic body ignores forces, so it has to become dynamic before the push; nothing here
    // turns it back.
    body->setKinematic(false);
    body->addExplosionForce(blastForce, at, blastRadius);
  }
  engine().destroy(gameObject());
}

}  // namespace vigil::game
