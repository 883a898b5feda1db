#pragma once
// Drapes a shadow on the ground under a followed object and shows it only
// while that object is more than 0.1 above the ground: after all frame
// updates a ray from 2 above the followed object looks straight down (up to
// 200, every layer but the rider's 9); on a hit further than 2.1 the shadow
// sits 0.2 above the hit point, aligned to the slope and turned like the
// followed object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit.h"

namespace powderline {

class ShadowFollow : public pl::Component {
 public:
  pl::Ref<pl::GameObject> followObject;

  void CheckGround();

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 protected:
  pl::Transform* modelTransform() const { return model_ ? &model_->transform() : nullptr; }
  pl::Ref<pl::GameObject> model_;  // followObject, taken at creation
  pl::RaycastHit hit;
  int layerMask = ~(1 << 9);
};

}  // namespace powderline
