#pragma once
// Hides one object while the current menu is one of `hideMenus` and shows it
// in every other menu. Until the first menu change after its creation the
// object keeps the state the scene gave it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class MenuControl;

class UIMenuHide : public pl::Component {
 public:
  pl::Ref<pl::GameObject> objectToHide;
  std::vector<std::string> hideMenus;

  void OnMenuChanged(const std::string& menu);

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  pl::Ref<MenuControl> menuControl;
  int subscription_ = 0;
};

}  // namespace powderline
