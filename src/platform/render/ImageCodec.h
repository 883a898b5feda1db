#pragma once
// PNG decoding and writing, RGBA8 rows top first.
#include <cstdint>
#include <string>
#include <vector>

namespace pl {

class ImageCodec {
 public:
  // Pictures wider or taller than this are refused before decoding.
  static constexpr int kMaxSide = 8192;
  static bool Decode(const std::vector<uint8_t>& file, std::vector<uint8_t>& rgba, int& width, int& height,
                     std::string* error = nullptr);
  static bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);
};

}  // namespace pl
