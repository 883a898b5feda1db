#pragma once
// The item chooser of the bonus screens: browses outfits, boards or grabs one
// at a time, shows name, dots, price or unlock condition and the use/buy
// button, and dresses the menu rider with the item shown.
//
// Browsing: a horizontal drag (smoothed speed over 10 pixels per frame steps
// once, then again every few frames while it keeps moving), or a shoulder
// button on release (R1 next, L1 previous). Steps wrap round both ends.
// The use/buy button is disabled whenever the shown item cannot be bought,
// which is what keeps a purchase affordable (the shop does not check).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Button;
class RectTransform;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;

class ChooseUI : public pl::Component {
 public:
  enum class MenuType { outfit = 0, board = 1, grab = 2 };

  // ---- fields, in declared order ----
  MenuType menuType = MenuType::outfit;
  pl::Ref<pl::Text> pointsText;
  pl::Ref<pl::Text> costText;
  pl::Ref<pl::Text> nameText;
  pl::Ref<pl::Text> dotsText;
  pl::Ref<pl::Text> buttonText;
  pl::Ref<pl::Button> useButton;
  pl::Ref<pl::GameObject> matte;
  pl::Ref<pl::GameObject> padlock;
  pl::Ref<pl::GameObject> upsell;

  // ---- operations ----
  void Choose();
  void GoBack();
  void IncrementID(int whichWay);
  void UpdateID();

  int shownID() const { return selectedID; }
  bool affordable() const { return canAfford; }
  float dragSpeed() const { return deltaX; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Initialise();
  void ShowOverlays(bool on);
  void Caption(const std::string& id, bool enabled);

  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::RectTransform> rectTransform;
  int selectedID = 0;
  int maxID = 0;
  bool lastR1 = false;
  bool lastL1 = false;
  bool canAfford = false;
  // Pointer x of the previous frame; -2000 = no drag. Starts as "no drag", so
  // a pointer already down in the first frame is not taken for a jump from x 0.
  float lastX = -2000;
  float deltaX = 0;  // smoothed drag speed, pixels per frame
};

}  // namespace powderline
