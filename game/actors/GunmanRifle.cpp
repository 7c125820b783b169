/*
 * Fires one instant bullet per Shoot call: a ray from the muzzle, turned a little by scatter,
 * decides where the tracer ends and whether the impact sphere is placed. Shoot switches the
 * effects on and schedules endShot, which switches the same objects off. Optional parts that are
 * not set are skipped, while a missing muzzle or target cancels the shot.
 */
#include "actors/GunmanRifle.h"

#include <optional>

#include "actors/EnemyAI.h"
#include "core/ClassBuilder.h"
#include "math/Random.h"
#include "math/Rotation.h"
#include "physics/Collider.h"
#include "physics/Physics.h"

namespace vigil::game {

void GunmanRifle::reflect(ClassBuilder& c) {
  c.field("muzzle", &GunmanRifle::muzzle)
      .field("flash", &GunmanRifle::flash)
      .field("tracer", &GunmanRifle::tracer)
      .field("impact", &GunmanRifle::impact)
      .field("shotSound", &GunmanRifle::shotSound)
      .field("range", &GunmanRifle::range)
      .field("spread", &GunmanRifle::spread)
      .field("aimHeight", &GunmanRifle::aimHeight)
      .field("hitLayers", &GunmanRifle::hitLayers)
      .field("flashTime", &GunmanRifle::flashTime)
      .method("Shoot", &GunmanRifle::Shoot)
      .method("endShot", &GunmanRifle::endShot);
}

void GunmanRifle::Shoot() {
  const EnemyAI* enemy = gameObject().getComponent<EnemyAI>();
  if (!enemy || enemy->isDead || !enemy->target || !muzzle) return;
  const Vec3 from = muzzle->transform().position();
  const Vec3 aim = enemy->target->transform().position() + Vec3(0, aimHeight, 0);
  // Coinciding points give no direction, and normalizing their zero difference would spoil the
  // ray.
  if (Mathf::vecEqual(aim, from)) return;
  const Vec3 way = scatter(glm::normalize(aim - from));

  const std::optional<RaycastHit> hit =
      Physics::raycast(from, way, range, static_cast<uint32_t>(hitLayers), QueryTriggers::Ignore);
  // A miss draws the tracer to the full range, by default 60 units along the scattered direction.
  const Vec3 end = hit ? hit->point : from + way * range;
  if (LineRenderer* line = tracer.get()) {
    line->positions = {from, end};
    line->setEnabled(true);
  }
  if (GameObject* f = flash.get()) f->setActive(true);
  if (AudioSource* sound = shotSound.get()) sound->play();
  AttackUniversal* blow = impact.get();
  // A bullet stopped by a layer outside the sphere's collisionLayer still ends its tracer there,
  // but the sphere stays off.
  if (hit && blow &&
      (layerBit(hit->collider->gameObject().layer()) &
       static_cast<uint32_t>(blow->collisionLayer))) {
    // Moved before it is switched on, so it never becomes active at the place of an earlier hit.
    blow->transform().setPosition(hit->point);
    blow->gameObject().setActive(true);
  }
  invoke("endShot", flashTime);
}

Vec3 GunmanRifle::scatter(Vec3 direction) const {
  Random& random = Random::global();
  const float yaw = random.range(-spread, spread);
  const float pitch = random.range(-spread, spread);
  Vec3 side = glm::cross(Vec3(0, 1, 0), direction);
  // For a shot straight up or down the cross product is nearly zero and cannot be normalized, so
  // the x axis serves as the pitch axis.
  side = glm::dot(side, side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
  return Rotation::angleAxis(yaw, Vec3(0, 1, 0)) * (Rotation::angleAxis(pitch, side) * direction);
}

void GunmanRifle::endShot() {
  if (GameObject* f = flash.get()) f->setActive(false);
  if (LineRenderer* line = tracer.get()) line->setEnabled(false);
  if (AttackUniversal* blow = impact.get()) blow->gameObject().setActive(false);
}

}  // namespace vigil::game
