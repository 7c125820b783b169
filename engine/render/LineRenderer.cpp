/*
 * Registers enabled lines in the live list the renderer draws from, and turns their points into
 * world space.
 */
#include "render/LineRenderer.h"

#include "core/Transform.h"
#include "render/LiveList.h"

namespace vigil {

void LineRenderer::reflect(ClassBuilder& c) {
  c.field("positions", &LineRenderer::positions);
  c.field("width", &LineRenderer::width);
  c.field("startColor", &LineRenderer::startColor);
  c.field("endColor", &LineRenderer::endColor);
  c.field("useWorldSpace", &LineRenderer::useWorldSpace);
  c.field("loop", &LineRenderer::loop);
}

void LineRenderer::onEnable() {
  LiveList<LineRenderer>::add(this);
}

void LineRenderer::onDisable() {
  LiveList<LineRenderer>::remove(this);
}

std::vector<Vec3> LineRenderer::worldPoints() const {
  std::vector<Vec3> out;
  out.reserve(positions.size() + 1);
  for (const Vec3& p : positions) out.push_back(useWorldSpace ? p : transform().transformPoint(p));
  // Three points become four, closing the loop. Two stay two, since closing them would only draw
  // the same segment again.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

}  // namespace vigil
