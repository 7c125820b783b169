/*
 * Keeps one uploaded mesh per key; entries are never removed, so returned references last as long
 * as the cache.
 */
#include "render/MeshCache.h"

namespace vigil {

const GpuMesh& MeshCache::get(const MeshKey& key) {
  auto& slot = meshes_[key];
  if (!slot) slot = std::make_unique<GpuMesh>(library_.get(key).data, instanceBuffer_);
  return *slot;
}

}  // namespace vigil
