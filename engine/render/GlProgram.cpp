/*
 * Compiles and links a shader pair, then sets its uniforms by name. The constructor builds both
 * stages through compile, links them and throws with the driver's log if a step fails, so a
 * finished object holds a linked program. Locations are looked up once and cached for the setters.
 * The glUniform calls act on the program in use, so use() comes before set().
 */
#include "render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace vigil {
namespace {

constexpr std::string_view kPrefix = "#version 330 core\n";

GLuint compile(std::string_view name, GLenum stage, std::string_view body) {
  const GLuint shader = glCreateShader(stage);
  const std::string source = std::string(kPrefix) + std::string(body);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string(name) +
                             (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + log.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource,
                     std::string_view fragmentSource) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program is freed here.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string(name) + " shaders do not link: " + log.data());
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

GLint GlProgram::uniform(const char* name) {
  const auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  // A name the linked program does not use gives -1, which is cached too; glUniform calls ignore
  // that location.
  const GLint location = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, location);
  return location;
}

void GlProgram::set(const char* name, const Mat4& m) {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace vigil
