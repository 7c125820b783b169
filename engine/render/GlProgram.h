#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

// A linked vertex and fragment shader pair. The sources leave out the version line: it is
// added here, so the same sources can serve an OpenGL ES 3 build with another prefix.
class GlProgram {
 public:
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name);
  void set(const char* name, float v) { glUniform1f(uniform(name), v); }
  void set(const char* name, int v) { glUniform1i(uniform(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
  // A vec3: colours reach shaders without their alpha.
  void set(const char* name, Color c) { glUniform3f(uniform(name), c.r, c.g, c.b); }
  void set(const char* name, const Mat4& m);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace vigil
