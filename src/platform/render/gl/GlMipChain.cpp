/*
 * Builds a picture's mip levels with a 2 x 2 box filter, each from the one before, until both
 * sides are 1: 5 x 3 gives 2 x 1, then 1 x 1. Rows are packed without padding, so
 * GL_UNPACK_ALIGNMENT must suit the row size.
 */
#include "platform/render/gl/GlMipChain.h"

#include <algorithm>

namespace pl {

void GlMipChain::Halve(const uint8_t* src, int w, int h, int bpp, std::vector<uint8_t>& out) {
  const int ow = std::max(1, w / 2), oh = std::max(1, h / 2);
  out.resize(static_cast<size_t>(ow) * static_cast<size_t>(oh) * static_cast<size_t>(bpp));
  const size_t stride = static_cast<size_t>(w) * static_cast<size_t>(bpp);
  for (int y = 0; y < oh; ++y) {
    // The clamp acts only when h is 1, reading row 0 twice; with h = 5, rows 0 to 3 are read and
    // the last is left out.
    const uint8_t* r0 = src + static_cast<size_t>(std::min(2 * y, h - 1)) * stride;
    const uint8_t* r1 = src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * stride;
    uint8_t* o = out.data() + static_cast<size_t>(y) * static_cast<size_t>(ow) * static_cast<size_t>(bpp);
    for (int x = 0; x < ow; ++x) {
      const size_t a = static_cast<size_t>(std::min(2 * x, w - 1)) * static_cast<size_t>(bpp);
      const size_t b = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * static_cast<size_t>(bpp);
      // Adding 2 rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1.
      for (int c = 0; c < bpp; ++c)
        *o++ = static_cast<uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
    }
  }
}

void GlMipChain::Upload(const uint8_t* pixels, int w, int h, int bpp, GLenum internalFormat, GLenum format) {
  // Two buffers take turns because Halve writes one while reading the previous level from the
  // other.
  std::vector<uint8_t> levels[2];
  const uint8_t* src = pixels;
  for (int level = 1; w > 1 || h > 1; ++level) {
    std::vector<uint8_t>& out = levels[level % 2];
    Halve(src, w, h, bpp, out);
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(internalFormat), w, h, 0, format, GL_UNSIGNED_BYTE,
                 out.data());
    src = out.data();
  }
}

}  // namespace pl
