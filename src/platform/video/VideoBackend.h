#pragma once
// Opens video clips by resource name. Chosen once at start-up by the video
// module: the headless backend (tests, bots, and until a decoder is
// installed) or a decoding one.
#include <memory>
#include <string>

#include "platform/video/VideoStream.h"

namespace pl {

class VideoBackend {
 public:
  virtual ~VideoBackend() = default;
  // Clip names are resource names below "video/" ("promo_alpine"). Null when
  // the clip is missing or cannot be read.
  virtual std::unique_ptr<VideoStream> Open(const std::string& clipName) = 0;
};

}  // namespace pl
