#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "render/GpuMesh.h"
#include "render/MeshLibrary.h"

namespace vigil {

// The generated meshes uploaded on first use, all reading instances from one stream.
class MeshCache {
 public:
  MeshCache(MeshLibrary& library, GLuint instanceBuffer)
      : library_(library), instanceBuffer_(instanceBuffer) {}
  const GpuMesh& get(const MeshKey& key);

 private:
  MeshLibrary& library_;
  GLuint instanceBuffer_;
  std::map<MeshKey, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace vigil
