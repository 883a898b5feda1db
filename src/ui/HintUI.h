#pragma once
// The hint panel and the instructions panel: shows one page copied from the
// controller's hint collection, the mission's hint page (`hintID`) or the
// current instruction page (`instructID`). Each refresh replaces the page.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class GameControl;

class HintUI : public pl::Component {
 public:
  enum class HintType { hint = 0, instruction = 1 };
  HintType hintType = HintType::hint;

  pl::GameObject* page() const { return hintTransform.get(); }
  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::GameObject> hintTransform;  // the page shown
};

}  // namespace powderline
