/*
 * Keeps the CPU side of a picture: it decodes resource files, holds the pixels and records what
 * changed since the last upload. Load() decodes a file, builds the texture through FromPixels()
 * and hands it to the load hook. SetPixels() and Resize() end in Touch(), which raises the version
 * and grows the dirty rectangle. Uploaded() may then drop the pixels, and EnsurePixels() decodes
 * the file again when they are next needed.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"

namespace pl {
namespace {
// Textures by resource name while something holds them.
std::map<std::string, std::weak_ptr<Texture>>& Cache() {
  static std::map<std::string, std::weak_ptr<Texture>> cache;
  return cache;
}
void (*gLoadHook)(const Texture&) = nullptr;
}  // namespace

void Texture::SetLoadHook(void (*hook)(const Texture&)) { gLoadHook = hook; }

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipmaps_(mipmaps) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  dirty_ = {0, 0, width_, height_};
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& name, TextureFilter filter) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end())
    if (auto t = it->second.lock()) return t;
  Runtime* rt = Runtime::TryCurrent();
  std::optional<std::vector<uint8_t>> file;
  if (rt) file = rt->resources().ReadBinary("textures/" + name + ".png");
  if (!file) {
    Log::Write("Texture not found: textures/" + name + ".png");
    return nullptr;
  }
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  if (!ImageCodec::Decode(*file, rgba, w, h, &error)) {
    Log::Write("Texture textures/" + name + ".png: " + error);
    return nullptr;
  }
  auto t = FromPixels(w, h, rgba.data());
  t->name = name;
  t->freeOnUpload_ = true;
  // Set before the hook runs, since the hook may upload the picture at once with this filter.
  t->filterMode = filter;
  // The entry is weak, so the cache keeps no picture alive; the next load overwrites an expired
  // one here.
  cache[name] = t;
  if (gLoadHook) gLoadHook(*t);
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* pixels, TextureFormat format,
                                             bool mipmaps) {
  auto t = std::make_shared<Texture>(width, height, format, mipmaps);
  if (pixels) t->SetPixels(pixels);
  return t;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    const uint8_t px[4] = {255, 255, 255, 255};
    auto t = FromPixels(1, 1, px, TextureFormat::RGBA8, false);
    t->name = "white";
    return t;
  }();
  return white;
}

void Texture::Uploaded() const {
  // An unnamed picture has no file to decode again, so its pixels must stay.
  if (!freeOnUpload_ || name.empty()) return;
  // Swapping with an empty vector releases the memory; clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
}

void Texture::EnsurePixels() const {
  if (!pixels_.empty()) return;
  const size_t bytes = static_cast<size_t>(width_) * height_ * bytesPerPixel();
  Runtime* rt = Runtime::TryCurrent();
  std::optional<std::vector<uint8_t>> file;
  if (rt && !name.empty()) file = rt->resources().ReadBinary("textures/" + name + ".png");
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // A file of another size is refused and zeros are used, so the buffer still matches width and
  // height.
  if (file && ImageCodec::Decode(*file, rgba, w, h, nullptr) && w == width_ && h == height_ && rgba.size() == bytes)
    pixels_ = std::move(rgba);
  else
    pixels_.assign(bytes, 0);
}

void Texture::Touch(int x, int y, int w, int h) {
  ++version_;
  if (dirty_.w == 0) {
    dirty_ = {x, y, w, h};
    return;
  }
  // Grows to the box around both regions: (0,0,4,4) and then (10,2,2,2) give (0,0,12,4).
  const int x0 = std::min(dirty_.x, x), y0 = std::min(dirty_.y, y);
  const int x1 = std::max(dirty_.x + dirty_.w, x + w), y1 = std::max(dirty_.y + dirty_.h, y + h);
  dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

void Texture::SetPixels(const uint8_t* data) {
  // Every byte is overwritten next, so freed pixels need room here but no decoding.
  if (pixels_.empty()) pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
  std::memcpy(pixels_.data(), data, pixels_.size());
  Touch(0, 0, width_, height_);
}

void Texture::SetPixels(int x, int y, int w, int h, const uint8_t* data) {
  // Clip to the picture.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  if (x1 <= x0 || y1 <= y0) return;
  EnsurePixels();
  const int bpp = bytesPerPixel();
  for (int row = y0; row < y1; ++row) {
    // Source rows keep the unclipped stride w. With x = -2, x0 is 0 and each row starts two pixels
    // into its source.
    const uint8_t* src = data + (static_cast<size_t>(row - y) * w + (x0 - x)) * bpp;
    std::memcpy(&pixels_[(static_cast<size_t>(row) * width_ + x0) * bpp], src, static_cast<size_t>(x1 - x0) * bpp);
  }
  Touch(x0, y0, x1 - x0, y1 - y0);
}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  resized_ = true;
  // The old rectangle was measured in the old size, so it must not be merged into the new one.
  dirty_ = {};
  Touch(0, 0, width_, height_);
}

}  // namespace pl
