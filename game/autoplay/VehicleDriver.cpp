#include "autoplay/VehicleDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "autoplay/VirtualPad.h"
#include "core/GameObject.h"
#include "math/Mathf.h"

namespace vigil::game {
namespace {

constexpr float degreesPerRadian = 57.29578f;
constexpr float fullSteerAt = 30;    // degrees off the aim that turn the stick all the way
constexpr float slowTurnFrom = 25;   // degrees off the aim from which it slows to turn
constexpr float turningSpeed = 5;    // m/s when the aim is far round to the side or behind
constexpr float gentleBend = 15;     // degrees of bend that need no slowing
constexpr float bendWindow = 12;     // metres before and after a point its bend is measured over
constexpr float horizon = 90;        // metres ahead whose bends it looks at
constexpr float brakeMargin = 1.5f;  // m/s too fast before it brakes
constexpr float stuckSpeed = 0.8f;   // m/s below which a vehicle that wants to go is stuck...
constexpr double stuckAfter = 1.2;   // ...for this long
constexpr double backingFor = 1.3;   // seconds it backs off
constexpr float followGap = 7;       // metres it keeps to the car ahead
constexpr double patience = 6;       // seconds it waits in a queue...
constexpr double shoving = 4;        // ...before it drives on through for this long

float heading(Vec3 v) {
  return std::atan2(v.x, v.z) * degreesPerRadian;
}

// Degrees to turn from one direction to another about the vertical, right positive.
float turn(Vec3 from, Vec3 to) {
  return Mathf::deltaAngle(heading(from), heading(to));
}

Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}

// Distances along a line of points from its first.
std::vector<float> distancesAlong(const std::vector<Vec3>& line) {
  std::vector<float> at(line.size(), 0);
  for (size_t i = 1; i < line.size(); ++i) at[i] = at[i - 1] + glm::length(line[i] - line[i - 1]);
  return at;
}

// The point `s` metres along the line, held at its ends.
Vec3 pointAlong(const std::vector<Vec3>& line, const std::vector<float>& at, float s) {
  if (s <= 0) return line.front();
  for (size_t i = 1; i < line.size(); ++i) {
    if (s <= at[i]) {
      const float piece = at[i] - at[i - 1];
      return piece <= 0 ? line[i] : glm::mix(line[i - 1], line[i], (s - at[i - 1]) / piece);
    }
  }
  return line.back();
}

float throughBend(float degrees) {
  const float sharpness = Mathf::clamp((degrees - gentleBend) / (90 - gentleBend), 0.0f, 1.0f);
  return Mathf::lerp(VehicleDriver::cruise, VehicleDriver::bendSpeed, sharpness);
}

}  // namespace

void VehicleDriver::drive(const GameObject& vehicle, const std::vector<Vec3>& way,
                          std::optional<float> traffic, double now, VirtualPad& pad) {
  const Vec3 position = flat(vehicle.transform().position());
  Vec3 forward = flat(vehicle.transform().forward());
  if (glm::length(forward) < 1e-3f) forward = Vec3(0, 0, 1);
  forward = glm::normalize(forward);
  judgeSpeed(position, forward, now);

  std::vector<Vec3> line{position};
  for (Vec3 p : way) line.push_back(flat(p));
  const std::vector<float> at = distancesAlong(line);
  const float lookAhead = Mathf::clamp(std::abs(speed_) * 0.9f, 6.0f, 20.0f);
  const float error = turn(forward, pointAlong(line, at, lookAhead) - position);

  if (now < backingUntil_) {
    pad.hold(ControllerButton::A, false);
    pad.setAxis(ControllerAxis::TriggerRight, 0);
    pad.setAxis(ControllerAxis::TriggerLeft, 1);
    pad.setAxis(ControllerAxis::LeftX, backingSteer_);
    return;
  }
  if (backingUntil_ >= 0) {
    backingUntil_ = -1;
    backedOff_ = true;
  }

  wanted_ = speedFor(line, std::abs(error));
  // Behind traffic it keeps its distance, as a player would, for a while; a car that never
  // moves on (a queue at a light that is stuck, a wreck) it shoves out of the way.
  if (traffic && (queuingSince_ < 0 || now - queuingSince_ < patience)) {
    if (queuingSince_ < 0 && *traffic < followGap + 2) queuingSince_ = now;
    wanted_ = std::min(wanted_, std::max(0.0f, (*traffic - followGap) * 0.8f));
  } else if (!traffic || now - queuingSince_ > patience + shoving) {
    queuingSince_ = -1;
  }
  const float gap = wanted_ - speed_;
  const bool braking = gap < -brakeMargin;
  pad.hold(ControllerButton::A, braking);
  pad.setAxis(ControllerAxis::TriggerRight,
              braking ? 0 : Mathf::clamp(0.3f + 0.25f * gap, 0.0f, 1.0f));
  pad.setAxis(ControllerAxis::TriggerLeft, 0);
  pad.setAxis(ControllerAxis::LeftX, Mathf::clamp(error / fullSteerAt, -1.0f, 1.0f));

  if (speed_ >= stuckSpeed || wanted_ < stuckSpeed) {
    stuckSince_ = -1;
  } else if (stuckSince_ < 0) {
    stuckSince_ = now;
  } else if (now - stuckSince_ > stuckAfter) {
    // Backing with the wheels turned the other way swings the nose toward the aim; straight
    // into a wall it tries one side, then the other.
    const float away = std::abs(error) > 10 ? -Mathf::sign(error) : (backings_ % 2 ? 1.0f : -1.0f);
    backingSteer_ = away;
    backingUntil_ = now + backingFor;
    stuckSince_ = -1;
    ++backings_;
  }
}

bool VehicleDriver::backedOff() {
  const bool was = backedOff_;
  backedOff_ = false;
  return was;
}

void VehicleDriver::reset() {
  *this = VehicleDriver();
}

void VehicleDriver::judgeSpeed(Vec3 position, Vec3 forward, double now) {
  if (tracking_ && now > lastTime_) {
    speed_ = glm::dot(position - lastPosition_, forward) / static_cast<float>(now - lastTime_);
  }
  if (!tracking_ || now > lastTime_) {
    lastPosition_ = position;
    lastTime_ = now;
    tracking_ = true;
  }
}

float VehicleDriver::speedFor(const std::vector<Vec3>& line, float headingError) const {
  float speed = cruise;
  if (headingError > slowTurnFrom) {
    const float round = Mathf::clamp((headingError - slowTurnFrom) / 65, 0.0f, 1.0f);
    speed = Mathf::lerp(cruise, turningSpeed, round);
  }
  const std::vector<float> at = distancesAlong(line);
  for (size_t k = 1; k + 1 < line.size() && at[k] <= horizon; ++k) {
    const float s = at[k];
    const Vec3 before = pointAlong(line, at, s - bendWindow);
    const Vec3 after = pointAlong(line, at, s + bendWindow);
    if (glm::length(line[k] - before) < 1e-3f || glm::length(after - line[k]) < 1e-3f) continue;
    const float bend = std::abs(turn(line[k] - before, after - line[k]));
    const float brakingRoom = std::max(0.0f, s - 5);
    speed = std::min(
        speed, std::sqrt(throughBend(bend) * throughBend(bend) + 2 * deceleration * brakingRoom));
  }
  return speed;
}

}  // namespace vigil::game
