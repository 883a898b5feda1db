#pragma once
// The medal ladder told to the player: the briefing's and pause screen's
// three thresholds, and how far a run was from the next medal.
#include <string>

#include "game/MedalLadder.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

// "GOLD 10000 · SILVER 5000 · BRONZE 2000 POINTS", in the current language.
std::string DescribeMedals(const MedalLadder& ladder);
// "1200 points short of Bronze", in the current language ("" at gold).
std::string MedalShortOf(const MedalLadder& ladder, int value);

// A label that shows the current mission's medal scores whenever it is shown
// or the menus refresh.
class MedalScores : public pl::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh();
};

}  // namespace powderline
