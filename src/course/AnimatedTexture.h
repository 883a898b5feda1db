#pragma once
// A flip-book: plays the frames of a grid in one texture (uvAnimationTileX
// frames a row, uvAnimationTileY rows) at framesPerSecond of game time, left
// to right and rows from the top down, looping for ever. Frame 0 shows at the
// first frame. With alwaysFaceCamera the object's heading also follows the
// main camera (its tilt is kept).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {
class Renderer;
}

namespace powderline {

class AnimatedTexture : public pl::Component {
 public:
  bool alwaysFaceCamera = false;
  int uvAnimationTileX = 4;
  int uvAnimationTileY = 3;
  float framesPerSecond = 24;

  void Configure(pl::ComponentData& d) override;
  void Start() override;
  void Update() override;

  int frameIndex() const { return myIndex; }
  pl::Vector2 frameOffset() const { return offset; }
  pl::Vector2 frameSize() const { return mySize; }

 private:
  pl::Vector3 origEulerAngles;
  int myIndex = 0;
  int uIndex = 0;
  int vIndex = 0;  // row, counted from the top
  pl::Vector2 offset;
  pl::Vector2 mySize;
  pl::Ref<pl::Renderer> myRenderer;
  float timeOffset = 0;  // game time at the first frame
};

}  // namespace powderline
