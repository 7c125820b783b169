#pragma once

// The engine's vector, rotation and matrix types. glm keeps its defaults here (no GLM_FORCE_
// switches), so a file may include further glm headers in any order without two translation
// units seeing different definitions. Default-constructed values are therefore uninitialised:
// always give Vec3/Quat/Mat4 an explicit value. Quat's constructor takes (w, x, y, z).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vigil {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

}  // namespace vigil
