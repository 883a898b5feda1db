#pragma once
// The camera of the title scene, where the menu rider ("MenuRider") stands
// in front of the menus. After every frame it picks a look-at point from the
// current menu name, turns to a new point over one second of real time,
// sways with the device's tilt about where it started, and turns the rider
// model (to heading 208 in most menus, spinning at 50 degrees a second while
// grabs are browsed). It also starts the title music unless music is off.
//
// Look-at points, tested in this order:
//   1  "Boards" or "Outfits"
//   2  contains "Instruct", or "Credits"
//   3  contains "Grab"                        (rider spins)
//   4  any other menu, screen 768 or more pixels high
//   0  any other menu on a smaller screen     (rider snapped to heading 208)
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace powderline {

class GameControl;

class MenuCamera : public pl::Component {
 public:
  std::vector<pl::Ref<pl::GameObject>> targets;  // five look-at points, by index
  int targetID = 0;

  static constexpr float kRiderHeading = 208;  // degrees about the vertical axis
  static constexpr float kGrabSpin = 50;       // degrees per second of game time
  static constexpr int kTallScreen = 768;      // pixels

  // The look-at point for a menu name on a screen `screenHeight` pixels high.
  static int ChooseTarget(const std::string& menu, int screenHeight);

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  float lastChangeTime() const { return changeTime; }

 private:
  pl::Ref<pl::GameObject> myPlayer;
  pl::Vector3 myOrigin;  // the camera's position at creation
  pl::Ref<GameControl> gameControl;
  int changeCount = 100;  // not read
  int lastTargetID = 0;
  float targetAngle = kRiderHeading;
  float changeTime = 0;  // real time of the last change of targetID
};

}  // namespace powderline
