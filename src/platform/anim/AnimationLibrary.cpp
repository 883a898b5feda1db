/*
 * Reads and parses a clip's text on the first request for its name and answers later requests from
 * the map, so everyone asking for that name shares one clip.
 */
#include "platform/anim/AnimationLibrary.h"

#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace pl {

std::shared_ptr<const AnimationClip> AnimationLibrary::Load(const std::string& name, const Resources& resources) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::string file = "animations/" + name + ".json";
  std::shared_ptr<const AnimationClip> clip;
  if (auto text = resources.ReadText(file)) {
    std::string error;
    clip = AnimationClip::Parse(name, *text, &error);
    if (!clip) Log::Write("Animation clip '" + name + "' not loaded: " + file + ": " + error);
  } else {
    Log::Write("Animation clip '" + name + "' not loaded: no file " + file);
  }
  // A null result is stored too: a later request finds it and neither reads the file nor logs
  // again.
  clips_[name] = clip;
  return clip;
}

}  // namespace pl
