/*
 * Turns live renderers and rig bones into a flat list of draw items, then filters and batches them
 * for each pass. A frame starts with clear(), adds its shapes, and then calls select() once per
 * view. The first select() after an addition sorts the items by key, and later passes reuse that
 * order. Batching depends on it, because select() joins an item only to the run just before it.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "anim/BoneShape.h"
#include "core/GameObject.h"
#include "render/LiveList.h"
#include "render/MaterialNames.h"
#include "render/MeshRenderer.h"
#include "render/RigRenderer.h"

namespace vigil {

void DrawList::clear() {
  items_.clear();
  // An empty list counts as sorted; add() resets the flag.
  sorted_ = true;
}

void DrawList::addMeshRenderers() {
  for (const MeshRenderer* r : LiveList<MeshRenderer>::items()) {
    const ShapeInstance s{r->mesh,
                          r->size,
                          r->center,
                          r->transform().localToWorldMatrix(),
                          r->castShadows,
                          r->receiveShadows,
                          r->gameObject().layer()};
    // The lambda returns a reference because add() joins neighbouring submeshes by comparing
    // material addresses, which a copy would defeat.
    add(s, [r](size_t slot) -> const Material& { return r->material(slot); });
  }
}

void DrawList::addRigs() {
  for (const RigRenderer* rig : LiveList<RigRenderer>::items()) {
    // When set, the override replaces the material of every bone in the rig.
    const Material* override = rig->overrideMaterial.get();
    for (const BoneShape* bone : rig->gameObject().getComponentsInChildren<BoneShape>()) {
      if (!bone->isActiveAndEnabled()) continue;
      const Vec3 size = bone->size();
      ShapeInstance s{MeshShape::Box,
                      size,
                      bone->offset(),
                      bone->transform().localToWorldMatrix(),
                      rig->castShadows,
                      rig->receiveShadows,
                      bone->gameObject().layer()};
      if (bone->shape() == ShapeKind::Capsule) {
        s.shape = MeshShape::Capsule;
        // A capsule takes its width from x on both horizontal axes, and a sphere takes x on all
        // three, so their other size values are ignored.
        s.size = Vec3(size.x, size.y, size.x);
      } else if (bone->shape() == ShapeKind::Sphere) {
        s.shape = MeshShape::Sphere;
        s.size = Vec3(size.x);
      }
      const Material& material = override ? *override : MaterialNames::find(bone->material());
      add(s, [&material](size_t) -> const Material& { return material; });
    }
  }
}

void DrawList::select(const Frustum& frustum, int layerMask, Vec3 eye, bool castersOnly,
                      Pass& out) {
  if (!sorted_) {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    sorted_ = true;
  }
  out.instances.clear();
  out.runs.clear();
  const auto append = [&out](const DrawItem& item) {
    const auto index = static_cast<uint32_t>(out.instances.size());
    out.instances.push_back(item.instance);
    // Items with keys A, A, B become two runs: A from instance 0 with count 2, and B from instance
    // 2 with count 1.
    if (!out.runs.empty() && out.runs.back().key == item.key) {
      ++out.runs.back().instanceCount;
    } else {
      out.runs.push_back({item.key, index, 1});
    }
  };
  std::vector<std::pair<float, const DrawItem*>> blended;
  for (const DrawItem& item : items_) {
    // Layer 3 passes a mask whose bit 3 is set, such as 8. Layers must lie between 0 and 31 for
    // the shift to be defined.
    if (!((layerMask >> item.layer) & 1)) continue;
    if (castersOnly && (!item.key.castShadows || item.key.transparent)) continue;
    if (!frustum.intersectsSphere(item.center, item.radius)) continue;
    if (item.key.transparent) {
      // Squared distance orders the same as distance and saves the root.
      const Vec3 d = item.center - eye;
      blended.emplace_back(glm::dot(d, d), &item);
    } else {
      append(item);
    }
  }
  // Farthest first, so nearer surfaces blend over those behind them. Equal keys that are not
  // neighbours in this order end up in separate runs.
  std::stable_sort(blended.begin(), blended.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : blended) append(*entry.second);
}

Mat4 DrawList::placement(const ShapeInstance& s, Vec3 scale) {
  // The scale applies to the mesh before the translation, so the centre offset stays in the
  // object's own units and is not stretched by the fitted size.
  return glm::scale(glm::translate(s.objectToWorld, s.center), scale);
}

float DrawList::maxAxis(const Mat4& m) {
  // The longest column is the largest axis scale, so scales of 1, 3 and 2 give 3 and the culling
  // sphere still covers a stretched mesh.
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

DrawItem DrawList::makeItem(const ShapeInstance& s, MeshKey key, uint32_t first, uint32_t count,
                            const Material& material, const Mat4& model, Vec3 center,
                            float radius) {
  DrawItem item;
  item.key.mesh = key;
  item.key.firstIndex = first;
  item.key.indexCount = count;
  item.key.pattern = material.pattern;
  // Without a pattern the scales keep their default of 1, so materials that differ only in an
  // unused scale can still share a draw call.
  if (material.pattern != TexturePattern::None) {
    item.key.patternScaleX = material.patternScale.x;
    item.key.patternScaleY = material.patternScale.y;
  }
  item.key.transparent = material.transparent;
  item.key.castShadows = s.castShadows;
  item.key.receiveShadows = s.receiveShadows;
  const Color& c = material.color;
  const Color& e = material.emission;
  item.instance = {model, Vec4(c.r, c.g, c.b, c.a), Vec4(e.r, e.g, e.b, material.smoothness)};
  item.center = center;
  item.radius = radius;
  item.layer = s.layer;
  return item;
}

}  // namespace vigil
