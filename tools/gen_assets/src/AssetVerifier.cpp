/*
 * Compares the files on disk with the manifest and counts the mismatches. Run checks images, then
 * sounds, and both report through Fail, which prints a line and raises problems but does not stop
 * the check, so one file can yield several lines. A file that cannot be decoded, or an image of
 * the wrong size, is skipped after that report because the later tests need its data.
 */
#include "AssetVerifier.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "Manifest.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

// Four bytes per pixel, row by row from the top. At does no range check, so callers must stay
// inside width and height.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  float At(int x, int y, int c) const {
    return static_cast<float>(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]) / 255.0f;
  }
};

bool Load(const std::filesystem::path& file, Picture& out) {
  int channels = 0;
  // The 4 forces RGBA whatever the file holds, so At can count on four channels; channels only
  // receives the file's own number. The buffer is allocated by stb and is copied before it is
  // freed.
  unsigned char* data = stbi_load(file.string().c_str(), &out.width, &out.height, &channels, 4);
  if (!data) return false;
  out.rgba.assign(data, data + static_cast<size_t>(out.width) * out.height * 4);
  stbi_image_free(data);
  return true;
}

// Mean colour difference between neighbouring columns (or rows) inside the picture, and
// across the wrap from the last to the first.
void SeamStats(const Picture& p, bool alongX, float& inside, float& seam) {
  const int n = alongX ? p.width : p.height;
  const int m = alongX ? p.height : p.width;
  auto diff = [&](int a, int b) {
    float sum = 0.0f;
    for (int j = 0; j < m; ++j) {
      for (int c = 0; c < 4; ++c) {
        sum += alongX ? std::fabs(p.At(a, j, c) - p.At(b, j, c)) : std::fabs(p.At(j, a, c) - p.At(j, b, c));
      }
    }
    return sum / static_cast<float>(m * 4);
  };
  inside = 0.0f;
  for (int i = 0; i + 1 < n; ++i) inside += diff(i, i + 1);
  // n lines have n - 1 neighbouring pairs, so n must be at least 2.
  inside /= static_cast<float>(n - 1);
  seam = diff(n - 1, 0);
}

}  // namespace

void AssetVerifier::Fail(const std::string& path, const std::string& what) {
  std::printf("FAIL %s: %s\n", path.c_str(), what.c_str());
  ++problems;
}

void AssetVerifier::CheckImages() {
  for (const ExpectedImage& e : Manifest::Images()) {
    ++checked;
    Picture p;
    if (!Load(root / e.path, p)) {
      Fail(e.path, "missing or not a PNG");
      continue;
    }
    if (p.width != e.width || p.height != e.height) {
      Fail(e.path, "is " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", want " +
                       std::to_string(e.width) + "x" + std::to_string(e.height));
      continue;
    }
    int transparent = 0;
    int translucent = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const float a = p.At(x, y, 3);
        // Bytes 0 and 255 map exactly to 0.0 and 1.0, so exact comparison works. Fully clear
        // pixels count in both totals.
        if (a == 0.0f) ++transparent;
        if (a < 1.0f) ++translucent;
      }
    }
    if (e.alpha == ExpectedImage::Alpha::Opaque && translucent > 0) Fail(e.path, "should be opaque");
    if (e.alpha == ExpectedImage::Alpha::Cutout && transparent == 0) Fail(e.path, "has no transparent pixels");
    if (e.alpha == ExpectedImage::Alpha::Cutout && transparent == p.width * p.height) Fail(e.path, "is empty");
    for (const bool alongX : {true, false}) {
      if (alongX ? !e.tileX : !e.tileY) continue;
      float inside = 0.0f;
      float seam = 0.0f;
      SeamStats(p, alongX, inside, seam);
      // The limit grows with the picture's own roughness: with 0.02 inside, the seam may reach
      // 0.06. The added 0.01 leaves room for flat pictures, where inside is near 0.
      if (seam > inside * 2.5f + 0.01f) {
        Fail(e.path, std::string("visible seam across ") + (alongX ? "x" : "y") + " (" + std::to_string(seam) +
                         " vs " + std::to_string(inside) + " inside)");
      }
    }
    if (e.path.find("/icon_") != std::string::npos) {
      for (size_t i = 0; i < p.rgba.size(); i += 4) {
        // Pixels with alpha of 25 or less are too faint to matter and are ignored. One report per
        // icon is enough, hence the break.
        if (p.rgba[i + 3] > 25 && (p.rgba[i] < 250 || p.rgba[i + 1] < 250 || p.rgba[i + 2] < 250)) {
          Fail(e.path, "icons must be white so the UI can tint them");
          break;
        }
      }
    }
  }
  CheckItemsDiffer("textures/outfit", 25);
  CheckItemsDiffer("textures/board", 25);
}

