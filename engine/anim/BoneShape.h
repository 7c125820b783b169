#pragma once

#include <string>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"

namespace vigil {

enum class ShapeKind { Box, Capsule, Sphere };

// The solid a bone of a rig is drawn as, in the bone's own frame: a box of `size`, a capsule
// along the bone's y axis (size.x its diameter, size.y its whole length) or a sphere (size.x its
// diameter), centred at `offset`, in the material `material`. The renderer reads these.
class BoneShape : public Component {
 public:
  static void reflect(ClassBuilder& c);

  ShapeKind shape() const { return shape_; }
  Vec3 size() const { return size_; }
  Vec3 offset() const { return offset_; }
  const std::string& material() const { return material_; }
  void set(ShapeKind shape, Vec3 size, Vec3 offset, std::string material);

 private:
  ShapeKind shape_ = ShapeKind::Box;
  Vec3 size_{0.1f, 0.1f, 0.1f};
  Vec3 offset_{0, 0, 0};
  std::string material_;
};

}  // namespace vigil
