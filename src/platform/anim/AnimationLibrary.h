#pragma once
// The run's animation clips, read from resources/animations/NAME.json once
// each; a clip that is missing or malformed is logged once and stays null.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Service.h"

namespace pl {

class AnimationClip;
class Resources;

class AnimationLibrary final : public Service {
 public:
  std::shared_ptr<const AnimationClip> Load(const std::string& name, const Resources& resources);

 private:
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace pl
