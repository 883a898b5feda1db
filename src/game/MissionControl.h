#pragma once
// A course scene's mission definition: targets, briefing, bonus and medal
// thresholds, handed to the game controller before the scene's first frame.
// A clock of 0 makes the scene a free ride (no clock, no end judgement).
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class MissionControl : public pl::Component {
 public:
  std::string startMenu;  // not read
  std::string hint;       // not read
  std::string bonusType;  // "board", "dude" (an outfit) or "grab"
  int bonusID = 0;        // item id or grab id of the bonus
  float clock = 0;        // mission time, seconds; 0 = free ride
  int score = 0;          // score target; 0 = none
  int pickups = 0;        // pickup target; 0 = none (the word length in a letters mission)
  std::string pickupName;  // string id of the pickup kind; "letters" makes a letters mission
  std::string pickupAction = "Collect";
  std::string missionWord = "carve";
  int goldScore = 10000;
  int silverScore = 5000;
  int bronzeScore = 2000;
  // Pickup missions: medals for the pickups collected (0 = judged by score).
  int goldPickups = 0, silverPickups = 0, bronzePickups = 0;
  // Letters missions: medals for the whole seconds left on the clock when the
  // word is complete (0 = judged by score).
  int goldTime = 0, silverTime = 0, bronzeTime = 0;

  void Configure(pl::ComponentData& data) override;
  void Start() override;

  // The base id of the briefing sentence for a pickup verb and kind: the verb
  // in lower case, "_", the kind ("Collect", "coins" -> "collect_coins").
  static std::string PickupSentenceId(const std::string& action, const std::string& kind);
};

}  // namespace powderline