void AssetVerifier::CheckItemsDiffer(const std::string& prefix, int count) {
  std::vector<Picture> pictures(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Gives up without a report, as CheckImages has already named any manifest file that would not
    // load.
    if (!Load(root / (prefix + std::to_string(i) + ".png"), pictures[static_cast<size_t>(i)])) return;
  }
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const Picture& a = pictures[static_cast<size_t>(i)];
      const Picture& b = pictures[static_cast<size_t>(j)];
      if (a.rgba.size() != b.rgba.size()) continue;
      double sum = 0.0;
      for (size_t k = 0; k < a.rgba.size(); ++k) sum += std::abs(static_cast<int>(a.rgba[k]) - static_cast<int>(b.rgba[k]));
      const double mean = sum / static_cast<double>(a.rgba.size()) / 255.0;
      // On a 0..1 scale over all four channels, 0.06 is an average gap of about 15 levels out of
      // 255. Areas that two pictures share, such as equal alpha, pull the mean down.
      if (mean < 0.06) {
        Fail(prefix + std::to_string(i) + ".png", "looks too much like " + prefix + std::to_string(j) + ".png");
      }
    }
  }
}

void AssetVerifier::CheckSounds() {
  std::uintmax_t audioBytes = 0;
  for (const ExpectedSound& e : Manifest::Sounds()) {
    ++checked;
    const std::filesystem::path file = root / e.path;
    std::error_code error;
    audioBytes += std::filesystem::file_size(file, error);
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
      Fail(e.path, "missing or not OGG Vorbis");
      continue;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (info->rate != 44100) Fail(e.path, "sample rate " + std::to_string(info->rate));
    if (info->channels != e.channels) Fail(e.path, std::to_string(info->channels) + " channels");
    std::vector<float> mono;
    int section = 0;
    float** pcm = nullptr;
    long got = 0;
    // Returns samples per channel, 0 at the end and a negative code on error. pcm points to the
    // decoder's own buffers, so the samples are mixed and copied before the next read.
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
      for (long i = 0; i < got; ++i) {
        float v = 0.0f;
        for (int c = 0; c < info->channels; ++c) v += pcm[c][i];
        mono.push_back(v / static_cast<float>(info->channels));
      }
    }
    const bool broken = got < 0;
    // info points into vf, so its uses stay above this call.
    ov_clear(&vf);
    if (broken) {
      Fail(e.path, "decode error");
      continue;
    }
    const double seconds = static_cast<double>(mono.size()) / 44100.0;
    if (seconds < e.minSeconds || seconds > e.maxSeconds) Fail(e.path, "lasts " + std::to_string(seconds) + " s");
    double energy = 0.0;
    double step = 0.0;
    float peak = 0.0f;
    for (size_t i = 0; i < mono.size(); ++i) {
      energy += static_cast<double>(mono[i]) * mono[i];
      peak = std::max(peak, std::fabs(mono[i]));
      if (i > 0) step += std::fabs(mono[i] - mono[i - 1]);
    }
    // An empty sound divides by 1 instead of 0, giving rms 0 and a silence report rather than NaN.
    const double rms = std::sqrt(energy / static_cast<double>(std::max<size_t>(mono.size(), 1)));
    if (rms < 0.01) Fail(e.path, "is nearly silent");
    // Lossy decoding can overshoot full scale a little, so peaks up to 1.05 pass.
    if (peak > 1.05f) Fail(e.path, "clips");
    if (e.loop && mono.size() > 2) {
      const double meanStep = step / static_cast<double>(mono.size() - 1);
      const double seam = std::fabs(mono.back() - mono.front());
      // Compares the jump from the last sample back to the first with the usual step: a mean step
      // of 0.01 allows a jump of 0.08.
      if (seam > meanStep * 6.0 + 0.02) Fail(e.path, "clicks at the loop point (" + std::to_string(seam) + ")");
    }
  }
  if (audioBytes > 4u * 1024u * 1024u + 512u * 1024u) Fail("audio/", "total size " + std::to_string(audioBytes) + " bytes");
}

bool AssetVerifier::Run() {
  CheckImages();
  CheckSounds();
  std::printf("%d files checked in %s, %d problem%s\n", checked, root.string().c_str(), problems, problems == 1 ? "" : "s");
  return problems == 0;
}
