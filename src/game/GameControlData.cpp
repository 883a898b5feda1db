// Display keys: ready-made texts and flags the menu labels show.
#include "game/GameControl.h"
#include "game/TextFormat.h"
#include "persistence/SettingsKeys.h"
#include "platform/core/Runtime.h"

namespace powderline {

// Builds a label's text from the controller's current fields on each call, so a label must ask
// again after a change. An unknown key gives an empty text, or false for a flag.
std::string GameControl::GetData(const std::string& whichData) const {
  if (whichData == "version")
    return version + " - IA " + std::to_string(pl::Runtime::Current().settings().GetInt(SettingsKeys::nftLevel, 1));
  if (whichData == "music")
    return TextFormat::Format(Translate("music_"), {Translate(musicOff ? "off" : "on")});
  if (whichData == "soundfx")
    return TextFormat::Format(Translate("sound_fx_"), {Translate(soundfxOff ? "off" : "on")});
  // The ceiling is three stars per mission, as a gold medal counts 4 - 1 = 3: 20 missions show
  // "/60". Both totals are read as stored, not summed here.
  if (whichData == "scoreSummary")
    return TextFormat::ToUpper(Translate("score") + ": " + std::to_string(totalScore) + "       " + Translate("stars") +
                               ": " + std::to_string(totalStars) + "/" + std::to_string(3 * missions.size()));
  if (whichData == "missionBrief") return TextFormat::ToUpper(missionBrief);
  if (whichData == "endMessage") return endMessage;
  return "";
}

bool GameControl::GetActive(const std::string& whichData) const { return whichData == "steer_only" && steerOnly; }

}  // namespace powderline
