#pragma once
// The grab slot screen ("Grabs"): the four grab buttons with the grab in each.
// Browsing, a slot button shows its grab on the menu rider; while a grab
// chosen in the grab chooser waits for a slot (the controller's
// `grabAssignName`), the next slot pressed receives it.
//
// Slots and face buttons: 0 left (rightPadLeft), 1 top (rightPadUp),
// 2 bottom (rightPadDown), 3 right (rightPadRight). With a pad, a face button
// picks its slot on release, but not in the first 2 seconds (real time) after
// the screen is shown, so the press that opened it does not count.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
class TweenAnimation;
}  // namespace pl

namespace powderline {

class GameControl;

class GrabUI : public pl::Component {
 public:
  // ---- fields, in declared order ----
  std::vector<pl::Ref<pl::Text>> buttons;  // slot captions, in slot order
  std::string activeGrabName;               // not used
  pl::Ref<pl::TweenAnimation> change;       // prompt while browsing
  pl::Ref<pl::TweenAnimation> assign;       // prompt while a grab waits

  // ---- operations ----
  void DoGrab(int tempID);
  void GrabAssign();
  void GrabAssignCancel();
  void GoBack();
  void UpdateUI();

  const std::string& grabViewed() const { return lastGrabViewed; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  pl::Ref<GameControl> gameControl;
  std::string lastGrabViewed;
  bool lastUp = false, lastRight = false, lastDown = false, lastLeft = false;
  float delayTimer = 0;  // real time until which pad presses are ignored
};

}  // namespace powderline
