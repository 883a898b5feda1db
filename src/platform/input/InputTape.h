#pragma once
// The device state of every frame and that frame's real step, packed small:
// each frame is coded against the one before, and a stretch of frames in
// which nothing changed is one count. A minute of steady riding (keys, a pad
// stick, fixed steps) takes a few kilobytes.
//
// Record: Quantise the live state (so the game sees exactly what the tape
// will give back), then Append. Replay: a Reader hands the frames back in
// order.
//
// Per frame: a tag (varint). Even: (n << 1), n more frames like the last.
// Odd: (mask << 1) | 1, followed by the parts the mask names, in bit order:
//   0 step in whole nanoseconds (zig-zag change)   1 keys (varint bits)
//   2 pad axes (a byte of which axes, then zig-zag deltas in 1/32767)
//   3 pad buttons (varint bits, bit 0 connected)
//   4 pointer (held, position in 1/16 px)
//   5 touches (count, then id, phase, position and movement in 1/16 px)
//   6 tilt (present, deltas in 1/4096 g)   7 screen size (whole pixels)
//   8 step of any other length (8-byte double)
#include <string>
#include <string_view>

#include "platform/input/ByteCodec.h"
#include "platform/input/DeviceInput.h"

namespace pl {

class InputTape {
 public:
  // Rounds axes, positions and tilt to the steps the tape keeps.
  static void Quantise(DeviceFrame& frame);

  // The frame before the first one: the base of the first delta.
  explicit InputTape(const DeviceFrame& before = {}, double stepBefore = 0);
  void Append(const DeviceFrame& frame, double step);
  long long frames() const { return frames_; }
  // The coded frames so far (a pending idle stretch included).
  std::string bytes() const;

  class Reader {
   public:
    Reader(std::string_view bytes, const DeviceFrame& before, double stepBefore);
    // The next frame; false at the end or on malformed data (then !ok()).
    bool Next(DeviceFrame& frame, double& step);
    bool ok() const { return in_.ok(); }

   private:
    ByteReader in_;
    DeviceFrame last_;
    double lastStep_;
    uint64_t idle_ = 0;
  };

 private:
  ByteWriter out_;
  DeviceFrame last_;
  double lastStep_;
  uint64_t idle_ = 0;
  long long frames_ = 0;
};

}  // namespace pl
