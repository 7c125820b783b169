/*
 * Holds the one default material, built on first use and shared by all callers.
 */
#include "render/Material.h"

namespace vigil {

const Material& Material::fallback() {
  static const Material material;
  return material;
}

}  // namespace vigil
