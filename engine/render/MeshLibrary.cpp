/*
 * Looks a mesh up by key, or generates it and measures its radius from the vertices before storing
 * it.
 */
#include "render/MeshLibrary.h"

#include <algorithm>

#include "render/MeshGenerator.h"

namespace vigil {

const MeshLibrary::Entry& MeshLibrary::get(const MeshKey& key) {
  if (const auto it = meshes_.find(key); it != meshes_.end()) return it->second;
  Entry entry{MeshGenerator::generate(key), 0.0f};
  for (const MeshVertex& v : entry.data.vertices) {
    entry.radius = std::max(entry.radius, glm::length(v.position));
  }
  // Map nodes stay put, so returned references survive later inserts.
  return meshes_.emplace(key, std::move(entry)).first->second;
}

}  // namespace vigil
