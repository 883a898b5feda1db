#pragma once
// Decodes clips with FFmpeg: "video/NAME.webm" (VP8 or VP9) or
// "video/NAME.ogv" (Theora) from the resource folders. The desktop uses it;
// headless runs keep the headless backend (clip lengths from the sidecars,
// no decoding), so tests and bots stay fast and deterministic.
#include "platform/video/VideoBackend.h"

namespace pl {

class FfmpegVideoBackend final : public VideoBackend {
 public:
  FfmpegVideoBackend();
  // Null, with a log line naming the clip and the reason, when the clip is
  // missing or cannot be read.
  std::unique_ptr<VideoStream> Open(const std::string& clipName) override;
};

}  // namespace pl
