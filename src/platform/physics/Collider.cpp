/*
 * Ties a collider component to the physics world and computes its world-space box. Enabling
 * registers it with the current world, if there is one; disabling, destroying and the destructor
 * each take it out again while world_ is set. Setters store the new value first and then notify
 * that world, with a flag telling whether the geometry changed. bounds() works from shape() and
 * the transform alone, so it needs no registration.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/MeshData.h"
#include "platform/core/SceneData.h"
#include "platform/physics/BulletObject.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace pl {
namespace {
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::Configure(ComponentData& d) {
  d.Read("isTrigger", isTrigger_);
  d.Read("friction", friction_);
  d.Read("bounciness", bounciness_);
  // Clamped after reading, so scene data cannot bring in negative friction; friction has no upper
  // limit, while bounciness stays within 0..1.
  friction_ = std::max(0.0f, friction_);
  bounciness_ = Mathf::Clamp01(bounciness_);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  if (world_) world_->ColliderChanged(*this, false);
}

void Collider::setFriction(float f) {
  friction_ = std::max(0.0f, f);
  if (world_) world_->ColliderChanged(*this, false);
}

void Collider::ShapeChanged() {
  // Outside a world nobody needs telling: dropping the cached shape is enough to keep outdated
  // dimensions from being reused.
  if (world_)
    world_->ColliderChanged(*this, true);
  else
    bulletShape_.reset();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

Bounds Collider::bounds() const {
  const Transform& t = transform();
  ColliderShape s = shape();
  Vector3 scale = Abs(t.lossyScale());
  Quaternion r = t.rotation();
  // Each world axis' reach is the sum of the rotated half sizes' reaches.
  Vector3 ax = r * Vector3::right(), ay = r * Vector3::up(), az = r * Vector3::forward();
  auto rotatedExtents = [&](Vector3 half) {
    return Vector3{std::abs(ax.x) * half.x + std::abs(ay.x) * half.y + std::abs(az.x) * half.z,
                   std::abs(ax.y) * half.x + std::abs(ay.y) * half.y + std::abs(az.y) * half.z,
                   std::abs(ax.z) * half.x + std::abs(ay.z) * half.y + std::abs(az.z) * half.z};
  };
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return {t.TransformPoint(s.center), rotatedExtents(Vector3::Scale(Abs(s.size), scale) * 0.5f)};
    case ColliderShape::Kind::Sphere: {
      // The largest scale axis sets the radius, so the shape stays a sphere and rotation can be
      // ignored.
      float rad = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
      return {t.TransformPoint(s.center), {rad, rad, rad}};
    }
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      // The larger scale across the axis widens the radius. With radius 0.5, height 2, direction 1
      // and scale (1, 3, 2), rad is 1 and halfSegment is 3 - 1 = 2, so an unrotated capsule
      // reaches 3 up and down.
      float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      float rad = std::abs(s.radius) * across;
      // A capsule shorter than its two caps gets a zero segment and is bounded as a sphere.
      float halfSegment = std::max(0.0f, std::abs(s.height) * scale[axis] * 0.5f - rad);
      Vector3 dir = axis == 0 ? ax : (axis == 1 ? ay : az);
      return {t.TransformPoint(s.center), Abs(dir) * halfSegment + Vector3{rad, rad, rad}};
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.mesh || s.mesh->vertices.empty()) return {t.position(), {}};
      Bounds local = s.mesh->bounds();
      Vector3 half = Vector3::Scale(local.extents, scale);
      return {t.TransformPoint(local.center), rotatedExtents(half)};
    }
  }
  return {t.position(), {}};
}

}  // namespace pl
