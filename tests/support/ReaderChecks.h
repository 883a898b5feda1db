#pragma once
// What must hold for whatever bytes reach one of the game's readers: scene
// files, input scripts, images, sounds and clips. Each returns "" when the
// reader behaved, else what went wrong. The libFuzzer targets (fuzz/) and
// the suite's replay of their saved corpora share these checks.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DeviceInput.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/ImageCodec.h"
#include "platform/video/ffmpeg/FfmpegDecoder.h"

namespace pltest {

// Loads the bytes as a scene and runs two frames of whatever loaded, then
// leaves an empty scene. A refused file must say why.
inline std::string SceneFault(pl::Runtime& runtime, const std::string& text) {
  if (!runtime.scenes().LoadSceneFromText("fuzz", text, "fuzz.json"))
    return runtime.scenes().lastError().empty() ? "refused without a reason" : "";
  runtime.RunFrame();
  runtime.RunFrame();
  runtime.scenes().LoadSceneFromText("empty", R"({"objects": []})", "empty.json");
  return "";
}

// Parses the bytes as an input script and plays its first frames.
inline std::string ScriptFault(const std::string& text) {
  pl::ScriptedInput script;
  std::string error;
  if (!script.Parse(text, &error)) return error.empty() ? "refused without a reason" : "";
  pl::DeviceInput devices;
  for (long long frame = 0; frame < 8; ++frame) {
    devices.BeginFrame();
    script.Apply(frame, devices);
    // Held touches, plus those of the frame before that end in this one.
    if (devices.touchCount() > static_cast<int>(2 * pl::ScriptedInput::kMaxTouches)) return "too many touches";
    for (const auto& t : devices.touches())
      if (!std::isfinite(t.position.x) || !std::isfinite(t.position.y)) return "a touch is not finite";
    pl::Vector2 p = devices.pointerPosition();
    pl::Vector3 a = devices.acceleration();
    if (!std::isfinite(p.x + p.y) || !std::isfinite(a.x + a.y + a.z)) return "pointer or tilt not finite";
  }
  return "";
}

inline std::string ImageFault(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  if (!pl::ImageCodec::Decode(file, rgba, w, h, &error)) return error.empty() ? "refused without a reason" : "";
  if (w <= 0 || h <= 0 || w > pl::ImageCodec::kMaxSide || h > pl::ImageCodec::kMaxSide) return "picture size";
  if (rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return "pixel count";
  return "";
}

inline std::string SoundFault(const std::vector<uint8_t>& bytes) {
  pl::AudioDecoder::Pcm pcm;
  std::string error;
  bool ok = pl::AudioDecoder::IsWav(bytes) ? pl::AudioDecoder::DecodeWav(bytes, pcm, error)
                                           : pl::AudioDecoder::DecodeOgg(bytes, pcm, error);
  if (!ok) return error.empty() ? "refused without a reason" : "";
  if (pcm.channels < 1 || pcm.channels > 2 || pcm.frequency <= 0) return "channels or rate";
  if (pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) return "a partial frame";
  return "";
}

// Opens the clip file and decodes a bounded number of steps.
inline std::string ClipFault(const std::string& path) {
  std::string error;
  auto clip = pl::FfmpegDecoder::Open(path, &error);
  if (!clip) return error.empty() ? "refused without a reason" : "";
  if (clip->width() <= 0 || clip->height() <= 0 || clip->width() > pl::FfmpegDecoder::kMaxSide ||
      clip->height() > pl::FfmpegDecoder::kMaxSide)
    return "picture size";
  std::vector<uint8_t> rgba(static_cast<size_t>(clip->width()) * static_cast<size_t>(clip->height()) * 4);
  for (int step = 0; step < 64; ++step) {
    auto s = clip->Next();
    if (s == pl::FfmpegDecoder::Step::Picture) clip->ConvertPicture(rgba.data());
    if (s == pl::FfmpegDecoder::Step::End || s == pl::FfmpegDecoder::Step::Error) break;
  }
  return "";
}

}  // namespace pltest
