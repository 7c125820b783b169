/*
 * Keeps enabled cameras in a live list and converts between world space and screen pixels.
 * Enabling and disabling maintain the list, which main() searches in its own order and drawOrder()
 * copies and sorts by depth. Both screen conversions build on the same pixel area, view matrix and
 * projection matrix, so a change to one of these moves drawn points and picking rays together.
 */
#include "render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "core/GameObject.h"
#include "input/Input.h"
#include "render/LiveList.h"

namespace vigil {

void Camera::reflect(ClassBuilder& c) {
  c.field("fieldOfView", &Camera::fieldOfView);
  c.field("nearClip", &Camera::nearClip);
  c.field("farClip", &Camera::farClip);
  c.field("depth", &Camera::depth);
  c.field("clear", &Camera::clear,
          {{"sky", CameraClear::Sky},
           {"solidColor", CameraClear::SolidColor},
           {"depthOnly", CameraClear::DepthOnly},
           {"nothing", CameraClear::Nothing}},
          "camera clear");
  c.field("background", &Camera::background);
  c.field("viewportPosition", &Camera::viewportPosition);
  c.field("viewportSize", &Camera::viewportSize);
  c.field("cullingMask", &Camera::cullingMask);
}

void Camera::onEnable() {
  LiveList<Camera>::add(this);
}

void Camera::onDisable() {
  LiveList<Camera>::remove(this);
}

Camera* Camera::main() {
  for (Camera* camera : LiveList<Camera>::items()) {
    if (camera->gameObject().compareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::drawOrder() {
  std::vector<Camera*> order = LiveList<Camera>::items();
  // Stable, so cameras of equal depth keep their order in the live list. Only the copy is sorted.
  std::stable_sort(order.begin(), order.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return order;
}

Mat4 Camera::viewMatrix() const {
  // The engine looks along +z, OpenGL's eye space along -z: mirror z after the inverse pose.
  const Mat4 flip = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  const Transform& t = transform();
  // The flip is leftmost and so applies last: for an unrotated camera at the origin, a point at z
  // = 5 ends at eye z = -5. Only position and rotation enter, so the object's scale has no effect.
  return flip *
         glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Mat4 Camera::projectionMatrix(float aspect) const {
  // The limits keep the depth range from collapsing: near 0 and far 0 become 0.001 and 0.00101.
  const float nearZ = std::max(nearClip, 1e-3f);
  const float farZ = std::max(farClip, nearZ * 1.01f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)),
                          std::max(aspect, 1e-3f), nearZ, farZ);
}

namespace {

// The camera's area of the screen in pixels: origin top-left, y down.
struct Area {
  Vec2 min;
  Vec2 size;
};

Area areaOf(const Camera& camera) {
  const Vec2 screen = Input::screenSize();
  const Vec2 size = camera.viewportSize * screen;
  // Viewports are measured from the bottom, the screen from the top.
  const Vec2 min(camera.viewportPosition.x * screen.x,
                 screen.y - (camera.viewportPosition.y * screen.y + size.y));
  // On a screen 800 high, position y 0.5 and size y 0.5 give a height of 400 and min.y = 800 -
  // (400 + 400) = 0, the top half.
  return {min, size};
}

}  // namespace

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Area area = areaOf(*this);
  const Vec4 eye = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix(area.size.x / std::max(area.size.y, 1.0f)) * eye;
  // On the camera's own plane w is 0, and dividing by 1 avoids infinities. Behind the camera w is
  // negative, which mirrors x and y, so callers must look at the sign of the returned z.
  const Vec2 ndc = Vec2(clip) / (clip.w != 0 ? clip.w : 1.0f);
  return Vec3(area.min.x + (ndc.x * 0.5f + 0.5f) * area.size.x,
              area.min.y + (0.5f - ndc.y * 0.5f) * area.size.y, -eye.z);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  const Area area = areaOf(*this);
  // Undoes the mapping of worldToScreenPoint: the area's left edge gives x = -1, its centre 0, and
  // its top edge y = 1.
  const Vec2 ndc(2.0f * (screen.x - area.min.x) / std::max(area.size.x, 1.0f) - 1.0f,
                 1.0f - 2.0f * (screen.y - area.min.y) / std::max(area.size.y, 1.0f));
  const Mat4 inverse =
      glm::inverse(projectionMatrix(area.size.x / std::max(area.size.y, 1.0f)) * viewMatrix());
  const Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  const Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  const Vec3 from = Vec3(nearPoint) / nearPoint.w;
  return {from, glm::normalize(Vec3(farPoint) / farPoint.w - from)};
}

}  // namespace vigil
