/*
 * Turns the object's pose and the camera's settings into matrices, conversions between screen and
 * world, and a visibility test. Nothing is cached: each call works from the current transform,
 * fields and screen size. worldToCameraMatrix is the base for the GPU view matrix, the screen
 * depth and the culling in Sees, and pixelRect fixes the viewport for both screen conversions.
 * Enabling adds the camera to the render system's list, which main() searches.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/render/RenderSystem.h"

namespace pl {

Camera* Camera::main() {
  auto* rs = RenderSystem::Get();
  if (!rs) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : rs->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().tag == "MainCamera") return c;
    // Only a fallback; the search goes on because a tagged camera may come later in the list.
    if (!first) first = c;
  }
  return first;
}

// Without a runtime the screen counts as 1280 x 720, so a rect of {0.5, 0, 0.5, 1} gives {640, 0,
// 640, 720}.
Rect Camera::pixelRect() const {
  const Runtime* rt = Runtime::TryCurrent();
  const float w = rt ? static_cast<float>(rt->screenWidth()) : 1280.0f;
  const float h = rt ? static_cast<float>(rt->screenHeight()) : 720.0f;
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The object's scale is left out so that camera space stays in world units, which the depths and
  // distances in Sees rely on.
  return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::glViewMatrix() const { return Matrix4x4::Scale({1, 1, -1}) * worldToCameraMatrix(); }

// Expects the flipped z of glViewMatrix, where points ahead are negative. Row 3 then makes clip w
// the distance ahead: a point on the near plane gets z = -n and w = n, so depth -1, and one on the
// far plane gets +1.
Matrix4x4 Camera::projectionMatrix() const {
  const float f = 1.0f / std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const float n = nearClipPlane, fa = farClipPlane;
  Matrix4x4 p;
  p.at(0, 0) = f / aspect();
  p.at(1, 1) = f;
  p.at(2, 2) = (fa + n) / (n - fa);
  p.at(2, 3) = 2.0f * fa * n / (n - fa);
  p.at(3, 2) = -1.0f;
  p.at(3, 3) = 0.0f;
  return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector4 clip = (projectionMatrix() * glViewMatrix()) * Vector4{world.x, world.y, world.z, 1};
  const Rect r = pixelRect();
  // Avoids dividing by zero for points level with the eye. Behind the camera w is negative and x
  // and y come out mirrored, so callers must check that the returned z is positive.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const float depthAhead = worldToCameraMatrix().MultiplyPoint3x4(world).z;
  return {r.x + (clip.x / w * 0.5f + 0.5f) * r.width, r.y + (clip.y / w * 0.5f + 0.5f) * r.height, depthAhead};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Rect r = pixelRect();
  const float nx = (screen.x - r.x) / r.width * 2 - 1, ny = (screen.y - r.y) / r.height * 2 - 1;
  // Half the view's height at distance 1, so the viewport's centre gives the forward axis and its
  // top edge at 60 degrees gives y = 0.577. screen.z is not used.
  const float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const Vector3 local{nx * t * aspect(), ny * t, 1};
  return {transform().position(), (transform().rotation() * local).normalized()};
}

bool Camera::Sees(int layer, const Bounds& b) const {
  if (layer < 0 || layer > 31 || !(cullingMask & (1u << layer))) return false;
  const Vector3 eye = transform().position();
  const float limit = layerCullDistances[static_cast<size_t>(layer)] > 0 ? layerCullDistances[static_cast<size_t>(layer)]
                                                                       : farClipPlane;
  // Distance from the eye to the nearest point of the box.
  const Vector3 nearest = Vector3::Max(b.min(), Vector3::Min(eye, b.max()));
  // With the eye inside the box the nearest point is the eye itself, so the distance is 0 and the
  // box passes.
  if ((nearest - eye).sqrMagnitude() > limit * limit) return false;
  // Bounding sphere against the view pyramid, in camera space (+z ahead).
  const Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(b.center);
  const float radius = b.extents.magnitude();
  if (c.z + radius < nearClipPlane || c.z - radius > farClipPlane) return false;
  const float tv = std::tan(fieldOfView * 0.5f * kDeg2Rad), th = tv * aspect();
  const float sv = std::sqrt(1 + tv * tv), sh = std::sqrt(1 + th * th);
  // Signed distance of the centre outside the side plane; abs covers both sides at once. At 90
  // degrees vertically, a centre at y 12, z 10 lies 2 / 1.414 = 1.41 outside, so radius 2 is kept
  // and radius 1 is culled.
  if ((std::abs(c.x) - c.z * th) / sh > radius) return false;
  if ((std::abs(c.y) - c.z * tv) / sv > radius) return false;
  return true;
}

void Camera::Configure(ComponentData& d) {
  d.Read("fieldOfView", fieldOfView);
  d.Read("nearClipPlane", nearClipPlane);
  d.Read("farClipPlane", farClipPlane);
  std::string clear = "sky";
  d.Read("clearFlags", clear);
  if (clear == "sky") clearFlags = CameraClearFlags::Sky;
  else if (clear == "color") clearFlags = CameraClearFlags::SolidColor;
  else if (clear == "depth") clearFlags = CameraClearFlags::Depth;
  else if (clear == "nothing") clearFlags = CameraClearFlags::Nothing;
  else d.Fail("clearFlags", "expected \"sky\", \"color\", \"depth\" or \"nothing\"");
  d.Read("backgroundColor", backgroundColor);
  if (d.Has("cullingMask")) {
    // -1 for everything, or the list of layers seen.
    int all = 0;
    std::vector<int> layers;
    // A single number is tried first, and a SceneError from that read means trying a list. Numbers
    // other than -1 are taken as the bits themselves, so 5 means layers 0 and 2, while the list
    // [0, 3] builds mask 9.
    try {
      d.Read("cullingMask", all);
      cullingMask = all == -1 ? 0xFFFFFFFFu : static_cast<uint32_t>(all);
    } catch (const SceneError&) {
      d.Read("cullingMask", layers);
      cullingMask = 0;
      for (int l : layers) {
        if (l < 0 || l > 31) d.Fail("cullingMask", "layers are 0..31");
        cullingMask |= 1u << l;
      }
    }
  }
  d.Read("depth", depth);
  d.Read("rect", rect);
  std::vector<float> distances;
  d.Read("layerCullDistances", distances);
  // An empty list leaves the distances as they are; otherwise one value per layer is needed, since
  // the loop reads 32.
  if (!distances.empty()) {
    if (distances.size() != 32) d.Fail("layerCullDistances", "expected 32 values");
    for (size_t i = 0; i < 32; ++i) layerCullDistances[i] = distances[i];
  }
}

void Camera::OnEnable() {
  if (auto* rs = RenderSystem::Get()) rs->Add(this);
}

void Camera::OnDisable() {
  if (auto* rs = RenderSystem::Get()) rs->Remove(this);
}

}  // namespace pl
