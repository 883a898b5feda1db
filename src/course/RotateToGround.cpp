#include "course/RotateToGround.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace powderline {

void RotateToGround::Awake() { pivotPoint = transform().position(); }

void RotateToGround::Update() {
  float pitch = transform().eulerAngles().x;
  if (pitch >= 90.0f) return;
  // The last step is cut short at 90: a reading past 90 would fold back
  // below it (the pitch reading never exceeds 90) and the object would
  // roll on for ever instead of coming to rest.
  float step = std::min(90.0f * pl::Time::deltaTime(), 90.0f - pitch);
  if (step > 0.0f) transform().RotateAround(pivotPoint, pl::Vector3::right(), step);
}

}  // namespace powderline
