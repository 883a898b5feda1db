// Before the course's first frame (after the controller's scene-loaded
// handler): letters, briefing, bonus hint, bonus, clock, then StartMission,
// then the targets.
#include "game/MissionControl.h"

#include "game/GameControl.h"
#include "game/MedalLadder.h"
#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"

namespace powderline {

void MissionControl::Configure(pl::ComponentData& d) {
  d.Read("startMenu", startMenu);
  d.Read("hint", hint);
  d.Read("bonusType", bonusType);
  d.Read("bonusID", bonusID);
  d.Read("clock", clock);
  d.Read("score", score);
  d.Read("pickups", pickups);
  d.Read("pickupName", pickupName);
  d.Read("pickupAction", pickupAction);
  d.Read("missionWord", missionWord);
  d.Read("goldScore", goldScore);
  d.Read("silverScore", silverScore);
  d.Read("bronzeScore", bronzeScore);
  d.Read("goldPickups", goldPickups);
  d.Read("silverPickups", silverPickups);
  d.Read("bronzePickups", bronzePickups);
  d.Read("goldTime", goldTime);
  d.Read("silverTime", silverTime);
  d.Read("bronzeTime", bronzeTime);
}

std::string MissionControl::PickupSentenceId(const std::string& action, const std::string& kind) {
  std::string id = action;
  for (char& c : id)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return id + "_" + kind;
}

void MissionControl::Start() {
  GameControl* gc = GameControl::Find();
  if (!gc) {
    // A course opened on its own: go through the start-up scene.
    pl::Scenes().LoadScene(0);
    pl::Destroy(this);
    return;
  }
  auto T = [](const std::string& id) { return TextFormat::Translate(id); };

  if (pickupName == "letters") {
    gc->showLetters = true;
    gc->missionWord = missionWord;
    pickups = static_cast<int>(TextFormat::CharacterCount(missionWord));
  } else {
    gc->showLetters = false;
  }

  std::string brief = T("mission") + " " + std::to_string(gc->activeMission + 1) + "\n\n";
  if (score > 0) brief += TextFormat::Format(T("score_over"), {std::to_string(score)});
  if (pickups > 0) {
    // A whole sentence per language and pickup kind ("collect_snowflakes_few"),
    // so the name agrees with the count; a verb without sentences of its own
    // is put together from its words.
    std::string line = TextFormat::CountSentence(PickupSentenceId(pickupAction, pickupName), pickups);
    brief += line.empty() ? T(pickupAction) + " " + std::to_string(pickups) + " " + T(pickupName) : line;
  }
  // Pickup and letters missions say what their medals count.
  const MedalLadder ladder = MedalLadder::Of(*this);
  if (ladder.unit != MedalLadder::Unit::Points)
    brief += "\n" + TextFormat::Format(T(ladder.unit == MedalLadder::Unit::Pickups ? "medals_by_pickups" : "medals_by_time"),
                                       {std::to_string(ladder.bronze), std::to_string(ladder.silver), std::to_string(ladder.gold)});
  if (clock == 0) brief = T("free_ride_brief");
  gc->missionBrief = brief;

  if (gc->steerOnly && bonusType == "grab") bonusType = gc->activeMission % 2 != 0 ? "dude" : "board";

  const auto& names = bonusType == "grab" ? gc->grabNames : gc->outfitNames;
  std::string bonusName = bonusID >= 0 && static_cast<size_t>(bonusID) < names.size() ? names[bonusID] : "";
  gc->hintMessage = T("hint") + "\n" + T(bonusName) + "\n" + T(bonusType);

  gc->bonusStartMultiplier = 1;
  gc->bonusGrab.clear();
  if (bonusType == "board" && gc->activeBoard == bonusID) gc->bonusStartMultiplier = 2;
  if (bonusType == "dude" && gc->activeOutfit == bonusID) gc->bonusStartMultiplier = 2;
  if (bonusType == "grab") gc->bonusGrab = bonusName;
  // The all-gold reward board or outfit doubles every jump.
  if (gc->activeBoard == 12 || gc->activeOutfit == 12) gc->bonusStartMultiplier = 2;

  gc->clock = clock != 0;
  gc->gameClock = gc->clock ? clock : 0;
  gc->StartMission();
  gc->targetPickups = pickups;
  gc->targetScore = score;
}

}  // namespace powderline
