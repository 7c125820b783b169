#include "math/Rotation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "math/Mathf.h"

namespace vigil {

namespace {

constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};

// Directions shorter than this have no usable direction.
constexpr float MinLength = 1e-6f;

// cos(x) below which toEuler treats x as ±90°. A float quaternion puts about 1e-7 of noise on
// the matrix terms, so y and z read from terms this small would be noise, while folding the
// turn into y costs at most this many radians.
constexpr double GimbalCos = 5e-4;

float wrapDegrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const auto wrapped = static_cast<float>(degrees);
  // Adding +0 turns -0 into 0, so the text of the angle never shows a sign.
  return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f;
}

}  // namespace

Quat Rotation::fromEuler(Vec3 degrees) {
  return normalized(angleAxis(degrees.y, Up) * angleAxis(degrees.x, Right) *
                    angleAxis(degrees.z, Forward));
}

Vec3 Rotation::toEuler(Quat q) {
  const Quat n = normalized(q);
  const double w = static_cast<double>(n.w);
  const double x = static_cast<double>(n.x);
  const double y = static_cast<double>(n.y);
  const double z = static_cast<double>(n.z);
  // The rotation matrix of Ry * Rx * Rz has -sin(ex) at row 1, column 2, and cos(ex) times
  // (sin(ez), cos(ez)) at row 1, columns 0 and 1, and times (sin(ey), cos(ey)) at column 2,
  // rows 0 and 2.
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);
  const double cosX = std::hypot(m10, m11);
  const double ex = std::atan2(-m12, cosX);
  if (cosX > GimbalCos) {
    return {wrapDegrees(ex), wrapDegrees(std::atan2(m02, m22)), wrapDegrees(std::atan2(m10, m11))};
  }
  // Looking straight up or down: with z = 0 the first column is (cos(ey), 0, -sin(ey)).
  return {wrapDegrees(ex), wrapDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quat Rotation::normalized(Quat q) {
  // In double, so large but finite components do not overflow the squared length.
  const glm::dvec4 c(q.x, q.y, q.z, q.w);
  const double lengthSq = glm::dot(c, c);
  if (!std::isfinite(lengthSq) || lengthSq < 1e-20) return identity();
  const auto inv = static_cast<float>(1.0 / std::sqrt(lengthSq));
  return {q.w * inv, q.x * inv, q.y * inv, q.z * inv};
}

Quat Rotation::lerp(Quat a, Quat b, float t) {
  const float s = Mathf::clamp01(t);
  const Quat from = normalized(a);
  Quat to = normalized(b);
  if (glm::dot(from, to) < 0.0f) to = -to;
  return normalized(from * (1.0f - s) + to * s);
}

Quat Rotation::slerp(Quat a, Quat b, float t) {
  const float s = Mathf::clamp01(t);
  const Quat from = normalized(a);
  Quat to = normalized(b);
  float cosTheta = glm::dot(from, to);
  if (cosTheta < 0.0f) {
    to = -to;
    cosTheta = -cosTheta;
  }
  // Nearly equal rotations: the sine weights would divide by almost zero, and a straight blend
  // is then indistinguishable from the arc.
  if (cosTheta > 0.9995f) return normalized(from * (1.0f - s) + to * s);
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  return normalized(from * (std::sin((1.0f - s) * theta) / sinTheta) +
                    to * (std::sin(s * theta) / sinTheta));
}

float Rotation::angle(Quat a, Quat b) {
  const Quat from = normalized(a);
  Quat to = normalized(b);
  if (glm::dot(from, to) < 0.0f) to = -to;
  // The quaternions lie a quarter of the turn's angle apart on each side of their mean, and
  // atan2 of the two chords stays accurate for tiny angles, where acos of the dot does not.
  const float quarterAngle = std::atan2(glm::length(from - to), glm::length(from + to));
  return 4.0f * quarterAngle * Mathf::Rad2Deg;
}

Quat Rotation::rotateTowards(Quat from, Quat to, float maxDegrees) {
  const float total = angle(from, to);
  if (total <= maxDegrees) return normalized(to);
  return slerp(from, to, maxDegrees / total);
}

Quat Rotation::angleAxis(float degrees, Vec3 axis) {
  const float length = glm::length(axis);
  if (!(length > MinLength)) return identity();
  return normalized(glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length));
}

Quat Rotation::lookRotation(Vec3 forward, Vec3 up) {
  const float forwardLength = glm::length(forward);
  if (!(forwardLength > MinLength)) return identity();
  const Vec3 f = forward / forwardLength;
  const float upLength = glm::length(up);
  const Vec3 side = upLength > MinLength ? glm::cross(up / upLength, f) : Vec3(0.0f);
  const float sideLength = glm::length(side);
  if (!(sideLength > MinLength)) return fromToRotation(Forward, f);
  const Vec3 r = side / sideLength;
  return normalized(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

Quat Rotation::fromToRotation(Vec3 from, Vec3 to) {
  // In double, so nearly opposite directions still give an accurate axis.
  const double fromLength = glm::length(glm::dvec3(from));
  const double toLength = glm::length(glm::dvec3(to));
  constexpr auto minLength = static_cast<double>(MinLength);
  if (!(fromLength > minLength) || !(toLength > minLength)) return identity();
  const glm::dvec3 a = glm::dvec3(from) / fromLength;
  const glm::dvec3 b = glm::dvec3(to) / toLength;
  const double cosine = glm::dot(a, b);
  if (1.0 + cosine < 1e-14) {
    // Opposite: any axis across the direction works; crossing with x fails only near x.
    const glm::dvec3 other = std::abs(a.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    const glm::dvec3 axis = glm::normalize(glm::cross(a, other));
    return normalized(Quat(0.0f, static_cast<float>(axis.x), static_cast<float>(axis.y),
                           static_cast<float>(axis.z)));
  }
  // The half-way quaternion (1 + cos, a × b) normalises to the turn from a to b.
  const glm::dvec3 c = glm::cross(a, b);
  return normalized(Quat(static_cast<float>(1.0 + cosine), static_cast<float>(c.x),
                         static_cast<float>(c.y), static_cast<float>(c.z)));
}

Quat Rotation::inverse(Quat q) {
  return glm::conjugate(normalized(q));
}

}  // namespace vigil
