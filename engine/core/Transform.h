#pragma once

#include <cstddef>
#include <string_view>

#include "math/Types.h"

namespace vigil {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object relative to its parent; the world pose is
// derived through the parents and cached until something above changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  // Moves the object under another parent (nullptr: a root of its scene). With
  // worldPositionStays the world pose is kept, otherwise the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform& child(size_t index) const;
  // A descendant by a path of names relative to this transform ("Panel/Button").
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const;
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  void setLocalEulerAngles(Vec3 degrees);
  void setLocalPose(Vec3 position, Quat rotation);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 degrees);
  void setPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const;
  Vec3 inverseTransformDirection(Vec3 world) const;

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

  // Bumped whenever this transform's world pose may have changed, also through a parent.
  uint64_t version() const;

 private:
  void markDirty();
  void refresh() const;

  GameObject* owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};

  mutable bool dirty_ = true;
  mutable Vec3 position_{0, 0, 0};
  mutable Quat rotation_{1, 0, 0, 0};
  mutable Vec3 lossyScale_{1, 1, 1};
  mutable Mat4 localToWorld_{1.0f};
  mutable uint64_t version_ = 0;
};

}  // namespace vigil
