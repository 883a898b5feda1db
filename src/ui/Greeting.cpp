/*
 * Writes one of two translated greetings into the text on its own object, choosing again on
 * enable, on start and on each "UpdateUI" message.
 */
#include "ui/Greeting.h"

#include "game/GameControl.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

bool Greeting::NewPlayer() {
  GameControl* gc = ScreenRefs::FindGameControl();
  // With no controller to ask, the player counts as new.
  return !gc || (gc->totalScore == 0 && gc->totalStars == 0);
}

void Greeting::Configure(pl::ComponentData& d) {
  d.Read("newId", newId);
  d.Read("backId", backId);
}

void Greeting::Awake() {
  OnMessage("UpdateUI", [this](const pl::Message&) { Refresh(); });
}

void Greeting::OnEnable() { Refresh(); }

void Greeting::Start() { Refresh(); }

void Greeting::Refresh() {
  if (pl::Text* t = GetComponent<pl::Text>()) t->setText(ScreenRefs::Translate(NewPlayer() ? newId : backId));
}

}  // namespace powderline
