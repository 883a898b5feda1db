#include "ui/HintUI.h"

#include "game/GameControl.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "ui/HintPages.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void HintUI::Configure(pl::ComponentData& d) {
  std::string type = "hint";
  d.Read("hintType", type);
  if (type == "hint")
    hintType = HintType::hint;
  else if (type == "instruction")
    hintType = HintType::instruction;
  else
    d.Fail("hintType", "expected \"hint\" or \"instruction\"");
}

void HintUI::Awake() {
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void HintUI::Start() {
  gameControl = ScreenRefs::FindGameControl();
  UpdateUI();
}

// Before the start step the controller is unknown and nothing happens.
void HintUI::OnEnable() { UpdateUI(); }

void HintUI::UpdateUI() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  const HintPages::Collection& pages = HintPages::Get(gc->hintCollection);
  // Each panel tests only its own index: a hint page does not depend on how
  // far the instructions were paged.
  const bool hint = hintType == HintType::hint;
  const int index = hint ? gc->hintID : gc->instructID;
  const auto& list = hint ? pages.hints : pages.instructs;
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  pl::Log::Write("gameControl.hintID: " + std::to_string(gc->hintID));
  if (pl::GameObject* old = hintTransform.get()) {
    old->SetActive(false);  // gone from the screen now, freed at the end of the frame
    pl::Destroy(old);
  }
  pl::GameObject* copy = pl::Scenes().Instantiate(list[static_cast<size_t>(index)], &transform());
  hintTransform = copy;
  if (copy) pl::Log::Write("HINT: " + copy->name);
}

}  // namespace powderline
