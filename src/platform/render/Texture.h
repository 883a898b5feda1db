#pragma once
// A 2D picture the renderer samples. The backend uploads on first use and
// again after a change (the video player and the glyph atlas update theirs
// every frame). Pixels stay on the CPU as well (headless runs and tests read
// them), except for pictures loaded from the resources once they are on the
// GPU: those free their copy and decode their file again if ever needed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GpuResource.h"

namespace pl {

enum class TextureFormat {
  RGBA8,   // 4 bytes a pixel
  Alpha8,  // 1 byte a pixel, sampled as white with that alpha (glyph atlases)
};
enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
 public:
  // "textures/NAME.png" from the resources, cached by name while anything
  // holds it. Null (with one log line) when missing or unreadable. `filter`
  // is the sampling a fresh load starts with (it goes to the GPU at once).
  static std::shared_ptr<Texture> Load(const std::string& name, TextureFilter filter = TextureFilter::Trilinear);
  // Rows top to bottom; `pixels` may be null (filled with zeros).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* pixels,
                                             TextureFormat format = TextureFormat::RGBA8, bool mipmaps = true);
  // Called on every picture Load() decodes (a window's renderer uploads it
  // at once, so its CPU copy is gone before the next one is decoded); null
  // for none.
  static void SetLoadHook(void (*hook)(const Texture&));
  // A 1x1 white texture, what an untextured material samples.
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height, TextureFormat format, bool mipmaps);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  std::string name;
  TextureWrap wrapMode = TextureWrap::Repeat;
  TextureFilter filterMode = TextureFilter::Trilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipmaps() const { return mipmaps_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }
  // Rows top to bottom (decoded again first if the copy was freed).
  const std::vector<uint8_t>& pixels() const {
    EnsurePixels();
    return pixels_;
  }
  // Whether the CPU copy is freed once uploaded (pictures from the resources).
  bool freesPixelsOnUpload() const { return freeOnUpload_; }
  void SetFreesPixelsOnUpload(bool on) { freeOnUpload_ = on; }
  // The backend has uploaded every pixel: free the copy where allowed.
  void Uploaded() const;
  bool hasPixelCopy() const { return !pixels_.empty(); }

  // Replaces every pixel (width x height x bytesPerPixel bytes).
  void SetPixels(const uint8_t* data);
  // Replaces a region; rows of `w` pixels, top to bottom.
  void SetPixels(int x, int y, int w, int h, const uint8_t* data);
  // New size; the pixels become zero.
  void Resize(int width, int height);

  // Bumped by every change; `dirtyRegion` is what changed since the backend's
  // last upload (x, y, w, h; w = 0 when nothing).
  uint64_t version() const { return version_; }
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
  };
  const Region& dirtyRegion() const { return dirty_; }
  void ClearDirty() const { dirty_ = {}; }
  bool resized() const { return resized_; }
  void ClearResized() const { resized_ = false; }

  GpuResource* gpu() const { return gpu_.get(); }
  void SetGpu(std::unique_ptr<GpuResource> g) const { gpu_ = std::move(g); }

 private:
  void Touch(int x, int y, int w, int h);
  void EnsurePixels() const;

  int width_, height_;
  TextureFormat format_;
  bool mipmaps_;
  mutable std::vector<uint8_t> pixels_;
  bool freeOnUpload_ = false;
  uint64_t version_ = 1;
  mutable Region dirty_;
  mutable bool resized_ = true;
  mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace pl
