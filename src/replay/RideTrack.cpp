/*
 * Looks up a ride's samples by time and packs them to bytes and back. At relies on samples_ being
 * in ascending time order, which nothing here sorts or checks. Encode and Decode share one field
 * order and the same scales, so a change to one needs the same change in the other.
 */
#include "replay/RideTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/input/ByteCodec.h"

namespace powderline {

namespace {
constexpr float kCm = 100.0f, kTenthDeg = 10.0f, kMs = 1000.0f;
int64_t Q(float v, float s) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * s)); }
}  // namespace

RideTrack::Sample RideTrack::At(float time) const {
  if (samples_.empty()) return {};
  auto it = std::lower_bound(samples_.begin(), samples_.end(), time,
                             [](const Sample& s, float t) { return s.time < t; });
  if (it == samples_.begin()) return samples_.front();
  if (it == samples_.end()) return samples_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.time - a.time;
  // For time 0.125 between samples at 0.1 and 0.2, k is 0.25.
  const float k = span > 0 ? (time - a.time) / span : 1.0f;
  Sample s;
  s.time = time;
  // A jump of many metres is the course looping: no sliding across it.
  if ((b.position - a.position).magnitude() > 20.0f) return k < 0.5f ? a : b;
  s.position = pl::Vector3::Lerp(a.position, b.position, k);
  s.euler = {pl::Mathf::LerpAngle(a.euler.x, b.euler.x, k), pl::Mathf::LerpAngle(a.euler.y, b.euler.y, k),
             pl::Mathf::LerpAngle(a.euler.z, b.euler.z, k)};
  // The score is held, not blended, so new points show only once time has passed b.
  s.score = a.score;
  return s;
}

std::string RideTrack::Encode() const {
  pl::ByteWriter w;
  w.U(samples_.size());
  Sample last;
  for (const Sample& s : samples_) {
    // Both values are rounded before subtracting, so rounding errors don't build up along the
    // track: times 0.1 and 0.2 are written as 100 and 100.
    w.S(Q(s.time, kMs) - Q(last.time, kMs));
    w.S(Q(s.position.x, kCm) - Q(last.position.x, kCm));
    w.S(Q(s.position.y, kCm) - Q(last.position.y, kCm));
    w.S(Q(s.position.z, kCm) - Q(last.position.z, kCm));
    w.S(Q(s.euler.x, kTenthDeg) - Q(last.euler.x, kTenthDeg));
    w.S(Q(s.euler.y, kTenthDeg) - Q(last.euler.y, kTenthDeg));
    w.S(Q(s.euler.z, kTenthDeg) - Q(last.euler.z, kTenthDeg));
    w.S(static_cast<int64_t>(s.score) - last.score);
    last = s;
  }
  return w.bytes();
}

bool RideTrack::Decode(std::string_view bytes) {
  samples_.clear();
  pl::ByteReader r(bytes);
  uint64_t n;
  if (!r.U(n, 1 << 20)) return false;
  int64_t q[8] = {};
  // Running totals in Encode's order, kept across samples; each delta read is added to its total.
  for (uint64_t i = 0; i < n; ++i) {
    for (int64_t& v : q) {
      int64_t d;
      if (!r.S(d) || !pl::AddDelta(v, d, v)) {
        samples_.clear();
        return false;
      }
    }
    Sample s;
    s.time = static_cast<float>(q[0]) / kMs;
    s.position = {q[1] / kCm, q[2] / kCm, q[3] / kCm};
    s.euler = {q[4] / kTenthDeg, q[5] / kTenthDeg, q[6] / kTenthDeg};
    // Clamped first, since the 64-bit total may not fit an int.
    s.score = static_cast<int>(std::clamp<int64_t>(q[7], INT32_MIN, INT32_MAX));
    samples_.push_back(s);
  }
  return r.atEnd();
}

}  // namespace powderline
