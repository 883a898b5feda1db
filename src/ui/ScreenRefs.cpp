/*
 * Thin forwarding layer between the screen components and the game, menu, text and input code, so
 * those components include one small header instead of each of theirs.
 */
#include "ui/ScreenRefs.h"

#include "game/GameControl.h"
#include "game/TextFormat.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "ui/MenuControl.h"
#include "input/InputState.h"

namespace powderline::ScreenRefs {

std::shared_ptr<pl::AudioClip> ReadClip(pl::ComponentData& d, const char* field) {
  return pl::AudioClip::Read(d, field);
}

GameControl* FindGameControl() { return GameControl::Find(); }
MenuControl* FindMenuControl() { return pl::FindObjectOfType<MenuControl>(); }

std::string Translate(const std::string& id) { return TextFormat::Translate(id); }

// The pattern is translated first, then filled: a pattern "Saved {0}" with value "a.png" gives
// "Saved a.png".
std::string Format(const std::string& id, const std::string& value) {
  return TextFormat::Format(TextFormat::Translate(id), {value});
}

bool Gamepad() {
  return InputState::gamepad;
}

}  // namespace powderline::ScreenRefs
