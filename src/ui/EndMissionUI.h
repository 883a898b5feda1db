#pragma once
// The end-of-mission panel: the medal picture with its sound (pitch 0.9 gold,
// 0.8 silver, 0.7 bronze), a row of stars filled for the medal won, the tip
// for a better medal (silver and bronze), how far the first medal was when
// the mission is passed without one, and the badges for a new best score and
// an unlocked next mission.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class AudioClip;
class Image;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;

class EndMissionUI : public pl::Component {
 public:
  std::vector<std::string> stars;  // medal pictures: gold, silver, bronze
  std::shared_ptr<pl::AudioClip> soundMedal;
  pl::Ref<pl::Image> starImage;
  pl::Ref<pl::Image> endHighest;
  pl::Ref<pl::Image> endUnlocked;
  pl::Ref<pl::Text> endTip;
  pl::Ref<pl::Image> starRow;                // optional
  std::vector<std::string> starRowSprites;  // by medal code: none, gold, silver, bronze

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateUI();
  pl::Ref<GameControl> gameControl;
};

}  // namespace powderline
