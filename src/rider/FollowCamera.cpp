/*
 * Places the camera afresh from its target in each LateUpdate, with no smoothing or memory of
 * earlier frames, using the target's heading flattened to the horizontal.
 */
#include "rider/FollowCamera.h"

#include "platform/core/SceneData.h"

namespace powderline {

void FollowCamera::Configure(pl::ComponentData& d) {
  d.ReadRef("target", target);
  d.Read("distance", distance);
  d.Read("height", height);
  d.Read("lookAhead", lookAhead);
  d.Read("side", side);
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  pl::Transform& t = target->transform();
  pl::Vector3 f = t.forward();
  f.y = 0;
  // A target facing almost straight up or down has no level heading, so world forward stands in.
  f = f.magnitude() > 1e-3f ? f.normalized() : pl::Vector3::forward();
  pl::Vector3 right = pl::Vector3::Cross(pl::Vector3::up(), f);
  pl::Vector3 at = t.position();
  transform().setPosition(at - f * distance + right * side + pl::Vector3{0, height, 0});
  transform().LookAt(at + f * lookAhead);
}

}  // namespace powderline
