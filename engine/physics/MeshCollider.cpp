/*
 * Keeps a triangle mesh as reflected vertex and index lists and turns it into a Bullet shape for
 * collision, or into world-space triangles for other users. The lists are stored as given, even
 * with bad indices; mesh(), appendWorldTriangles() and createShape() each leave those out through
 * validTriangles().
 */
#include "physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/BulletConvert.h"

namespace vigil {

void MeshCollider::reflect(ClassBuilder& c) {
  Collider::reflect(c);
  c.field("vertices", &MeshCollider::vertices_).field("triangles", &MeshCollider::triangles_);
}

void MeshCollider::setMesh(const TriangleMesh& mesh) {
  vertices_ = mesh.vertices;
  triangles_.assign(mesh.indices.begin(), mesh.indices.end());
  shapeChanged();
}

TriangleMesh MeshCollider::mesh() const {
  TriangleMesh out;
  out.vertices = vertices_;
  for (const int i : validTriangles()) out.indices.push_back(static_cast<uint32_t>(i));
  return out;
}

std::vector<int> MeshCollider::validTriangles() const {
  std::vector<int> out;
  const auto count = static_cast<int>(vertices_.size());
  // Stops before an incomplete last triangle: with 7 indices t takes 0 and 3, and the seventh
  // index is dropped.
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t];
    const int b = triangles_[t + 1];
    const int c = triangles_[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    out.insert(out.end(), {a, b, c});
  }
  return out;
}

void MeshCollider::appendWorldTriangles(TriangleMesh& out) const {
  const Transform& t = transform();
  const Vec3 offset = center() * t.lossyScale();
  // This mesh counts its vertices from 0, so its indices shift by the number already in the list:
  // with 8 there, index 2 becomes 10. All vertices are appended, used or not, to keep that sum
  // right.
  const auto base = static_cast<uint32_t>(out.vertices.size());
  for (const Vec3& v : vertices_) {
    out.vertices.push_back(t.transformPoint(v) + t.rotation() * offset);
  }
  const std::vector<int> tris = validTriangles();
  for (const int i : tris) out.indices.push_back(base + static_cast<uint32_t>(i));
}

ColliderShape MeshCollider::createShape(Vec3 scale) const {
  const std::vector<int> tris = validTriangles();
  if (tris.size() != triangles_.size()) {
    Log::error("MeshCollider on " + gameObject().path() +
               " has triangles naming missing vertices; they are left out");
  }
  if (tris.empty()) return ColliderShape(std::make_unique<btEmptyShape>());
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i < tris.size(); i += 3) {
    mesh->addTriangle(toBt(vertices_[static_cast<size_t>(tris[i])] * scale),
                      toBt(vertices_[static_cast<size_t>(tris[i + 1])] * scale),
                      toBt(vertices_[static_cast<size_t>(tris[i + 2])] * scale));
  }
  // The shape keeps a pointer to the mesh rather than a copy of it, so the mesh is handed over too
  // and must live as long as the shape.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  return ColliderShape(std::move(shape), std::move(mesh));
}

}  // namespace vigil
