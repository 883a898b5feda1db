#pragma once
// The physics world of one runtime: a platform service on Bullet.
//
// Each physics step (the runtime calls PhysicsStep after every FixedUpdate):
//  1. Transforms that game code moved are read back into their bodies and
//     colliders (a teleport keeps the velocity); layer changes are applied.
//  2. Every dynamic body: velocity += pending forces' change + gravity * dt,
//     then velocity * 1 / (1 + drag * dt) (and the same for angular drag).
//  3. One Bullet step of exactly dt (0.02 s).
//  4. Body poses are written to their transforms; colliders that moved with
//     them follow.
//  5. Trigger-enter calls for overlaps that began, then collision-enter calls
//     for contacts that began, to the components of both objects.
// Components find it with Runtime::Current().Get<PhysicsWorld>() (or
// PhysicsWorld::Current()); they join it in OnEnable and leave in OnDisable.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Service.h"
#include "platform/physics/RaycastHit.h"

namespace pl {

class BulletWorld;
class BulletObject;
class Collider;
class Rigidbody;
class Transform;

class PhysicsWorld : public Service {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current runtime's physics world, or null when it has none.
  static PhysicsWorld* Current();

  // Membership, from the components' OnEnable / OnDisable.
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  // A collider's shape (reshape), or its trigger flag or material, changed.
  void ColliderChanged(Collider& c, bool reshape);
  // A body's mass, kinematic flag, freezes or centre of mass changed.
  void BodyChanged(Rigidbody& rb);
  // Moves a body at once (its transform too); the velocity stays.
  void Teleport(Rigidbody& rb, Vector3 position, Quaternion rotation);

  // Ray casts (see Physics.h). The length is clamped to kMaxRayLength.
  static constexpr float kMaxRayLength = 1.0e6f;
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit);
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, std::vector<RaycastHit>& out);

  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 g) { gravity_ = g; }

  void PhysicsStep(float dt) override;
  const char* reportName() const override { return "physics"; }
  void Report(ReportObject& r) override;

 private:
  struct Touch;
  struct Event;

  void Insert(BulletObject& o);
  void Reinsert(BulletObject& o);
  void PlaceCollider(Collider& c);
  void UnplaceCollider(Collider& c);
  void RebuildBody(Rigidbody& rb, bool reshape = false);
  void SyncIn();
  void Integrate(float dt);
  void SyncOut();
  void CollectTouches();
  void Deliver();
  void ForgetPairsOf(const Collider* c);
  void MarkClean(Transform& t);

  std::unique_ptr<BulletWorld> bullet_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> lone_;  // colliders with their own collision object
  std::vector<BulletObject*> meshes_;  // lone meshes: they answer rays themselves
  uint32_t layerMasks_[32];
  bool layersDirty_ = false;
  Vector3 gravity_{0, -9.81f, 0};
  std::vector<Touch> touches_, previous_;
  std::vector<Event> events_;
  std::vector<Transform*> clean_;
  bool stepping_ = false;
};

}  // namespace pl
