/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters store local
 * values, converting world input through the parent, then call MarkDirty, which flags the whole
 * subtree. Readers of the world position, rotation and matrix go through UpdateWorld, which
 * rebuilds a flagged node after its ancestors. A write to a local value must therefore be followed
 * by MarkDirty, or the cached world values stay stale.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace pl {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // Read before parent_ changes: these getters work through the current parent, so later they
  // would give the pose under the new one.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = Quaternion::Inverse(parent_->rotation()) * wr;
      Vector3 ps = parent_->lossyScale();
      // World scale 6 under a parent scaled 2 becomes local 3. An axis the parent has flattened to
      // 0 keeps the world value instead of dividing by zero.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  // Flagged before the owner is told, so code reached from OnParentChanged reads world values
  // under the new parent.
  MarkDirty();
  owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
  // For "A/B", A is looked up among the direct children, then B among the children of that A. The
  // first match is taken, and later namesakes are not tried if the rest of the path fails. An
  // empty path gives null, not this transform.
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->owner_.name == part) {
        next = c;
        break;
      }
    }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::setLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::setLocalRotation(Quaternion q) {
  localRotation_ = Quaternion::Normalize(q);
  MarkDirty();
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() {
  // Children are walked even when this one was dirty already: their
  // hasChanged may have been cleared since.
  hasChanged = true;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  // A clean node has clean ancestors, because MarkDirty flags downwards and the parent is
  // refreshed first below.
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = Quaternion::Normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

Vector3 Transform::position() const {
  UpdateWorld();
  return {world_.m[3][0], world_.m[3][1], world_.m[3][2]};
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotations, so it is approximate under a rotated parent
  // with unequal axes.
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

void Transform::setRotation(Quaternion q) {
  // With the parent turned 90 degrees and q at 120 about the same axis, the local rotation becomes
  // 30.
  localRotation_ = Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  // The delta is turned but not scaled, so the distance moved is in world units.
  if (relativeTo == Space::Self) delta = TransformDirection(delta);
  setPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion e = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self)
    setLocalRotation(localRotation_ * e);
  else
    setRotation(e * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) axis = TransformDirection(axis);
  setRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  Vector3 p = position();
  // A position of (3,0,0) turned 180 degrees about y around (1,0,0) has the offset (2,0,0), which
  // becomes (-2,0,0), and lands on (-1,0,0).
  SetPositionAndRotation(point + q * (p - point), q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(d, worldUp));
}

}  // namespace pl
