#pragma once
// Tips a piece of scenery over about its base: 90 degrees per second of game
// time about the world x axis through the point it stood on at creation,
// until its pitch reading reaches 90 (lying flat, nose down). An object
// whose pitch reading starts at 270 or more (tilted back) stays as it is.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace powderline {

class RotateToGround : public pl::Component {
 public:
  void Awake() override;
  void Update() override;

  pl::Vector3 pivot() const { return pivotPoint; }

 private:
  pl::Vector3 pivotPoint;  // world position at creation
};

}  // namespace powderline
