/*
 * Turns line renderers into camera-facing quads and debug lines into plain GL lines, both with the
 * same program and vertex layout. Each draw call rebuilds vertices_ from scratch, uploads it whole
 * and issues at most one GL draw. The scratch vector and the buffer are shared, so their contents
 * last only until the next call.
 */
#include "render/LinePass.h"

#include <cstddef>

#include "core/GameObject.h"
#include "render/LineRenderer.h"
#include "render/Shaders.h"

namespace vigil {
namespace {

Vec4 mixed(const Color& a, const Color& b, float t) {
  return glm::mix(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), t);
}

}  // namespace

LinePass::LinePass() : program_("line", shaders::lineVertex, shaders::lineFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

LinePass::~LinePass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
}

void LinePass::upload(const std::vector<Vertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Replaces the buffer's whole storage, so the size may change from call to call and an earlier
  // draw still keeps its data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STREAM_DRAW);
}

int LinePass::drawRibbons(const std::vector<LineRenderer*>& lines, const Mat4& viewProjection,
                          Vec3 eye, int layerMask) {
  vertices_.clear();
  for (const LineRenderer* line : lines) {
    // The mask has one bit per layer: an object on layer 3 is drawn only if bit 3, value 8, is
    // set.
    if (!((layerMask >> line->gameObject().layer()) & 1)) continue;
    const std::vector<Vec3> points = line->worldPoints();
    if (points.size() < 2) continue;
    const float half = 0.5f * line->width;
    // Colour is blended by point index, not by distance: with five points, the second one is a
    // quarter of the way to endColor.
    const auto last = static_cast<float>(points.size() - 1);
    // Each segment is its own quad turned toward the eye; joints overlap instead of mitring,
    // which thin lines never show.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 a = points[i], b = points[i + 1];
      const Vec3 along = b - a;
      // Perpendicular to both the segment and the view toward its middle, so the quad shows its
      // full width to the eye.
      Vec3 side = glm::cross(along, eye - 0.5f * (a + b));
      const float length = glm::length(side);
      // The product vanishes for a segment of no length or one that points straight at the eye;
      // dividing by it would give no usable direction.
      if (length < 1e-6f) continue;
      // Rescales to half the width: a side of length 10 and a width of 0.1 give a factor of 0.005
      // and a side 0.05 long.
      side *= half / length;
      const Vec4 ca = mixed(line->startColor, line->endColor, static_cast<float>(i) / last);
      const Vec4 cb = mixed(line->startColor, line->endColor, static_cast<float>(i + 1) / last);
      vertices_.insert(vertices_.end(), {{a - side, ca},
                                         {b - side, cb},
                                         {b + side, cb},
                                         {a - side, ca},
                                         {b + side, cb},
                                         {a + side, ca}});
    }
  }
  if (vertices_.empty()) return 0;
  upload(vertices_);
  program_.use();
  program_.set("u_viewProjection", viewProjection);
  glBindVertexArray(vao_);
  // The triangles above wind away from the eye, so culling back faces would drop them. Culling is
  // switched on afterwards whatever it was before.
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glEnable(GL_CULL_FACE);
  return 1;
}

int LinePass::drawDebug(const std::vector<DebugDraw::Line>& lines, const Mat4& viewProjection) {
  if (lines.empty()) return 0;
  vertices_.clear();
  for (const DebugDraw::Line& l : lines) {
    const Vec4 c(l.color.r, l.color.g, l.color.b, l.color.a);
    vertices_.push_back({l.from, c});
    vertices_.push_back({l.to, c});
  }
  upload(vertices_);
  program_.use();
  program_.set("u_viewProjection", viewProjection);
  glBindVertexArray(vao_);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
  return 1;
}

}  // namespace vigil
