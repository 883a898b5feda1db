#pragma once
// A picture's smaller levels, made on the CPU and uploaded level by level.
// glGenerateMipmap would make them on the GPU, but a software renderer does
// it by drawing, and compiles its drawing code for that the first time: tens
// of milliseconds at the first picture the game loads.
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlApi.h"

namespace pl {

class GlMipChain {
 public:
  // Level n + 1 of `src` (w x h, `bpp` bytes a pixel): each pixel the mean
  // of the 2 x 2 below it (edge pixels repeat on odd sizes). Its size is
  // max(1, w / 2) x max(1, h / 2).
  static void Halve(const uint8_t* src, int w, int h, int bpp, std::vector<uint8_t>& out);
  // Uploads levels 1 and up of the bound texture from level 0's pixels.
  static void Upload(const uint8_t* pixels, int w, int h, int bpp, GLenum internalFormat, GLenum format);
};

}  // namespace pl
