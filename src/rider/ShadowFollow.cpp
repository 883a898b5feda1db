/*
 * Casts one ray per LateUpdate and, from its result, either places and shows the shadow or hides
 * it. No ray is cast until Awake or Start has found the followed object.
 */
#include "rider/ShadowFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace powderline {

void ShadowFollow::Configure(pl::ComponentData& d) { d.ReadRef("followObject", followObject); }

void ShadowFollow::Awake() {
  if (followObject) model_ = followObject;
  layerMask = ~(1 << 9);
}

// A followed object named by reference is resolved once the whole scene is
// built, which may be after this object's creation.
void ShadowFollow::Start() {
  if (!model_ && followObject) model_ = followObject;
}

void ShadowFollow::LateUpdate() {
  if (model_) CheckGround();
}

void ShadowFollow::CheckGround() {
  pl::Transform* model = modelTransform();
  if (!model) return;
  pl::Renderer* r = GetComponent<pl::Renderer>();
  // The ray starts 2 above the object, so 2.1 means a clearance of 0.1: at 1.5 above the ground
  // the distance is 3.5 and the shadow shows.
  if (pl::Physics::Raycast(model->position() + pl::Vector3{0, 2, 0}, pl::Vector3::down(), 200.0f, layerMask, hit) &&
      hit.distance > 2.1f) {
    if (r) r->setEnabled(true);
    pl::Transform& t = transform();
    t.setPosition(hit.point + hit.normal * 0.2f);
    t.setUp(hit.normal);
    // Keeps the x and z angles that setUp produced and replaces only the heading.
    pl::Vector3 e = t.eulerAngles();
    t.setEulerAngles({e.x, model->eulerAngles().y, e.z});
  } else if (r) {
    r->setEnabled(false);
  }
}

}  // namespace powderline
