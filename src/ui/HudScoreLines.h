#pragma once
// The combined line of the ride display, three lines in capitals:
//   best score
//   this run's score
//   the target: the whole word with the collected letters lit and the rest
//   dimmed, "free" on a ride without targets, the score still to reach, pickups "3/10", or
//   "pass" once the target is reached (with the medal sound, once a scene).
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class AudioClip;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;
class MissionControl;

class HudScoreLines : public pl::Component {
 public:
  std::shared_ptr<pl::AudioClip> medalClip;
  pl::Ref<pl::Text> scoreText;
  pl::Ref<pl::Text> captionText;  // optional: "BEST", "SCORE" and what the target counts, line by line

  bool targetSoundPlayed() const { return missionComplete; }

  void Configure(pl::ComponentData& data) override;
  void Start() override;
  void Update() override;

 private:
  pl::Ref<GameControl> gameControl;
  bool missionComplete = false;
  pl::Ref<MissionControl> missionControl;
  std::string captionTarget_ = "?", captionLanguage_;  // what the captions were last built for
};

}  // namespace powderline
