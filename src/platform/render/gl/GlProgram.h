#pragma once
// A linked GLSL program built from one source with a version prefix: GLSL
// 3.30 core on desktops, GLSL ES 3.00 on phones.
#include <string>

#include "platform/render/gl/GlApi.h"

namespace pl {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // `vertex` and `fragment` without a #version line. False with `error` set.
  bool Build(const char* vertex, const char* fragment, bool es, std::string* error);
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  // The prefix put before every shader source.
  static std::string Prefix(bool es);

 private:
  GLuint id_ = 0;
};

}  // namespace pl
