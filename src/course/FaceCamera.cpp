/*
 * Turns a transform's heading towards the main camera.
 */
#include "course/FaceCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace powderline {

void FaceCamera::TurnHeading(pl::Transform& t, pl::Vector3& saved) {
  pl::Camera* cam = pl::Camera::main();
  if (!cam) return;
  // Read before LookAt, which may change all three angles; without a camera, saved is left
  // untouched.
  saved = t.eulerAngles();
  t.LookAt(cam->transform().position());
  t.setEulerAngles({saved.x, t.eulerAngles().y, saved.z});
}

}  // namespace powderline
