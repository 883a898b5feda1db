#pragma once
// A box: `center` in the object's frame, `size` its full edge lengths.
#include "platform/physics/Collider.h"

namespace pl {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);
  Vector3 size() const { return size_; }
  void setSize(Vector3 s);

  ColliderShape shape() const override;
  void Configure(ComponentData& d) override;

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

}  // namespace pl
