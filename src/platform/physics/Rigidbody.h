#pragma once
// A moving body. The physics moves it (gravity, collisions, friction) once
// per physics step of 0.02 s and writes its pose to the transform after the
// step; a transform that game code moved is read back into the body before
// the next step as a teleport that keeps the velocity.
//
// Forces accumulate between steps and act in the next step:
//   Force          dv = F / mass * dt
//   Acceleration   dv = a * dt
//   Impulse        dv = J / mass
//   VelocityChange dv = v
// Drag then scales the velocity by 1 / (1 + drag * dt) every step.
// Units: world units, seconds, kilograms; angles in degrees, angular speeds
// in radians per second.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class PhysicsWorld;
class BulletObject;
class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on) { useGravity_ = on; }
  // A kinematic body is moved only by its transform (or MovePosition); it
  // pushes dynamic bodies and is not pushed.
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);

  // Rotation freezes, about the world axes.
  bool freezeRotation() const { return freeze_[0] && freeze_[1] && freeze_[2]; }
  void setFreezeRotation(bool on);
  bool freezeRotationAxis(int axis) const { return freeze_[axis]; }
  void setFreezeRotationAxis(int axis, bool on);

  // Centre of mass in the object's own frame.
  Vector3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(Vector3 c);
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const;

  // The body's pose (the object's origin). Setting them teleports the body
  // and its transform at once; the velocity stays.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  void MovePosition(Vector3 p) { setPosition(p); }
  void MoveRotation(Quaternion q) { setRotation(q); }

  // In world axes, or in the body's own axes as it is turned now.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

  // In a physics world now.
  bool registered() const { return registered_; }

  void Configure(ComponentData& d) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class BulletObject;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freeze_[3] = {false, false, false};
  Vector3 centerOfMass_;
  // Velocities while the body is not in a world (and the values it starts with).
  Vector3 velocity_;
  Vector3 angularVelocity_;
  // Velocity change waiting for the next step, world axes.
  Vector3 pendingDeltaV_;
  // Velocity before the last step (impact speeds of collision calls).
  Vector3 velocityBeforeStep_;
  bool registered_ = false;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<BulletObject> bullet_;
};

}  // namespace pl
