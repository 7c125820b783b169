#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "render/MeshData.h"

namespace vigil {

// A generated mesh in vertex and index buffers, with a vertex array that reads per-instance
// data from a shared instance buffer.
class GpuMesh {
 public:
  GpuMesh(const MeshData& data, GLuint instanceBuffer);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Binds the vertex array with the instance attributes starting at `firstInstance`: OpenGL
  // 3.3 and ES 3 have no base-instance draw, so the attribute offsets move instead.
  void bind(size_t firstInstance) const;
  void draw(uint32_t firstIndex, uint32_t indexCount, int instances) const;

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLuint instances_;
};

}  // namespace vigil
