/*
 * After measuring the distance to its target, each late update either switches the marker off or
 * turns it and rewrites the label.
 */
#include "player/MyLookAt.h"

#include <string>

#include "core/ClassBuilder.h"
#include "math/Mathf.h"

namespace vigil::game {
namespace {

constexpr float arrivedWithin = 2;

}  // namespace

void MyLookAt::reflect(ClassBuilder& c) {
  c.field("target", &MyLookAt::target).field("distTxt", &MyLookAt::distTxt);
}

void MyLookAt::lateUpdate() {
  const GameObject* goal = target.get();
  if (!goal) return;
  const Vec3 to = goal->transform().position();
  distance = glm::distance(transform().position(), to);
  // The bound is inclusive: at exactly 2 the marker goes off, without a last turn or label change.
  if (distance <= arrivedWithin) {
    gameObject().setActive(false);
    return;
  }
  transform().lookAt(to);
  if (Text* label = distTxt.get()) {
    label->setText("Target: " + std::to_string(Mathf::roundToInt(distance)) + " M");
  }
}

}  // namespace vigil::game
