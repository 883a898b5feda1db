/*
 * Builds the settings keys that contain a variable part; slot 3 gives "/snowprefs3.txt", and its
 * backup key appends ".bak" to that.
 */
#include "persistence/SettingsKeys.h"

namespace powderline {

std::string SettingsKeys::Slot(int slot) { return "/snowprefs" + std::to_string(slot) + ".txt"; }

std::string SettingsKeys::SlotBackup(int slot) { return Slot(slot) + ".bak"; }

std::string SettingsKeys::FreeRideScore(const std::string& sceneName) { return sceneName + "Score"; }

std::string SettingsKeys::Review(const std::string& version) { return "review" + version; }

}  // namespace powderline
