#pragma once
// Sizes of packaged textures, read from the PNG header (no decoding, no GL),
// for nine-slice borders and aspect-preserving images. Cached by name.
#include <string>

namespace pl {

struct TextureInfo {
  // False when the texture is missing or not a PNG.
  static bool Size(const std::string& textureName, int& width, int& height);
};

}  // namespace pl
