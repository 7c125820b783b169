#include "render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vigil {

ShadowFit ShadowFit::around(const Mat4& cameraToWorld, float fieldOfView, float aspect,
                            float nearClip, float distance, Quat lightRotation, int mapSize,
                            float reachBehind) {
  // The smallest sphere through the slice's far corners and its near plane: centred on the
  // camera's axis at c, radius r, from the half extents of the far rectangle.
  const float farZ = std::max(distance, nearClip + 0.1f);
  const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float tanX = tanY * aspect;
  const float cornerSq = farZ * farZ * (tanX * tanX + tanY * tanY);
  const float c = std::min(0.5f * (farZ + cornerSq / farZ), farZ);
  const float radius = std::sqrt((farZ - c) * (farZ - c) + cornerSq);
  const Vec3 forward = glm::normalize(Vec3(cameraToWorld[2]));
  const Vec3 centre = Vec3(cameraToWorld[3]) + forward * c;

  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  const Mat4 toLight = glm::mat4_cast(glm::inverse(lightRotation));
  Vec3 local = Vec3(toLight * Vec4(centre, 1.0f));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;

  // Light space looks along +z; mirror into OpenGL's eye space, which looks along -z.
  const Mat4 flip = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  const Mat4 view = flip * glm::translate(Mat4(1.0f), -local) * toLight;
  const Mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, -radius - reachBehind, radius);
  ShadowFit fit;
  fit.viewProjection = projection * view;
  const Mat4 bias = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
  fit.textureMatrix = bias * fit.viewProjection;
  fit.texelSize = texel;
  return fit;
}

}  // namespace vigil
