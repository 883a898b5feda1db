#pragma once
// A capsule around `center`: `height` end to end (caps included), `radius`,
// its axis along x, y or z of the object (`direction` 0, 1 or 2).
#include "platform/physics/Collider.h"

namespace pl {

class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  int direction() const { return direction_; }

  ColliderShape shape() const override;
  void Configure(ComponentData& d) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace pl
