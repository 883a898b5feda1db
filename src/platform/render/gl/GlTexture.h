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
  // Mip levels are made only while the texture's filter reads them (not for
  // bilinear pictures such as the menus' sprites), and made late if the
  // filter changes to one that does.
  bool mipsMade_ = false;
};

}  // namespace pl
