#pragma once
// A camera on a game object: looks along the object's forward (+z) axis.
// Cameras draw in increasing `depth`; each draws the renderers whose layer is
// in its culling mask and that lie within the layer's cull distance.
//
// Scene data: {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3,
//   "farClipPlane": 1000, "clearFlags": "sky"|"color"|"depth"|"nothing",
//   "backgroundColor": [r,g,b], "cullingMask": [layers...] or -1, "depth": 0,
//   "rect": [x, y, w, h], "layerCullDistances": [32 values]}
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

enum class CameraClearFlags { Sky, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n = layer n
  // World units per layer beyond which its objects are not drawn; 0 = the far plane.
  std::array<float, 32> layerCullDistances{};
  float depth = 0.0f;
  Rect rect{0, 0, 1, 1};  // viewport, fractions of the screen, origin bottom-left

  // The camera tagged "MainCamera", else the first enabled camera; or null.
  static Camera* main();

  float aspect() const;
  // Viewport in screen pixels (origin bottom-left).
  Rect pixelRect() const;
  // World to camera space, left-handed (+z ahead).
  Matrix4x4 worldToCameraMatrix() const;
  // The view matrix the GPU uses: worldToCameraMatrix with z turned round,
  // the one place where our left-handed world meets OpenGL's clip space.
  Matrix4x4 glViewMatrix() const;
  // OpenGL perspective projection (clip z in -1..1).
  Matrix4x4 projectionMatrix() const;
  // Screen pixels (origin bottom-left) and depth in world units ahead.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // A ray from the camera through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(Vector3 screen) const;
  // Would this camera draw something on `layer` with these world bounds?
  bool Sees(int layer, const Bounds& worldBounds) const;

  void Configure(ComponentData& data) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pl
