#include "game/GetData.h"

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"

namespace powderline {

void GetData::Configure(pl::ComponentData& d) { d.Read("id", id); }

void GetData::Awake() {
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

// Before Start the controller has not been looked up: nothing to show yet.
void GetData::OnEnable() { UpdateUI(); }

void GetData::Start() {
  gameControl = GameControl::Find();
  text = GetComponent<pl::Text>();
  UpdateUI();
}

void GetData::UpdateUI() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  if (pl::Text* label = text.get()) label->setText(gc->GetData(id));
}

}  // namespace powderline
