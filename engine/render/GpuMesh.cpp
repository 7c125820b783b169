/*
 * Uploads one mesh and draws runs of its indices many times over with per-instance data. The
 * constructor records the vertex layout in the vertex array but only switches the instance
 * attributes on; bind points them into the shared instance buffer. So bind must come before draw,
 * which uses whatever vertex array is bound. The instance buffer belongs to the caller and is not
 * deleted here.
 */
#include "render/GpuMesh.h"

#include "render/DrawItem.h"

namespace vigil {
namespace {

const void* byteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data, GLuint instanceBuffer) : instances_(instanceBuffer) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        byteOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        byteOffset(offsetof(MeshVertex, normal)));
  // The vertex array remembers this binding, so draw needs no index buffer of its own. It must be
  // made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  // Divisor 1 moves these attributes on once per instance instead of once per vertex. Their
  // pointers are set in bind.
  for (GLuint location = 2; location <= 7; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GpuMesh::bind(size_t firstInstance) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t base = firstInstance * sizeof(InstanceData);
  constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  // A matrix attribute fills four locations, one per column: 2 to 5, with the columns 0, 16, 32
  // and 48 bytes into `model`.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(base + offsetof(InstanceData, model) + column * sizeof(Vec4)));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(base + offsetof(InstanceData, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(base + offsetof(InstanceData, emission)));
}

void GpuMesh::draw(uint32_t firstIndex, uint32_t indexCount, int instances) const {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          byteOffset(firstIndex * sizeof(uint32_t)), instances);
}

}  // namespace vigil
