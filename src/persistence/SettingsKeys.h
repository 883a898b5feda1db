#pragma once
// Every key the game keeps in the persistent settings store, in one place.
// Slot documents live under their slot name; everything else is a single key.
//
//   key                         kind    default  meaning
//   "/snowprefs" N ".txt"       string  ""       the slot document of slot N
//   "/snowprefs" N ".txt.bak"   string  ""       the last slot document that could not be read whole
//   soundfxOff, musicOff        string  "0"      "1" = off; anything but "0" counts as off
//   accelOff                    string  "0"      tilt steering off (read, never written)
//   elapsedtime                 int     0        total play time, whole seconds
//   launches                    int     0        title-scene mission starts so far
//   lastDayPlayed               string  ""       local date of the last daily award, MM/dd/yyyy
//   gameSlot                    int     (none)   the save slot chosen last, 0..99
//   SCENE "Score"               int     0        best score of a free-ride scene
//   nft_level                   int     1        number shown after the version label
//   "review" VERSION            int     0        the rating request was made under this version
//   oTranslate_language         string  ""       language chosen last
//   oTranslate_systemLanguage   string  ""       device language when that choice was made
#include <string>

namespace powderline {

class SettingsKeys {
 public:
  static constexpr const char* soundfxOff = "soundfxOff";
  static constexpr const char* musicOff = "musicOff";
  static constexpr const char* accelOff = "accelOff";
  static constexpr const char* elapsedtime = "elapsedtime";
  static constexpr const char* launches = "launches";
  static constexpr const char* lastDayPlayed = "lastDayPlayed";
  static constexpr const char* gameSlot = "gameSlot";
  static constexpr int kMaxSlot = 99;
  static constexpr const char* nftLevel = "nft_level";
  static constexpr const char* language = "oTranslate_language";
  static constexpr const char* systemLanguage = "oTranslate_systemLanguage";

  // "/snowprefs" + slot + ".txt", the slot number in decimal without leading zeros.
  static std::string Slot(int slot);
  // Where a slot document that could not be read whole is kept before the
  // slot is next written.
  static std::string SlotBackup(int slot);
  // The best score of a free-ride scene: the scene name followed by "Score".
  static std::string FreeRideScore(const std::string& sceneName);
  static std::string Review(const std::string& version);
};

}  // namespace powderline
