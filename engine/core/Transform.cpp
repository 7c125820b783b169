/*
 * Keeps the pose of an object relative to its parent and works out the world pose only when it is
 * read. Setters change the local values and call markDirty, which flags the object and everything
 * below it; world getters go through refresh, which first brings the parents up to date and then
 * caches the result. World setters convert their input into the parent's space and end in the
 * local setters. The tree itself is kept by the owning GameObject, which the parent and child
 * methods ask.
 */
#include "core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "core/GameObject.h"
#include "math/Rotation.h"

namespace vigil {
namespace {

// One counter serves all transforms, so no two marks share a number. The first one is 1, which
// leaves 0 for a transform that was never marked.
uint64_t nextVersion() {
  static uint64_t counter = 0;
  return ++counter;
}

// Animation writes unit rotations to many bones every frame; those are kept as they are instead
// of paying for a full normalisation each time.
Quat unitRotation(Quat q) {
  // The squared length is enough for the test and needs no square root: (0, 0, 0, 2) gives 4 and
  // is normalised.
  const float lengthSq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return std::abs(lengthSq - 1.0f) <= 1e-6f ? q : Rotation::normalized(q);
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // no cycles
  // The world pose must be read before the move, since afterwards these getters would derive it
  // from the new parent. Reading it also leaves this transform clean, so that the markDirty below
  // takes effect.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  owner_->reparent(newParent ? &newParent->gameObject() : nullptr);
  if (worldPositionStays) {
    if (newParent) {
      const Vec3 parentScale = newParent->lossyScale();
      // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
      localScale_ = worldScale / parentScale;
    } else {
      localScale_ = worldScale;
    }
    markDirty();
    setPositionAndRotation(worldPos, worldRot);
  } else {
    markDirty();
  }
}

size_t Transform::childCount() const {
  return owner_->childCount();
}

Transform& Transform::child(size_t index) const {
  return owner_->child(index).transform();
}

// Each step takes the first child of that name and does not go back to try another. An empty path
// gives this transform, so "Panel/" finds the same object as "Panel".
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (size_t i = 0; i < at->childCount() && !next; ++i) {
      if (at->child(i).gameObject().name() == name) next = &at->child(i);
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// A transform is not its own child, which is why setParent tests for itself separately.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent(); p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

Vec3 Transform::localEulerAngles() const {
  return Rotation::toEuler(localRotation_);
}

void Transform::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markDirty();
}

void Transform::setLocalRotation(Quat rotation) {
  localRotation_ = unitRotation(rotation);
  markDirty();
}

void Transform::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markDirty();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
  setLocalRotation(Rotation::fromEuler(degrees));
}

void Transform::setLocalPose(Vec3 position, Quat rotation) {
  localPosition_ = position;
  localRotation_ = unitRotation(rotation);
  markDirty();
}

Vec3 Transform::position() const {
  refresh();
  return position_;
}

Quat Transform::rotation() const {
  refresh();
  return rotation_;
}

Vec3 Transform::eulerAngles() const {
  return Rotation::toEuler(rotation());
}

Vec3 Transform::lossyScale() const {
  refresh();
  return lossyScale_;
}

// With an unrotated parent at x = 10 scaled by 2, a world x of 14 becomes a local x of 2.
void Transform::setPosition(Vec3 position) {
  const Transform* p = parent();
  setLocalPosition(p ? p->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
  const Transform* p = parent();
  const Quat r = Rotation::normalized(rotation);
  // World rotation is parent times local, so the parent's inverse on the left leaves the local
  // part.
  setLocalRotation(p ? glm::inverse(p->rotation()) * r : r);
}

void Transform::setEulerAngles(Vec3 degrees) {
  setRotation(Rotation::fromEuler(degrees));
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
  const Transform* p = parent();
  const Quat r = Rotation::normalized(rotation);
  if (p) {
    setLocalPose(p->inverseTransformPoint(position), glm::inverse(p->rotation()) * r);
  } else {
    setLocalPose(position, r);
  }
}

Vec3 Transform::forward() const {
  return rotation() * Vec3(0, 0, 1);
}
Vec3 Transform::right() const {
  return rotation() * Vec3(1, 0, 0);
}
Vec3 Transform::up() const {
  return rotation() * Vec3(0, 1, 0);
}

const Mat4& Transform::localToWorldMatrix() const {
  refresh();
  return localToWorld_;
}

Mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

// Applies the rotation alone: position and scale have no effect, and the length is kept.
Vec3 Transform::transformDirection(Vec3 local) const {
  return rotation() * local;
}

Vec3 Transform::inverseTransformDirection(Vec3 world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::translate(Vec3 delta, Space space) {
  const Vec3 worldDelta = space == Space::Self ? transformDirection(delta) : delta;
  setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat r = Rotation::fromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat r = Rotation::angleAxis(degrees, axis);
  // Half a turn about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0) and turns the
  // object along with it.
  setPositionAndRotation(point + r * (position() - point), r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 dir = target - position();
  // Closer than a millionth of a unit there is no usable direction, and the rotation stays as it
  // is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(Rotation::lookRotation(dir, worldUp));
}

uint64_t Transform::version() const {
  return version_;
}

// A new transform starts out dirty with version 0, so its first change still gets past the early
// return. After that, changes made between two refreshes share one version and one call to the
// watcher.
void Transform::markDirty() {
  // A clean transform never sits below a dirty one, so a dirty node's subtree is dirty already.
  if (dirty_ && version_ != 0) return;
  dirty_ = true;
  version_ = nextVersion();
  if (owner_->watcher_) owner_->watcher_->objectChanged(*owner_);
  for (size_t i = 0; i < childCount(); ++i) child(i).markDirty();
}

void Transform::refresh() const {
  if (!dirty_) return;
  // The product acts from right to left: scale, then rotate, then move.
  const Mat4 local = glm::scale(
      glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_), localScale_);
  // The parent's getters refresh it first, and so on up to the root. This keeps the ancestors of a
  // clean transform clean, which markDirty relies on.
  if (const Transform* p = parent()) {
    localToWorld_ = p->localToWorldMatrix() * local;
    rotation_ = Rotation::normalized(p->rotation() * localRotation_);
    // Scales multiply per axis, which cannot express the skew of a rotated child under an unevenly
    // scaled parent; the matrix does hold it.
    lossyScale_ = p->lossyScale() * localScale_;
  } else {
    localToWorld_ = local;
    rotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  position_ = Vec3(localToWorld_[3]);
  dirty_ = false;
}

}  // namespace vigil
