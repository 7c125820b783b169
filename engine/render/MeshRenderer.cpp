/*
 * Holds the shape, size and materials of a drawn mesh, and keeps the component on a shared live
 * list while it is enabled.
 */
#include "render/MeshRenderer.h"

#include "render/LiveList.h"

namespace vigil {

void MeshRenderer::reflect(ClassBuilder& c) {
  c.field("mesh", &MeshRenderer::mesh,
          {{"box", MeshShape::Box},
           {"cylinder", MeshShape::Cylinder},
           {"capsule", MeshShape::Capsule},
           {"sphere", MeshShape::Sphere},
           {"plane", MeshShape::Plane}},
          "mesh shape");
  c.field("size", &MeshRenderer::size);
  c.field("center", &MeshRenderer::center);
  c.field("materials", &MeshRenderer::materials);
  c.field("castShadows", &MeshRenderer::castShadows);
  c.field("receiveShadows", &MeshRenderer::receiveShadows);
}

void MeshRenderer::onEnable() {
  LiveList<MeshRenderer>::add(this);
}

void MeshRenderer::onDisable() {
  LiveList<MeshRenderer>::remove(this);
}

const Material& MeshRenderer::material(size_t slot) const {
  // Walks back from the asked slot, or from the last one if the list is shorter, to the nearest
  // set material: with two materials, slot 5 starts at index 1. An empty list gives the fallback.
  for (size_t i = std::min(slot + 1, materials.size()); i-- > 0;) {
    if (materials[i]) return *materials[i];
  }
  return Material::fallback();
}

void MeshRenderer::setMaterial(size_t slot, std::shared_ptr<const Material> material) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = AssetRef<Material>(std::move(material));
}

}  // namespace vigil
