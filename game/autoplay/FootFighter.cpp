#include "autoplay/FootFighter.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "autoplay/VirtualPad.h"
#include "core/GameObject.h"

namespace vigil::game {
namespace {

constexpr float radiansPerDegree = 0.01745329f;
constexpr float degreesPerRadian = 57.29578f;
constexpr float facingEnough = 0.9f;  // cosine of the angle off the enemy he still strikes at
constexpr float arrived = 0.3f;       // metres from a trigger he stops at
constexpr double progressCheck = 1;   // seconds of walking between checks that he gets on
constexpr float someProgress = 0.5f;  // metres he should have made by then
constexpr double sidestepFor = 0.6;

Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}

}  // namespace

void FootFighter::play(const GameObject& hero, std::optional<Vec3> enemy,
                       std::optional<Vec3> trigger, float cameraYaw, double now, VirtualPad& pad) {
  const Vec3 position = hero.transform().position();
  const std::optional<Vec3> goal = enemy ? enemy : trigger;
  const Vec3 to = goal ? flat(*goal - position) : Vec3(0, 0, 0);
  const float distance = glm::length(to);
  if (!goal || (!enemy && distance < arrived)) {
    walk(Vec3(0, 0, 0), cameraYaw, pad);
    checkedTime_ = -1;
    return;
  }
  Vec3 way = to / distance;
  if (enemy && distance <= reach) {
    Vec3 facing = flat(hero.transform().forward());
    const bool faced =
        glm::length(facing) > 1e-3f && glm::dot(glm::normalize(facing), way) >= facingEnough;
    walk(faced ? Vec3(0, 0, 0) : way, cameraYaw, pad);
    combo_.strike(now, pad);
    checkedTime_ = -1;
    return;
  }
  if (now < sidestepUntil_) {
    way = glm::normalize(Vec3(way.z, 0, -way.x) * sidestepSide_ + way * 0.3f);
  } else if (stuck(position, now)) {
    sidestepSide_ = -sidestepSide_;
    sidestepUntil_ = now + sidestepFor;
  }
  walk(way, cameraYaw, pad);
}

void FootFighter::walk(Vec3 direction, float cameraYaw, VirtualPad& pad) {
  if (glm::length(direction) < 1e-3f) {
    pad.setAxis(ControllerAxis::LeftX, 0);
    pad.setAxis(ControllerAxis::LeftY, 0);
    return;
  }
  // The stick is read against the camera's heading; controllers report up as negative.
  const float angle =
      (std::atan2(direction.x, direction.z) * degreesPerRadian - cameraYaw) * radiansPerDegree;
  pad.setAxis(ControllerAxis::LeftX, std::sin(angle));
  pad.setAxis(ControllerAxis::LeftY, -std::cos(angle));
}

bool FootFighter::stuck(Vec3 position, double now) {
  if (checkedTime_ < 0) {
    checkedTime_ = now;
    checkedAt_ = position;
    return false;
  }
  if (now - checkedTime_ < progressCheck) return false;
  const bool gotNowhere = glm::length(flat(position - checkedAt_)) < someProgress;
  checkedTime_ = now;
  checkedAt_ = position;
  return gotNowhere;
}

}  // namespace vigil::game
