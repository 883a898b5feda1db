#include "course/CourseShape.h"

#include <cmath>

#include "course/CourseRandom.h"

namespace powderline {

CourseShape::CourseShape(const CourseSettings& s)
    : length_(s.loopLength > 1 ? s.loopLength : 1),
      tan_(std::tan(s.slope * pl::kDeg2Rad)),
      halfWidth_(s.width * 0.5f),
      banks_(s.banks),
      profile_(ProfileNamed(s.profile)) {
  // Each profile's own run of ground beyond the banks: enough for its far
  // side to close the view or open it.
  static constexpr float kRuns[] = {kWallRun, 34, 90, 70, 80};
  wallRun_ = s.wallRun > 0 ? s.wallRun : kRuns[static_cast<int>(profile_)];
  CourseRandom rng(static_cast<uint64_t>(s.seed) * 7919u + 17u);
  auto cycles = [&](float wavelength) {
    // A whole number of cycles per loop keeps the relief periodic.
    float n = std::max(1.0f, std::round(length_ / wavelength));
    return 2.0f * pl::kPi * n / length_;
  };
  for (int i = 0; i < kRolls; ++i) {
    // Long rolls: the fall line steepens and eases a few degrees.
    rolls_[i] = {cycles(rng.Range(110.0f, 260.0f)), 0.0f, s.bumpiness * 3.0f * rng.Range(0.5f, 1.0f) / kRolls * 2.0f,
                 rng.Range(0.0f, 2.0f * pl::kPi)};
  }
  for (int i = 0; i < kBumps; ++i) {
    // Small bumps, skewed across the course so they are not ridges.
    bumps_[i] = {cycles(rng.Range(22.0f, 55.0f)), 2.0f * pl::kPi / rng.Range(18.0f, 60.0f) * (i % 2 ? 1.0f : -1.0f),
                 s.bumpiness * rng.Range(0.4f, 1.0f) / std::sqrt(static_cast<float>(kBumps)),
                 rng.Range(0.0f, 2.0f * pl::kPi)};
  }
}

CourseShape::Profile CourseShape::ProfileNamed(const std::string& name) {
  if (name == "gully") return Profile::Gully;
  if (name == "bowl") return Profile::Bowl;
  if (name == "ridge") return Profile::Ridge;
  if (name == "view") return Profile::View;
  return Profile::Valley;
}

float CourseShape::Wall(float u, float side) const {
  // Every profile leaves the bank at the bank's own slope, so the rideable
  // width and the first units beyond it ride alike on every course.
  float edgeSlope = 2.0f * banks_ / kBankRun;
  float h = banks_ + edgeSlope * u;
  switch (profile_) {
    case Profile::Valley:
      return h + 0.012f * u * u;  // easing towards 35 degrees
    case Profile::Gully:
      return h + 0.035f * u * u;  // steep, close walls
    case Profile::Bowl: {
      // The bank's slope eases off within a few units; then a long, gentle
      // rise out to a far rim.
      const float k = 8.0f;
      return banks_ + edgeSlope * k * (1.0f - std::exp(-u / k)) + 0.12f * u;
    }
    case Profile::Ridge:
      break;
    case Profile::View:
      if (side < 0) return h + 0.012f * u * u;
      break;
  }
  // A berm a few units wide, then the ground falls away to the valley floor.
  float crest = 7.0f;
  if (u <= crest) return h - edgeSlope * u * u / (2.0f * crest);
  float top = banks_ + edgeSlope * crest * 0.5f;
  float d = u - crest;
  return top - 0.01f * d * d - 0.3f * d;
}

float CourseShape::Banks(float x) const {
  float ax = std::abs(x);
  float rise = ax - (halfWidth_ - kBankRun);
  if (rise <= 0) return 0;
  if (ax <= halfWidth_) {
    float t = rise / kBankRun;
    return banks_ * t * t;
  }
  return Wall(ax - halfWidth_, x < 0 ? -1.0f : 1.0f);
}

float CourseShape::Relief(float x, float z) const {
  float h = 0;
  for (const Wave& w : rolls_) h += w.amp * std::sin(w.kz * z + w.phase);
  // The bumps fade out up the walls, where they would only look like noise.
  float fade = 1.0f - pl::Mathf::Clamp01((std::abs(x) - halfWidth_) / 10.0f) * 0.6f;
  for (const Wave& w : bumps_) h += fade * w.amp * std::sin(w.kz * z + w.kx * x + w.phase);
  return h;
}

float CourseShape::Height(float x, float z) const { return -z * tan_ + Relief(x, z) + Banks(x); }

pl::Vector3 CourseShape::Normal(float x, float z) const {
  const float e = 0.05f;
  float dx = (Height(x + e, z) - Height(x - e, z)) / (2 * e);
  float dz = (Height(x, z + e) - Height(x, z - e)) / (2 * e);
  return pl::Vector3{-dx, 1.0f, -dz}.normalized();
}

}  // namespace powderline
