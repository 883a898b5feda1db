/*
 * Opens a clip by reading its JSON sidecar, and returns a stream that knows its length and size
 * but has no pictures. Open returns null when the sidecar can't be read or its length is not
 * usable.
 */
#include "platform/video/HeadlessVideoBackend.h"

#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"

namespace pl {

namespace {

class HeadlessStream final : public VideoStream {
 public:
  HeadlessStream(double length, double endsAt, int w, int h) : length_(length), endsAt_(endsAt), width_(w), height_(h) {}
  double length() const override { return length_; }
  double endOfPictures() const override { return endsAt_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  // With false here the player leaves its RawImage alone, and the clip ends by time only.
  bool FrameAt(double, VideoFrame&) override { return false; }

 private:
  double length_, endsAt_;
  int width_, height_;
};

}  // namespace

std::unique_ptr<VideoStream> HeadlessVideoBackend::Open(const std::string& clipName) {
  std::string file = "video/" + clipName + ".json";
  Runtime& rt = Runtime::Current();
  auto text = rt.resources().ReadText(file);
  if (!text) return nullptr;
  Template t = rt.scenes().TemplateFromText(*text, file);
  if (!t) return nullptr;
  double length = 0, endsAt = -1;  // doubles: a clip cut at 1.9 of 2 s is at 95 %, not 94.99999
  int width = 0, height = 0;
  try {
    ComponentData d(t.node(), file, nullptr, nullptr);
    d.Read("length", length);
    d.Read("width", width);
    d.Read("height", height);
    d.Read("endsAt", endsAt);
  } catch (const std::exception& e) {
    Log::Write(e.what());
    return nullptr;
  }
  // Written as a negation so that NaN fails as well, since comparisons with it are false.
  if (!(length > 0) || !std::isfinite(length)) {
    Log::Write(file + ": field 'length': expected a positive number of seconds");
    return nullptr;
  }
  // The default of -1 means no early end. In a clip of 7.5 s, an endsAt of 9 also becomes 7.5.
  if (endsAt < 0 || endsAt > length) endsAt = length;
  return std::make_unique<HeadlessStream>(length, endsAt, width, height);
}

}  // namespace pl
