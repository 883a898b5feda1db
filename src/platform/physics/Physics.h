#pragma once
// Scene queries and settings of the current runtime's physics world, as game
// code calls them. Rays see trigger volumes too.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace pl {

class Physics {
 public:
  static constexpr int defaultRaycastLayers = -1;  // every layer

  // Closest hit along the ray within maxDistance (Mathf::Infinity allowed).
  // `direction` need not be normalised; a zero direction hits nothing.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = defaultRaycastLayers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit);
  }
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = defaultRaycastLayers);
  // Every collider along the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = defaultRaycastLayers);

  // Layer collision matrix: every pair of layers collides unless set otherwise.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace pl
