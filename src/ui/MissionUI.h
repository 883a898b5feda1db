#pragma once
// One button of the mission grid: the mission number (1-based) and the star
// picture of its medal (starSprites indexed by medal: 0 none, 1 gold,
// 2 silver, 3 bronze). A locked mission shows the empty picture and its
// button is disabled; pressing an unlocked one starts the mission.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Button;
class Image;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;
class MenuControl;

class MissionUI : public pl::Component {
 public:
  // ---- fields, in declared order ----
  pl::Ref<pl::Button> button;
  pl::Ref<pl::Text> missionNumber;
  pl::Ref<pl::Image> starDisplay;
  std::vector<std::string> starSprites;  // texture names
  pl::Ref<pl::Image> padlock;  // shown on a locked tile only

  void SetID(int whichID);
  void UpdateUI();
  void PressIt();
  int missionID() const { return id; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;

 private:
  int id = -1;
  int stars = 0;  // not used
  pl::Ref<MenuControl> menuControl;
  pl::Ref<GameControl> gameControl;
};

}  // namespace powderline
