/*
 * Turns the JSON text of a clip into a read-only AnimationClip and samples its key lists at a
 * given time. Parse walks the document field by field and ReadKeys checks each key list; the first
 * fault throws a ParseError, which Parse turns into null plus a message, so a half-read clip never
 * gets out. The samplers, and the constructor when it derives a length, rely on the time order
 * ReadKeys enforces.
 */
#include "platform/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace pl {
namespace {

using nlohmann::json;

struct ParseError {
  std::string what;
};

[[noreturn]] void Fail(const std::string& what) { throw ParseError{what}; }

// Reads the rows of a key list: each [time, v0, v1, ...] with `width` values.
template <class Fn>
void ReadKeys(const json& keys, size_t width, const std::string& where, Fn&& add) {
  if (!keys.is_array()) Fail(where + ": not an array of keys");
  // Low enough that a first key at a negative time passes too. Only a step back is refused: two
  // keys at the same time are accepted and make a jump.
  float last = -1e30f;
  for (size_t i = 0; i < keys.size(); ++i) {
    const json& k = keys[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!k.is_array() || k.size() != width + 1) Fail(at + ": a key is [time, " + std::to_string(width) + " numbers]");
    // Room for the time and the widest key in use, a quaternion's four values; a width above 4
    // would write past the end.
    float v[5] = {};
    for (size_t j = 0; j <= width; ++j) {
      if (!k[j].is_number()) Fail(at + ": not a number");
      v[j] = k[j].get<float>();
    }
    if (v[0] < last) Fail(at + ": keys out of time order");
    last = v[0];
    add(v);
  }
}

}  // namespace

// The match is exact, case included, and `out` keeps its value when the name is unknown. "Default"
// is accepted too; AnimationState plays a clip with that mode as Once.
bool WrapModeFromName(const std::string& name, WrapMode& out) {
  static const struct {
    const char* name;
    WrapMode mode;
  } table[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},         {"Loop", WrapMode::Loop},
               {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
  for (auto& e : table)
    if (name == e.name) {
      out = e.mode;
      return true;
    }
  return false;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<Track> tracks)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode), tracks_(std::move(tracks)) {
  // A negative length means none was given (Parse starts from -1), so the latest last key decides:
  // rotation keys up to 0.4 and position keys up to 0.8 give 0.8, no keys give 0. An explicit 0 is
  // kept.
  if (length_ < 0) {
    length_ = 0;
    for (auto& t : tracks_) {
      if (!t.rotation.empty()) length_ = std::max(length_, t.rotation.back().time);
      if (!t.position.empty()) length_ = std::max(length_, t.position.back().time);
    }
  }
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
  Runtime* r = Runtime::TryCurrent();
  if (AnimationLibrary* lib = r ? r->Get<AnimationLibrary>() : nullptr) return lib->Load(name, r->resources());
  Log::Write("Animation clip '" + name + "' not loaded: no animation service");
  return nullptr;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const std::string& name, const std::string& text,
                                                          std::string* error) {
  try {
    json doc = json::parse(text);
    if (!doc.is_object()) Fail("not a JSON object");
    float length = -1;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;
    for (auto& [key, value] : doc.items()) {
      if (key == "length") {
        if (!value.is_number() || value.get<float>() < 0) Fail("length: not a number of seconds");
        length = value.get<float>();
      } else if (key == "wrapMode") {
        if (!value.is_string() || !WrapModeFromName(value.get<std::string>(), wrap))
          Fail("wrapMode: not Once, Loop, PingPong or ClampForever");
      } else if (key == "tracks") {
        if (!value.is_array()) Fail("tracks: not an array");
        for (size_t i = 0; i < value.size(); ++i) {
          const json& t = value[i];
          std::string at = "tracks[" + std::to_string(i) + "]";
          if (!t.is_object()) Fail(at + ": not an object");
          Track track;
          bool hasPath = false, hasRotation = false;
          for (auto& [field, v] : t.items()) {
            std::string where = at + "." + field;
            if (field == "path") {
              if (!v.is_string()) Fail(where + ": not a text");
              track.path = v.get<std::string>();
              hasPath = true;
            } else if (field == "rotation" || field == "quaternion") {
              // Both field names fill the same key list, so a second one would append its keys
              // behind the first's.
              if (hasRotation) Fail(where + ": rotation given twice");
              hasRotation = true;
              bool euler = field == "rotation";
              ReadKeys(v, euler ? 3 : 4, where, [&](const float* k) {
                // Euler keys become quaternions here, so sampling has one form to blend; given
                // quaternions are normalized because Slerp needs unit length.
                Quaternion q = euler ? Quaternion::Euler(k[1], k[2], k[3])
                                     : Quaternion::Normalize({k[1], k[2], k[3], k[4]});
                track.rotation.push_back({k[0], q});
              });
            } else if (field == "position") {
              ReadKeys(v, 3, where, [&](const float* k) { track.position.push_back({k[0], {k[1], k[2], k[3]}}); });
            } else {
              Fail(where + ": unknown field");
            }
          }
          if (!hasPath) Fail(at + ": no path");
          tracks.push_back(std::move(track));
        }
      } else {
        Fail(key + ": unknown field");
      }
    }
    return std::make_shared<const AnimationClip>(name, length, wrap, std::move(tracks));
  } catch (const ParseError& e) {
    if (error) *error = e.what;
  } catch (const json::exception& e) {
    if (error) *error = e.what();
  }
  return nullptr;
}

Quaternion AnimationClip::SampleRotation(const std::vector<RotationKey>& keys, float time) {
  if (keys.empty()) return Quaternion::identity();
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than `time`; the end checks above guarantee that it exists and has a
  // key before it. With keys at 0, 0.4 and 0.8 and time 0.5, `lo` is 0.4, `hi` is 0.8 and `f` is
  // 0.25. If two keys share 0.4, sampling at 0.4 gives the second one's value.
  auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const RotationKey& k) { return t < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float f = span > 0 ? (time - lo->time) / span : 1.0f;
  return Quaternion::Slerp(lo->value, hi->value, f);
}

Vector3 AnimationClip::SamplePosition(const std::vector<PositionKey>& keys, float time) {
  if (keys.empty()) return Vector3::zero();
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Brackets the time as SampleRotation does; `f` stays within 0..1, so the unclamped blend cannot
  // overshoot.
  auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const PositionKey& k) { return t < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float f = span > 0 ? (time - lo->time) / span : 1.0f;
  return Vector3::LerpUnclamped(lo->value, hi->value, f);
}

}  // namespace pl
