#pragma once

#include <string_view>

namespace vigil::shaders {

// GLSL bodies without the version line (GlProgram adds it). Attribute locations are fixed so
// every mesh's vertex array works with every program: 0 position, 1 normal, 2-5 the instance's
// model matrix, 6 its colour, 7 its emission.
extern const std::string_view litVertex;
extern const std::string_view litFragment;
extern const std::string_view depthVertex;
extern const std::string_view depthFragment;
extern const std::string_view skyVertex;
extern const std::string_view skyFragment;
extern const std::string_view lineVertex;
extern const std::string_view lineFragment;

}  // namespace vigil::shaders
