#pragma once
// The GPU copy of a Texture, uploaded on first use and updated from the
// texture's changed region.
#include <cstdint>

#include "platform/render/GpuResource.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlApi.h"

namespace pl {

class GlTexture : public GpuResource {
 public:
  ~GlTexture() override;
  // Brought up to date and bound to texture unit `unit`.
  static void Bind(const Texture& texture, GLuint unit);

 private:
  void Upload(const Texture& t);
  void ApplySampling(const Texture& t);

  uint64_t epoch_ = 0;
  uint64_t version_ = 0;
  GLuint id_ = 0;
  TextureWrap wrap_ = TextureWrap::Repeat;
  TextureFilter filter_ = TextureFilter::Trilinear;
  bool samplingSet_ = false;
};

}  // namespace pl
