/*
 * Keeps a body's settings and passes changes on to the physics world it has joined. Setters store
 * the value first and then call BodyChanged, so the world reads the new one. Pose and velocity
 * come from the Bullet object while there is one, otherwise from the transform and the stored
 * fields. Forces only add up in pendingDeltaV_ until a physics step.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/physics/BulletObject.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace pl {

Rigidbody::Rigidbody() = default;

// The world lists its bodies by plain pointer, so this one has to leave before its memory goes.
Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

// Mass and both drags go through their setters, so values from scene data get the same lower
// limits as values set in code.
void Rigidbody::Configure(ComponentData& d) {
  float m = mass_;
  d.Read("mass", m);
  setMass(m);
  float f = drag_;
  d.Read("drag", f);
  setDrag(f);
  f = angularDrag_;
  d.Read("angularDrag", f);
  setAngularDrag(f);
  d.Read("useGravity", useGravity_);
  d.Read("isKinematic", isKinematic_);
  bool all = false;
  d.Read("freezeRotation", all);
  // Done before the single axes are read, so an axis key can override it: freezeRotation true with
  // freezeRotationY false leaves X and Z frozen.
  if (all) freeze_[0] = freeze_[1] = freeze_[2] = true;
  d.Read("freezeRotationX", freeze_[0]);
  d.Read("freezeRotationY", freeze_[1]);
  d.Read("freezeRotationZ", freeze_[2]);
  d.Read("centerOfMass", centerOfMass_);
  d.Read("velocity", velocity_);
  d.Read("angularVelocity", angularVelocity_);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::setMass(float m) {
  // AddForce divides by the mass, so zero or a negative number becomes 1e-7.
  mass_ = std::max(m, 1e-7f);
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::setIsKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  // Forces gathered while dynamic are dropped, so none are left over from before the switch.
  if (on) pendingDeltaV_ = {};
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::setFreezeRotation(bool on) {
  freeze_[0] = freeze_[1] = freeze_[2] = on;
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::setFreezeRotationAxis(int axis, bool on) {
  if (axis < 0 || axis > 2) return;
  freeze_[axis] = on;
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::setCenterOfMass(Vector3 c) {
  centerOfMass_ = c;
  if (world_) world_->BodyChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass_); }

Vector3 Rigidbody::velocity() const { return bullet_ ? FromBt(bullet_->body()->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vector3 v) {
  // The field is set in either case, so the velocity is kept even with no Bullet object yet.
  velocity_ = v;
  if (bullet_) bullet_->body()->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
  return bullet_ ? FromBt(bullet_->body()->getAngularVelocity()) : angularVelocity_;
}

Vector3 Rigidbody::position() const { return bullet_ ? bullet_->position() : transform().position(); }

Quaternion Rigidbody::rotation() const { return bullet_ ? bullet_->rotation() : transform().rotation(); }

void Rigidbody::setPosition(Vector3 p) {
  // Teleport takes a whole pose, so the current rotation is passed along unchanged.
  if (world_)
    world_->Teleport(*this, p, rotation());
  else
    transform().setPosition(p);
}

void Rigidbody::setRotation(Quaternion q) {
  if (world_)
    world_->Teleport(*this, position(), q);
  else
    transform().setRotation(q);
}

// Turns each force into a velocity change at once, using the mass at the time of the call; a later
// setMass does not alter what is pending. Example: Force 100 on mass 2 adds 100 * 0.02 / 2 = 1,
// while Impulse 100 adds 50.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  const float dt = static_cast<float>(Clock::kFixedStep);
  switch (mode) {
    case ForceMode::Force: pendingDeltaV_ += force * (dt / mass_); break;
    case ForceMode::Acceleration: pendingDeltaV_ += force * dt; break;
    case ForceMode::Impulse: pendingDeltaV_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingDeltaV_ += force; break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

}  // namespace pl
