#pragma once
// A sphere of `radius` around `center` (object frame; scaled by the largest
// axis of the object's scale).
#include "platform/physics/Collider.h"

namespace pl {

class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  float radius() const { return radius_; }
  void setRadius(float r);

  ColliderShape shape() const override;
  void Configure(ComponentData& d) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace pl
