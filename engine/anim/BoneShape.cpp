/*
 * Holds the solid that a bone is drawn as and names its settings for reflection, with the kind
 * written as "box", "capsule" or "sphere".
 */
#include "anim/BoneShape.h"

#include <utility>

namespace vigil {

void BoneShape::reflect(ClassBuilder& c) {
  c.field("shape", &BoneShape::shape_,
          {{"box", ShapeKind::Box}, {"capsule", ShapeKind::Capsule}, {"sphere", ShapeKind::Sphere}},
          "shape")
      .field("size", &BoneShape::size_)
      .field("offset", &BoneShape::offset_)
      .field("material", &BoneShape::material_);
}

void BoneShape::set(ShapeKind shape, Vec3 size, Vec3 offset, std::string material) {
  shape_ = shape;
  size_ = size;
  offset_ = offset;
  material_ = std::move(material);
}

}  // namespace vigil
