// gen_promo: makes the promo clips of resources/video from our own courses.
// Each clip is a camera flight down a course scene, rendered by the game's
// renderer in a window (run it under xvfb-run on a machine without a
// display), with the start of a course music loop as its sound, encoded as
// VP9 + Opus WebM. Next to each clip it writes the sidecar the headless
// video player reads (length and size, measured by decoding the clip back).
//
//   gen_promo [--only NAME] [OUT_DIR]      the promo clips (default: resources/video)
//   gen_promo --scene NAME ...             the same flights down another scene (a trial)
//   gen_promo --stills DIR ...             also saves two pictures of each clip as PNG (to look at)
//   gen_promo --pattern FILE               the small test-pattern clip of the video tests
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClipEncoder.h"
#include "CourseFlyby.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageCodec.h"
#include "platform/video/ffmpeg/FfmpegDecoder.h"

namespace fs = std::filesystem;
using genpromo::ClipEncoder;

namespace {

struct Promo {
  const char* name;
  genpromo::Flight flight;
  const char* music;  // resource name below audio/
};

// The clips named by resources/video/promos.json. A course scene that is not
// in the tree yet is replaced by kFallbackCourse (the tool says so).
const Promo kPromos[] = {
    {"promo_alpine", {"mission01", 8.0f, 18, 4.5f, 6, 10}, "music_course1"},
    {"promo_forest", {"mission04", 7.0f, 16, 4.0f, 5, 130}, "music_course2"},
    {"promo_night", {"graveyard", 9.0f, 15, 5.0f, 7, 250}, "music_course3"},
    {"promo_holiday", {"freesanta", 6.0f, 17, 4.5f, 8, 60}, "music_title"},
};
const char* kFallbackCourse = "mission01";

constexpr int kWidth = 1280, kHeight = 720, kFps = 30;

// Fade in over 0.3 s and out over the last 0.8 s of a clip of `seconds`.
float Envelope(double t, double seconds) {
  double in = std::min(1.0, t / 0.3), out = std::min(1.0, (seconds - t) / 0.8);
  return static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0));
}

// Decodes `path` back and writes its sidecar; false if it does not read.
bool WriteSidecar(const fs::path& clip, std::string* error) {
  auto d = pl::FfmpegDecoder::Open(clip.string(), error);
  if (!d) return false;
  int pictures = 0;
  for (;;) {
    auto step = d->Next();
    if (step == pl::FfmpegDecoder::Step::Picture) ++pictures;
    if (step == pl::FfmpegDecoder::Step::End) break;
    if (step == pl::FfmpegDecoder::Step::Error) {
      if (error) *error = d->error();
      return false;
    }
  }
  fs::path side = clip;
  side.replace_extension(".json");
  char text[160];
  std::snprintf(text, sizeof text, "{\"length\": %.3f, \"width\": %d, \"height\": %d}\n", d->length(), d->width(),
                d->height());
  std::ofstream(side) << text;
  std::printf("%s: %.3f s, %d pictures, %dx%d, %ju bytes\n", clip.filename().c_str(), d->length(), pictures, d->width(),
              d->height(), static_cast<uintmax_t>(fs::file_size(clip)));
  return true;
}

