#include "actors/ExplosionEffect.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Mathf.h"

namespace vigil::game {
namespace {

constexpr float SPARK = 0.15f;  // the share of its size a burst starts from

}  // namespace

void ExplosionEffect::reflect(ClassBuilder& c) {
  c.field("growTime", &ExplosionEffect::growTime).field("lifetime", &ExplosionEffect::lifetime);
}

// From the moment it is shown, so its first frame is already the small spark.
void ExplosionEffect::awake() {
  fullScale_ = transform().localScale();
  transform().setLocalScale(fullScale_ * SPARK);
  engine().destroy(gameObject(), lifetime);
}

void ExplosionEffect::update() {
  age_ += Time::deltaTime();
  const float grown = growTime > 0 ? Mathf::clamp01(age_ / growTime) : 1;
  transform().setLocalScale(fullScale_ * Mathf::lerp(SPARK, 1, grown));
}

}  // namespace vigil::game
