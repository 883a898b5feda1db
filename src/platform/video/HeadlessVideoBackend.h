#pragma once
// Video without pictures: a clip runs for its length in real time and ends.
// The length comes from the clip's sidecar "video/NAME.json":
//   {"length": 7.5, "width": 1280, "height": 720, "endsAt": 7.5}
// (seconds; the size is optional and only reported; "endsAt", also optional,
// makes a clip cut short whose pictures stop before its length).
#include "platform/video/VideoBackend.h"

namespace pl {

class HeadlessVideoBackend final : public VideoBackend {
 public:
  std::unique_ptr<VideoStream> Open(const std::string& clipName) override;
};

}  // namespace pl
