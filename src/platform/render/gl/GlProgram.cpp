/*
 * Compiles a vertex and a fragment shader behind a common version prefix and links them into one
 * program. Build leaves a usable id_ only on success; on failure it deletes what it made, passes
 * on the driver's log and returns false.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

#include "platform/render/gl/GlContextEpoch.h"

namespace pl {
namespace {
// Returns 0 on failure, with the log in `error` labelled by stage. The shader is deleted here, so
// the caller has nothing to release.
GLuint Compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The extra zeroed byte keeps the text terminated even when the driver reports a log length of
    // 0.
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetShaderInfoLog(s, len, nullptr, log.data());
    if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// A #version line must come before any other GLSL, hence a prefix. ES fragment shaders have no
// default float precision, so it is declared here too.
std::string GlProgram::Prefix(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

GlProgram::~GlProgram() {
  if (id_ && GlContextEpoch::current()) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertex, const char* fragment, bool es, std::string* error) {
  const std::string prefix = Prefix(es);
  GLuint vs = Compile(GL_VERTEX_SHADER, prefix + vertex, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, prefix + fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The shaders are still attached, so GL only marks them and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1);
    glGetProgramInfoLog(id_, len, nullptr, log.data());
    if (error) *error = std::string("link: ") + log.data();
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

}  // namespace pl
