/*
 * Stores a figure's shadow flags and override material, and joins a shared live list on enable and
 * leaves it on disable.
 */
#include "render/RigRenderer.h"

#include "render/LiveList.h"

namespace vigil {

void RigRenderer::reflect(ClassBuilder& c) {
  c.field("castShadows", &RigRenderer::castShadows);
  c.field("receiveShadows", &RigRenderer::receiveShadows);
  c.field("overrideMaterial", &RigRenderer::overrideMaterial);
}

void RigRenderer::onEnable() {
  LiveList<RigRenderer>::add(this);
}

void RigRenderer::onDisable() {
  LiveList<RigRenderer>::remove(this);
}

}  // namespace vigil
