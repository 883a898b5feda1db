/*
 * Gathers OpenGL errors from two sources into one count and one last message, kept in file-level
 * variables shared by all contexts. Install picks the source: the KHR_debug callback where the
 * driver lists that extension, otherwise the glGetError loop in AfterPass. Both end in Count,
 * which also logs. The callback belongs to a context, so Install must run again for each new one.
 */
#include "platform/render/gl/GlErrors.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/gl/GlApi.h"

namespace pl {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

bool& Enabled() {
  // Worked out once, on the first call; after that only SetEnabled changes it. In a release build,
  // any value but "0" turns checks on, even an empty one.
  static bool on = kDebugBuild || (std::getenv("POWDERLINE_GL_CHECKS") && std::strcmp(std::getenv("POWDERLINE_GL_CHECKS"), "0") != 0);
  return on;
}
int errors = 0;
bool debugOutput = false;
std::string lastError;

void Count(const std::string& text) {
  ++errors;
  lastError = text;
  Log::Write("OpenGL error: " + text);
}

void APIENTRY OnDebugMessage(GLenum, GLenum type, GLuint, GLenum, GLsizei length, const GLchar* message, const void*) {
  if (type != GL_DEBUG_TYPE_ERROR) return;
  Count(length >= 0 ? std::string(message, static_cast<size_t>(length)) : std::string(message));
}

bool HasExtension(const char* name) {
  GLint n = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &n);
  for (GLint i = 0; i < n; ++i)
    if (const GLubyte* e = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        e && std::strcmp(reinterpret_cast<const char*>(e), name) == 0)
      return true;
  return false;
}

const char* ErrorName(GLenum e) {
  switch (e) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown error";
  }
}

}  // namespace

bool GlErrors::enabled() { return Enabled(); }
void GlErrors::SetEnabled(bool on) { Enabled() = on; }
int GlErrors::count() { return errors; }
const std::string& GlErrors::last() { return lastError; }
void GlErrors::Reset() {
  errors = 0;
  lastError.clear();
}

void GlErrors::Install() {
  debugOutput = false;
  if (!enabled()) return;
  // Drops errors raised earlier, so the first AfterPass does not blame them on its pass.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (HasExtension("GL_KHR_debug")) {
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous output runs the callback inside the failing GL call, on its thread; Count
    // changes plain globals without a lock and relies on that.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(OnDebugMessage, nullptr);
    debugOutput = true;
  }
}

void GlErrors::AfterPass(const char* pass) {
  if (!enabled()) return;
  // With debug output on, the driver reported each error already; the
  // error flags are still cleared so the next pass starts clean.
  for (GLenum e; (e = glGetError()) != GL_NO_ERROR;)
    if (!debugOutput) Count(std::string(ErrorName(e)) + " after the " + pass + " pass");
}

}  // namespace pl
