#include "ui/ScreenRefs.h"

#include "game/GameControl.h"
#include "game/TextFormat.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "ui/MenuControl.h"
#if __has_include("input/oInput.h")
#include "input/oInput.h"
#define POWDERLINE_SCREENS_HAVE_OINPUT 1
#endif

namespace Orvane::ScreenRefs {

std::shared_ptr<pl::AudioClip> ReadClip(pl::ComponentData& d, const char* field) {
  if (!d.Has(field)) return nullptr;
  std::string name;
  d.Read(field, name);
  return name.empty() ? nullptr : pl::AudioClip::Load(name);
}

GameControl* FindGameControl() { return pl::FindObjectOfType<GameControl>(); }
MenuControl* FindMenuControl() { return pl::FindObjectOfType<MenuControl>(); }

std::string Translate(const std::string& id) { return TextFormat::Translate(id); }

std::string Format(const std::string& id, const std::string& value) {
  return TextFormat::Format(TextFormat::Translate(id), {value});
}

bool Gamepad() {
#ifdef POWDERLINE_SCREENS_HAVE_OINPUT
  return oInput::gamepad;
#else
  return false;
#endif
}

}  // namespace Orvane::ScreenRefs
