#pragma once

#include <map>

#include "render/MeshData.h"

namespace vigil {

// Generated meshes by key, each made on first use and kept. Meshes are small and few (five
// shapes and a handful of capsule proportions), so nothing is ever dropped.
class MeshLibrary {
 public:
  struct Entry {
    MeshData data;
    float radius;  // of the sphere around the mesh, about its origin
  };
  const Entry& get(const MeshKey& key);

 private:
  std::map<MeshKey, Entry> meshes_;
};

}  // namespace vigil
