#pragma once
// One opened video clip, as a backend decodes it. The player asks for the
// picture at a time from the clip's start; a backend that decodes on another
// thread still answers here, on the main thread.
#include <cstdint>
#include <vector>

namespace pl {

// An RGBA8 picture, rows top first. Reused from frame to frame.
struct VideoFrame {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  int stride = 0;  // bytes per row
};

class VideoStream {
 public:
  virtual ~VideoStream() = default;
  // Seconds from the first picture to the end of the clip.
  virtual double length() const = 0;
  // Where the pictures really end: before length() in a clip cut short.
  virtual double endOfPictures() const { return length(); }
  // Picture size in pixels (0 when the stream has no pictures, as headless).
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Moves to `seconds` from the start (never past length()). True when `out`
  // now holds a picture newer than the one it held.
  virtual bool FrameAt(double seconds, VideoFrame& out) = 0;
  // Playback started or paused: a backend with sound starts or stops it here.
  virtual void SetPlaying(bool /*playing*/) {}
};

}  // namespace pl
