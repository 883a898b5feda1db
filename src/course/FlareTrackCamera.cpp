/*
 * Measures the offset once in Start and reapplies it in every Update, so turning the camera in
 * place does not move the object.
 */
#include "course/FlareTrackCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace powderline {

void FlareTrackCamera::Start() {
  pl::Camera* cam = pl::Camera::main();
  // There is no later retry: the reference stays empty and Update does nothing.
  if (!cam) return;
  targetTransform = &cam->gameObject();
  offset = transform().position() - cam->transform().position();
}

void FlareTrackCamera::Update() {
  if (pl::GameObject* cam = targetTransform.get()) transform().setPosition(cam->transform().position() + offset);
}

}  // namespace powderline
