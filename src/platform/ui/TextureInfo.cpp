/*
 * Finds the pixel size of a packaged texture from the first 24 bytes of its PNG file and remembers
 * the answer by name.
 */
#include "platform/ui/TextureInfo.h"

#include <fstream>
#include <unordered_map>
#include <utility>

#include "platform/core/Runtime.h"

namespace pl {

bool TextureInfo::Size(const std::string& textureName, int& width, int& height) {
  static std::unordered_map<std::string, std::pair<int, int>> cache;
  auto it = cache.find(textureName);
  if (it == cache.end()) {
    std::pair<int, int> wh{0, 0};
    Runtime* r = Runtime::TryCurrent();
    Resources fallback;
    Resources& res = r ? r->resources() : fallback;
    if (auto path = res.Find("textures/" + textureName, {"", ".png"})) {
      std::ifstream f(*path, std::ifstream::binary);
      unsigned char h[24] = {};
      if (f.read(reinterpret_cast<char*>(h), sizeof h) && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
        // The header holds the width at byte 16 and the height at byte 20, high byte first: 0, 0,
        // 1, 0 gives 256.
        auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
        wh = {be(16), be(20)};
      }
    }
    // Failures are stored too, as 0 by 0, so later calls return false without opening the file
    // again.
    it = cache.emplace(textureName, wh).first;
  }
  width = it->second.first;
  height = it->second.second;
  return width > 0 && height > 0;
}

}  // namespace pl
