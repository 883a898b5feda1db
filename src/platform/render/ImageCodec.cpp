#include "platform/render/ImageCodec.h"

#include <cstdint>
#include <cstring>

// stb's functions are compiled static into this file only, so another module
// may include its own copy without clashing symbols.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// The game ships PNG only; the other readers stay out of reach of any file.
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace pl {

namespace {

uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The PNG signature and a chain of chunks that each fit in the file: the
// reader sizes its buffers from chunk lengths before it reads them, so a
// length beyond the end is refused first.
bool ChunksFit(const std::vector<uint8_t>& file) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
  for (size_t pos = 8; pos + 12 <= file.size();) {
    uint64_t length = BigEndian(file.data() + pos);
    if (length > file.size() - pos - 12) return false;
    if (std::memcmp(file.data() + pos + 4, "IEND", 4) == 0) return true;
    pos += 12 + static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

bool ImageCodec::Decode(const std::vector<uint8_t>& file, std::vector<uint8_t>& rgba, int& width, int& height,
                        std::string* error) {
  int channels = 0;
  if (file.size() > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "image file too large";
    return false;
  }
  if (!ChunksFit(file)) {
    if (error) *error = "not a whole PNG file";
    return false;
  }
  if (stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels) &&
      (width > kMaxSide || height > kMaxSide)) {
    if (error) *error = "image larger than " + std::to_string(kMaxSide) + " pixels a side";
    return false;
  }
  stbi_uc* data = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    if (error) *error = why && *why ? why : "unreadable image";
    return false;
  }
  rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

bool ImageCodec::WritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
  // The stride is width * 4 bytes, so rows must be packed without padding.
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace pl
