#pragma once
// Small helpers the screen components share: reading a sound setting by clip
// name, and the neighbours every screen looks up.
#include <memory>
#include <string>

#include "platform/core/SceneData.h"

namespace pl {
class AudioClip;
}

namespace powderline {

class GameControl;
class MenuControl;

namespace ScreenRefs {

// The clip named by `field` (null when the field is absent or empty).
std::shared_ptr<pl::AudioClip> ReadClip(pl::ComponentData& d, const char* field);
GameControl* FindGameControl();
MenuControl* FindMenuControl();
// The translation of a string id in the current language.
std::string Translate(const std::string& id);
// A translated pattern with one value in its {0}.
std::string Format(const std::string& id, const std::string& value);
// True while the input state says a game pad is the active device.
bool Gamepad();

}  // namespace ScreenRefs

}  // namespace powderline
