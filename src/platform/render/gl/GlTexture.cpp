/*
 * Keeps the GPU copy of a Texture in step with its pixels. Bind is the way in: it finds or makes
 * the GPU object held by the texture, uploads pixels when the versions differ, then applies wrap
 * and filter. Upload and ApplySampling act on whatever is bound to GL_TEXTURE_2D, so they rely on
 * Bind having selected the unit and bound the id first. An id counts only while its epoch matches
 * the current context's.
 */
#include "platform/render/gl/GlTexture.h"

#include <memory>

#include "platform/render/gl/GlContextEpoch.h"
#include "platform/render/gl/GlMipChain.h"

namespace pl {

GlTexture::~GlTexture() {
  // An id from an earlier context could name a different texture in this one, so it is left alone.
  if (id_ && epoch_ == GlContextEpoch::current()) glDeleteTextures(1, &id_);
}

void GlTexture::Bind(const Texture& t, GLuint unit) {
  auto* gl = static_cast<GlTexture*>(t.gpu());
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!gl || gl->epoch_ != GlContextEpoch::current()) {
    auto fresh = std::make_unique<GlTexture>();
    gl = fresh.get();
    t.SetGpu(std::move(fresh));
    gl->epoch_ = GlContextEpoch::current();
    glGenTextures(1, &gl->id_);
    glBindTexture(GL_TEXTURE_2D, gl->id_);
    gl->Upload(t);
  } else {
    glBindTexture(GL_TEXTURE_2D, gl->id_);
    if (gl->version_ != t.version()) gl->Upload(t);
  }
  gl->ApplySampling(t);
}

void GlTexture::Upload(const Texture& t) {
  const bool alpha = t.format() == TextureFormat::Alpha8;
  const GLenum format = alpha ? GL_RED : GL_RGBA;
  // The default alignment of 4 would read a 5-byte row of Alpha8 pixels as 8 bytes and skew the
  // picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows are stored top first and uploaded as they are: t = 0 is the top row.
  if (version_ == 0 || t.resized()) {
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0, format, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    if (alpha) {
      // Shaders see the single stored channel as white with that value as alpha.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    t.ClearResized();
  } else if (const Texture::Region& r = t.dirtyRegion(); r.w > 0) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width());
    // The region's first texel inside the full picture: with width 8, x 2, y 3 and 4 bytes per
    // texel, (3 * 8 + 2) * 4 = byte 104. The row length set above makes GL step a full picture row
    // between region rows; it goes back to 0 because it is global state that later uploads would
    // inherit.
    const uint8_t* start = t.pixels().data() + (static_cast<size_t>(r.y) * t.width() + r.x) * t.bytesPerPixel();
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, format, GL_UNSIGNED_BYTE, start);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  t.ClearDirty();
  mipsMade_ = t.mipmaps() && t.filterMode != TextureFilter::Bilinear;
  if (mipsMade_) GlMipChain::Upload(t.pixels().data(), t.width(), t.height(), t.bytesPerPixel(), alpha ? GL_R8 : GL_RGBA8, format);
  version_ = t.version();
  t.Uploaded();
}

void GlTexture::ApplySampling(const Texture& t) {
  // GL keeps these settings in the texture object. samplingSet_ forces the first pass, as the
  // fields' defaults may equal the texture's settings before GL has been told of them.
  if (samplingSet_ && wrap_ == t.wrapMode && filter_ == t.filterMode) return;
  samplingSet_ = true;
  wrap_ = t.wrapMode;
  filter_ = t.filterMode;
  const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
  if (filter_ != TextureFilter::Point) {
    magFilter = GL_LINEAR;
    // Mipmapped pictures blend four texels of the nearest mip level: half
    // the cost of blending two levels on a software rasteriser, and no seam
    // shows on the soft snow and bark pictures.
    minFilter = filter_ == TextureFilter::Trilinear && t.mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  } else if (t.mipmaps()) {
    minFilter = GL_NEAREST_MIPMAP_NEAREST;
  }
  if (minFilter != GL_LINEAR && minFilter != GL_NEAREST && !mipsMade_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    mipsMade_ = true;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

}  // namespace pl
