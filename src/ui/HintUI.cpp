#include "ui/HintUI.h"

#include "game/GameControl.h"
#include "localisation/Translator.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/HintPages.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {

// A page read right to left: its parts change sides and its texts start at
// the right edge of their boxes.
void Mirror(pl::GameObject& page) {
  for (pl::Transform* child : page.transform().children()) {
    auto* r = child->gameObject().GetComponent<pl::RectTransform>();
    if (!r) continue;
    const pl::Vector2 min = r->anchorMin(), max = r->anchorMax(), pivot = r->pivot(), at = r->anchoredPosition();
    r->setAnchorMin({1 - max.x, min.y});
    r->setAnchorMax({1 - min.x, max.y});
    r->setPivot({1 - pivot.x, pivot.y});
    r->setAnchoredPosition({-at.x, at.y});
  }
  using A = pl::TextAnchor;
  for (pl::Text* text : page.GetComponentsInChildren<pl::Text>(true)) {
    switch (text->alignment) {
      case A::UpperLeft: text->alignment = A::UpperRight; break;
      case A::MiddleLeft: text->alignment = A::MiddleRight; break;
      case A::LowerLeft: text->alignment = A::LowerRight; break;
      case A::UpperRight: text->alignment = A::UpperLeft; break;
      case A::MiddleRight: text->alignment = A::MiddleLeft; break;
      case A::LowerRight: text->alignment = A::LowerLeft; break;
      default: break;
    }
  }
}

}  // namespace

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
  if (copy && Translator::RightToLeft()) Mirror(*copy);
  if (copy) pl::Log::Write("HINT: " + copy->name);
}

}  // namespace powderline
