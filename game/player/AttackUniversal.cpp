/*
 * Turns an active hit sphere into one blow. Each update looks for colliders in range; a find leads
 * to damage and a spark, then the object switches itself off, which stops further updates until a
 * strike clip activates it again. The object's tag at the moment of contact decides whether a
 * player's blow knocks down.
 */
#include "player/AttackUniversal.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "math/Rotation.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "player/HealthScript.h"
#include "state/Tags.h"

namespace vigil::game {
namespace {

constexpr float sparkLife = 2;

// Looks for health on the struck object itself, not its parents. A victim without it takes no
// damage, yet the spark still flies and the sphere is still spent.
void hurt(const GameObject& victim, float damage, bool knockdown) {
  if (HealthScript* health = victim.getComponent<HealthScript>()) {
    health->ApplyDamage(damage, knockdown);
  }
}

}  // namespace

void AttackUniversal::reflect(ClassBuilder& c) {
  c.field("collisionLayer", &AttackUniversal::collisionLayer)
      .field("radius", &AttackUniversal::radius)
      .field("damage", &AttackUniversal::damage)
      .field("isPlayer", &AttackUniversal::isPlayer)
      .field("isEnemy", &AttackUniversal::isEnemy)
      .field("hit_FX", &AttackUniversal::hit_FX);
}

void AttackUniversal::detectCollision() {
  const std::vector<Collider*> found =
      Physics::overlapSphere(transform().position(), radius, static_cast<uint32_t>(collisionLayer));
  if (found.empty()) return;
  // Only the first one found: a blow lands on one body. Removals wait for the frame's end, so
  // the victim outlasts whatever its damage sets off.
  const GameObject& victim = found.front()->gameObject();

  if (isPlayer) {
    spark(victim);
    const bool knockdown =
        gameObject().compareTag(Tags::LEFT_ARM_TAG) || gameObject().compareTag(Tags::LEFT_LEG_TAG);
    hurt(victim, damage, knockdown);
  }
  if (isEnemy) {
    // An enemy's blow never asks for a knock-down, whatever the limb's tag.
    hurt(victim, damage, false);
    spark(victim);
  }
  gameObject().setActive(false);
}

void AttackUniversal::spark(const GameObject& victim) {
  if (!hit_FX || !hit_FX->root()) return;
  Vec3 at = victim.transform().position();
  // Shifts the spark 0.3 along x towards the side the victim faces, and 1.3 up. A victim at (2, 0,
  // 0) with forward x of 0.5 gets it at (2.3, 1.3, 0); a forward x of exactly 0 gives no sideways
  // shift.
  const float facing = victim.transform().forward().x;
  if (facing > 0) at.x += 0.3f;
  if (facing < 0) at.x -= 0.3f;
  at.y += 1.3f;
  GameObject& fx = engine().instantiate(*hit_FX->root(), at, Rotation::identity());
  engine().destroy(fx, sparkLife);
}

}  // namespace vigil::game
