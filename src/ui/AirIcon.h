#pragma once
// Shared by the grab and rotation icons of the ride display: an image whose
// picture follows one of the rider's input ids (0..3 the four directions,
// 10 none: the idle picture, 4 while airborne, 5 otherwise) and whose alpha
// rises at 2 per second to the alpha it has in the scene while the rider is
// airborne, and falls at the same rate to 0.1 otherwise.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/HudRider.h"

namespace pl {
class Image;
}

namespace powderline {

class GameControl;

class AirIcon : public pl::Component {
 public:
  std::vector<std::string> sprites;  // texture names; at least six

  float alpha() const { return guiAlpha; }
  int idlePicture() const { return baseID; }

  void Configure(pl::ComponentData& data) override;
  void OnEnable() override;
  void Start() override;

 protected:
  // Alpha and idle picture from the rider's air state (steps 1 and 2).
  void FollowAir();
  // The rider's id this icon shows.
  virtual int InputID() const = 0;
  // Writes alpha and picture (steps 3 and 4).
  void Draw();

  pl::Ref<pl::Image> gui;
  float guiAlpha = 0;
  float targetAlpha = 0.5f;
  int baseID = 4;
  pl::Ref<GameControl> gameControl;
  HudRider myBoarder;
};

}  // namespace powderline
