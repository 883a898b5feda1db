#pragma once
// The line a ride took, for its ghost: the rider's position, rotation and
// score ten times a second of game time from the course's loading, packed as
// zig-zag varint deltas (centimetres, tenths of a degree). About 8 bytes a
// sample: a minute of riding is under 5 KB.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace powderline {

class RideTrack {
 public:
  static constexpr float kInterval = 0.1f;  // seconds of game time between samples

  struct Sample {
    float time = 0;      // seconds of game time since the course loaded
    pl::Vector3 position;
    pl::Vector3 euler;   // degrees
    int score = 0;
  };

  void Add(const Sample& s) { samples_.push_back(s); }
  const std::vector<Sample>& samples() const { return samples_; }
  bool empty() const { return samples_.empty(); }
  // The sample at `time`, between the two nearest (the last one after the end).
  Sample At(float time) const;

  std::string Encode() const;
  // False on malformed data (the track then stays empty).
  bool Decode(std::string_view bytes);

 private:
  std::vector<Sample> samples_;
};

}  // namespace powderline
