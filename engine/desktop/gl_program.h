#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/desktop/gl_api.h"

namespace engine::desktop {

// Which dialect the shaders are compiled for: desktop OpenGL 3.3 core, or
// OpenGL ES 3.0 on phones. The sources are written to suit both.
enum class GlDialect { Desktop33, Es30 };

// A linked shader program with its uniforms looked up by name.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; false with `error` naming the program and the
  // compiler's message. `defines` (preprocessor lines) go before the
  // fragment source.
  bool Build(const std::string& name, GlDialect dialect, const char* vertex_source,
             const char* fragment_source, std::string* error, const std::string& defines = {});
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);

  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, glm::vec2 v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, glm::vec3 v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, glm::vec4 v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, &m[0][0]);
  }
  void Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]);
  }

 private:
  // Looked up by the caller's own characters: no string is made a frame.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace engine::desktop