int MakePromo(const Promo& p, const fs::path& outDir, const fs::path& stills) {
  pl::Resources res;
  pl::AudioDecoder::Pcm music;
  std::string error;
  auto bytes = res.ReadBinary(std::string("audio/") + p.music + ".ogg");
  if (!bytes || !pl::AudioDecoder::DecodeOgg(*bytes, music, error)) {
    std::fprintf(stderr, "%s: no music %s %s\n", p.name, p.music, error.c_str());
    return 1;
  }
  genpromo::Flight flight = p.flight;
  if (!res.Find("scenes/" + flight.scene + ".json")) {
    std::printf("%s: no course %s yet, flying down %s\n", p.name, flight.scene.c_str(), kFallbackCourse);
    flight.scene = kFallbackCourse;
  }
  genpromo::CourseFlyby flyby;
  if (!flyby.Begin(flight, kWidth, kHeight, kFps, &error)) {
    std::fprintf(stderr, "%s: %s\n", p.name, error.c_str());
    return 1;
  }
  fs::path clip = outDir / (std::string(p.name) + ".webm");
  fs::path partial = outDir / (std::string(p.name) + ".webm.part");
  ClipEncoder enc;
  ClipEncoder::Settings s;
  s.width = kWidth;
  s.height = kHeight;
  s.fps = kFps;
  if (!enc.Open(partial.string(), s, &error)) {
    std::fprintf(stderr, "%s: %s\n", p.name, error.c_str());
    return 1;
  }
  const size_t ch = static_cast<size_t>(music.channels);
  const size_t musicFrames = music.samples.size() / ch;
  const size_t perPicture = static_cast<size_t>(music.frequency / kFps);
  std::vector<uint8_t> rgba;
  std::vector<int16_t> pcm(perPicture * ch);
  size_t soundAt = 0;
  for (int i = 0; flyby.Next(rgba); ++i) {
    if (rgba.size() != static_cast<size_t>(kWidth) * kHeight * 4) {
      std::fprintf(stderr, "%s: the window is not %dx%d\n", p.name, kWidth, kHeight);
      return 1;
    }
    if (!enc.AddPicture(rgba.data())) return 1;
    if (!stills.empty() && (i == 15 || i == static_cast<int>(p.flight.seconds * kFps / 2)))
      pl::ImageCodec::WritePng((stills / (std::string(p.name) + "_" + std::to_string(i) + ".png")).string(), rgba.data(),
                               kWidth, kHeight);
    for (size_t f = 0; f < perPicture; ++f, ++soundAt) {
      float g = Envelope(static_cast<double>(soundAt) / music.frequency, p.flight.seconds);
      for (size_t c = 0; c < ch; ++c)
        pcm[f * ch + c] = static_cast<int16_t>(music.samples[(soundAt % musicFrames) * ch + c] * g);
    }
    if (!enc.AddSound(pcm.data(), perPicture, music.channels, music.frequency)) return 1;
  }
  if (!enc.Close(&error)) {
    std::fprintf(stderr, "%s: %s\n", p.name, error.c_str());
    return 1;
  }
  fs::rename(partial, clip);
  if (!WriteSidecar(clip, &error)) {
    std::fprintf(stderr, "%s: does not read back: %s\n", p.name, error.c_str());
    return 1;
  }
  return 0;
}

// Two seconds at 64x48: picture i is one flat colour, red = 4 i, green =
// 255 - 4 i, blue = 128, so a test can tell which picture it was shown; the
// sound is a 440 Hz tone.
int MakePattern(const fs::path& file) {
  ClipEncoder enc;
  ClipEncoder::Settings s;
  s.width = 64;
  s.height = 48;
  s.fps = 30;
  s.videoKbps = 200;
  s.audioKbps = 32;
  std::string error;
  fs::path partial = file;
  partial += ".part";
  if (!enc.Open(partial.string(), s, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<uint8_t> rgba(64 * 48 * 4);
  std::vector<int16_t> tone(44100 / 30);
  for (int i = 0; i < 60; ++i) {
    for (size_t px = 0; px < rgba.size(); px += 4) {
      rgba[px] = static_cast<uint8_t>(4 * i);
      rgba[px + 1] = static_cast<uint8_t>(255 - 4 * i);
      rgba[px + 2] = 128;
      rgba[px + 3] = 255;
    }
    for (size_t k = 0; k < tone.size(); ++k)
      tone[k] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * (i * tone.size() + k) / 44100.0));
    if (!enc.AddPicture(rgba.data()) || !enc.AddSound(tone.data(), tone.size(), 1, 44100)) return 1;
  }
  if (!enc.Close(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  fs::rename(partial, file);
  return WriteSidecar(file, &error) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outDir = fs::path(GEN_PROMO_DEFAULT_OUT);
  std::string only, scene;
  fs::path stills;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--pattern" && i + 1 < argc) return MakePattern(argv[++i]);
    if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a == "--stills" && i + 1 < argc)
      stills = argv[++i];
    else if (a == "--scene" && i + 1 < argc)
      scene = argv[++i];
    else
      outDir = a;
  }
  fs::create_directories(outDir);
  int failures = 0;
  for (Promo p : kPromos) {
    if (!scene.empty()) p.flight.scene = scene.c_str();  // a trial flight down another scene
    if (only.empty() || only == p.name) failures += MakePromo(p, outDir, stills);
  }
  return failures ? 1 : 0;
}
