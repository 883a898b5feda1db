#pragma once
// A keyframed clip: local rotations and positions of the bones of a model,
// addressed by their path below the object that carries the Animation.
//
// File format, resources/animations/NAME.json (the clip's name is NAME):
//
//   {
//     "length": 0.8,            seconds; optional, default: the last key's time
//     "wrapMode": "Loop",       optional: "Once" (default), "Loop", "PingPong",
//                               "ClampForever"; a state may override it
//     "tracks": [
//       { "path": "Hips/Spine",             child path, "/" between names;
//                                           "" is the animated object itself
//         "rotation": [[0, 10, 0, 0], [0.4, 30, 0, -5]],
//                                           [time, x, y, z]: local Euler degrees
//                                           (z, then x, then y, as Transform)
//         "quaternion": [[0, 0, 0, 0, 1]],  or [time, x, y, z, w] (one of the two)
//         "position": [[0, 0, 1.1, 0]]      [time, x, y, z]: local position
//       }
//     ]
//   }
//
// Keys are in ascending time. Between two keys positions move linearly and
// rotations turn along the shorter arc (so keys more than 180 degrees apart
// need a key between them); before the first key and after the last the end
// key holds. A track may have rotation keys, position keys or both; bones a
// clip has no track for are left to the other clips (or as they are).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

enum class WrapMode {
  Default,       // a state: use the clip's own mode
  Once,          // plays to the end, then stops and rewinds
  Loop,          // starts again at the end
  PingPong,      // forwards, backwards, forwards...
  ClampForever,  // plays to the end and holds the last pose, still playing
};

bool WrapModeFromName(const std::string& name, WrapMode& out);

class AnimationClip {
 public:
  struct RotationKey {
    float time;
    Quaternion value;
  };
  struct PositionKey {
    float time;
    Vector3 value;
  };
  struct Track {
    std::string path;
    std::vector<RotationKey> rotation;
    std::vector<PositionKey> position;
  };

  AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<Track> tracks);

  // From resources/animations/NAME.json; null and one log line (file and
  // place of the fault) when missing or malformed. Cached per run.
  static std::shared_ptr<const AnimationClip> Load(const std::string& name);
  // From the text of such a file; null with `error` set when malformed.
  static std::shared_ptr<const AnimationClip> Parse(const std::string& name, const std::string& json,
                                                    std::string* error);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  const std::vector<Track>& tracks() const { return tracks_; }

  // The pose of one track at `time` seconds into the clip (already wrapped).
  static Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time);
  static Vector3 SamplePosition(const std::vector<PositionKey>& keys, float time);

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<Track> tracks_;
};

}  // namespace pl
