/*
 * Builds a shader program from two source texts and remembers where its uniforms are. Build puts
 * the dialect's header before each source, compiles both stages and links them, releasing what it
 * made when a step fails. Uniform then serves the Set overloads, which act on the program in use,
 * so Use has to come before them.
 */
#include "engine/desktop/gl_program.h"

#include <vector>

namespace engine::desktop {

namespace {

// The version line must come first in a shader, so the defines are added after it. ES fragment
// shaders have no default precision for floats and need one declared.
std::string Header(GlDialect dialect, bool fragment) {
  if (dialect == GlDialect::Es30)
    return fragment ? "#version 300 es\nprecision mediump float;\n" : "#version 300 es\n";
  return "#version 330 core\n";
}

GLuint Compile(GLenum kind, const std::string& source, std::string* log) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // One char more than reported, so that the buffer is a terminated string even when the log
  // length is 0.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, buffer.data());
  *log = buffer.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& name, GlDialect dialect, const char* vertex_source,
                      const char* fragment_source, std::string* error, const std::string& defines) {
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, Header(dialect, false) + vertex_source, &log);
  if (vs == 0) {
    if (error) *error = "shader \"" + name + "\" (vertex) does not compile: " + log;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, Header(dialect, true) + defines + fragment_source, &log);
  if (fs == 0) {
    glDeleteShader(vs);
    if (error) *error = "shader \"" + name + "\" (fragment) does not compile: " + log;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    glGetProgramInfoLog(program_, length, nullptr, buffer.data());
    if (error) *error = "shader \"" + name + "\" does not link: " + buffer.data();
    glDeleteProgram(program_);
    // Back to 0, so that the destructor does not delete the program a second time.
    program_ = 0;
    return false;
  }
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(std::string_view(name));
  if (it != uniforms_.end()) return it->second;
  GLint location = glGetUniformLocation(program_, name);
  // A name the program lacks is kept too, as -1, which the glUniform calls ignore; it is not asked
  // for again.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::desktop
