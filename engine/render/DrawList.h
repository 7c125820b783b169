#pragma once

#include <vector>

#include "render/DrawItem.h"
#include "render/Frustum.h"
#include "render/MeshGenerator.h"
#include "render/MeshLibrary.h"

namespace vigil {

// A shape placed in the world, as a mesh renderer or a rig's bone asks for it.
struct ShapeInstance {
  MeshShape shape;
  Vec3 size;
  Vec3 center;  // in the object's space
  Mat4 objectToWorld;
  bool castShadows;
  bool receiveShadows;
  int layer;
};

// Everything to draw in one frame, grouped so that each pass draws every shape that shares a
// mesh range and a material pattern in one instanced call.
class DrawList {
 public:
  struct Pass {
    std::vector<InstanceData> instances;
    std::vector<DrawRun> runs;  // opaque ones first, then transparent ones back to front
  };

  explicit DrawList(MeshLibrary& meshes) : meshes_(meshes) {}

  void clear();
  // A shape with a material per submesh; neighbouring submeshes with the same material join.
  template <class MaterialOf>
  void add(const ShapeInstance& s, MaterialOf materialOf) {
    const MeshGenerator::Fit fit = MeshGenerator::fit(s.shape, s.size);
    const MeshLibrary::Entry& mesh = meshes_.get(fit.key);
    const Mat4 model = placement(s, fit.scale);
    const Vec3 center(model[3]);
    const float radius = mesh.radius * maxAxis(model);
    const auto& submeshes = mesh.data.submeshes;
    for (size_t i = 0; i < submeshes.size();) {
      const Material& material = materialOf(i);
      size_t end = i + 1;
      while (end < submeshes.size() && &materialOf(end) == &material) ++end;
      const uint32_t first = submeshes[i].firstIndex;
      const uint32_t count = submeshes[end - 1].firstIndex + submeshes[end - 1].indexCount - first;
      items_.push_back(makeItem(s, fit.key, first, count, material, model, center, radius));
      i = end;
    }
    sorted_ = false;
  }
  // Every live mesh renderer.
  void addMeshRenderers();
  // Every bone shape under each live rig renderer.
  void addRigs();

  const std::vector<DrawItem>& items() const { return items_; }
  // What a view sees: shapes on layers in the mask whose spheres touch the frustum; for a
  // shadow map only the opaque shapes that cast shadows.
  void select(const Frustum& frustum, int layerMask, Vec3 eye, bool castersOnly, Pass& out);

 private:
  static Mat4 placement(const ShapeInstance& s, Vec3 scale);
  static float maxAxis(const Mat4& m);
  static DrawItem makeItem(const ShapeInstance& s, MeshKey key, uint32_t first, uint32_t count,
                           const Material& material, const Mat4& model, Vec3 center, float radius);

  MeshLibrary& meshes_;
  std::vector<DrawItem> items_;
  bool sorted_ = true;
};

}  // namespace vigil
