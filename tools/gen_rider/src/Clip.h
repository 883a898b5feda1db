#pragma once
// A clip as keyed poses, written in the game's clip format.
#include <string>
#include <vector>

#include "Pose.h"

namespace genrider {

struct Key {
  float time;
  Pose pose;
};

struct Clip {
  std::string name;
  std::string wrapMode = "Loop";
  std::vector<Key> keys;
  bool grab = false;  // hands reach for the board: tuck until they do
};

// The clip's JSON text; reports hands that stayed more than 2 cm off the board.
std::string ClipJson(const Clip& clip, std::string* warnings);

std::vector<Clip> StateClips();
std::vector<Clip> GrabClips(const std::vector<std::string>& grabNames);
std::vector<Clip> IntroClips(const std::vector<std::string>& introNames);

}  // namespace genrider
