/*
 * Ties one Bullet collision object to its game object, either as a rigid body around a compound of
 * solid colliders or as a plain object borrowing one collider's shape. The body constructor fills
 * the compound before it applies the settings, because inertia is computed from the compound's
 * children. SetPose adds an offset to the game object's pose (scaled centre of mass for a body,
 * scaled collider centre for a lone collider) and position() takes the same offset off again. The
 * user pointer leads from Bullet's object back to this one.
 */
#include "platform/physics/BulletObject.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace pl {
namespace {
// Walks up to the root, so an object counts as removed once any ancestor has a destroy request,
// even if it has none itself.
bool Removed(const GameObject& g) {
  for (const Transform* t = &g.transform(); t; t = t->parent())
    if (t->gameObject().destroyRequested()) return true;
  return false;
}
}  // namespace

BulletObject::BulletObject(Rigidbody& rb, std::vector<Collider*> solids)
    : rigidbody(&rb), children(std::move(solids)), gameObject_(&rb.gameObject()) {
  // Set before RebuildCompound, which scales the centre of mass by it.
  scale = gameObject_->transform().lossyScale();
  compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
  // Mass 1 and unit inertia only fill the constructor; ApplyBodySettings replaces both below.
  // There is no motion state, so poses go in and out through the world transform.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound_.get(), btVector3(1, 1, 1));
  info.m_linearDamping = 0;   // drag is applied by the world, 1 / (1 + drag dt)
  info.m_angularDamping = 0;
  auto body = std::make_unique<btRigidBody>(info);
  body_ = body.get();
  object_ = std::move(body);
  object_->setUserPointer(this);
  // Bodies the game pushes every step must never fall asleep.
  object_->setActivationState(DISABLE_DEACTIVATION);
  RebuildCompound();
  ApplyBodySettings();
}

BulletObject::BulletObject(Collider& c, Rigidbody* follows)
    : rigidbody(follows), collider(&c), gameObject_(&c.gameObject()) {
  scale = gameObject_->transform().lossyScale();
  object_ = std::make_unique<btCollisionObject>();
  object_->setUserPointer(this);
  object_->setCollisionShape(c.bulletShape_->shape());
  shapeOffset_ = c.bulletShape_->offset();
  rayGrid_ = c.bulletShape_->rayGrid();
  int flags = object_->getCollisionFlags();
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Bullet calls the contact-added hook only for objects with this flag, and the mesh edge
  // correction runs in that hook.
  if (c.bulletShape_->isMesh()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (follows) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object_->setActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  object_->setCollisionFlags(flags);
  object_->setFriction(c.friction());
  object_->setRestitution(c.bounciness());
}

// Members are destroyed in reverse order of declaration, so the Bullet object goes before the
// compound it points to.
BulletObject::~BulletObject() = default;

Collider* BulletObject::ColliderAt(int part) const {
  if (collider) return collider;
  // With a single child, an index out of range can still only mean that child; with several it
  // would be a guess, so the answer is null.
  if (part < 0 || part >= static_cast<int>(children.size())) return children.size() == 1 ? children[0] : nullptr;
  return children[static_cast<size_t>(part)];
}

bool BulletObject::RayAccepts(int part, int layerMask) const {
  // The range check comes first because shifting by a negative or too large count is undefined.
  // Layer 3 tests bit value 8: a mask of 12 accepts it, a mask of 4 does not.
  if (layer < 0 || layer > 31 || !(layerMask & static_cast<int>(1u << layer))) return false;
  Collider* c = ColliderAt(part);
  if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) return false;
  return !Removed(*gameObject_);
}

// With keepInterpolation the old interpolation transform stays behind, and Bullet derives a
// kinematic body's velocity from its distance to the new pose.
void BulletObject::SetPose(Vector3 position, Quaternion rotation, bool keepInterpolation) {
  btTransform t;
  t.setRotation(ToBt(rotation));
  // The offset turns with the object. With offset (0,1,0), position (5,0,0) and a quarter turn
  // about z, the origin is (4,0,0); position() subtracts (-1,0,0) and returns (5,0,0).
  Vector3 origin = position + rotation * (collider ? shapeOffset_ : comOffset_);
  t.setOrigin(ToBt(origin));
  object_->setWorldTransform(t);
  if (!keepInterpolation) {
    // A teleport: the interpolation transform goes along, so continuous
    // collision does not sweep the jump and nothing bounces.
    object_->setInterpolationWorldTransform(t);
    if (body_) {
      body_->setInterpolationLinearVelocity(body_->getLinearVelocity());
      body_->setInterpolationAngularVelocity(body_->getAngularVelocity());
    }
  }
}

Vector3 BulletObject::position() const {
  const btTransform& t = object_->getWorldTransform();
  Quaternion r = FromBt(t.getRotation());
  return FromBt(t.getOrigin()) - r * (collider ? shapeOffset_ : comOffset_);
}

Quaternion BulletObject::rotation() const { return FromBt(object_->getWorldTransform().getRotation()); }

void BulletObject::RebuildCompound() {
  if (!compound_) return;
  while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  // Must be current before the children are placed, as each is shifted by it: a collider centre at
  // y 2 with the centre of mass at y 0.5 sits at y 1.5 in the compound.
  comOffset_ = Vector3::Scale(rigidbody->centerOfMass(), scale);
  float friction = 0, bounce = 0;
  for (Collider* c : children) {
    btTransform local;
    local.setIdentity();
    local.setOrigin(ToBt(c->bulletShape_->offset() - comOffset_));
    compound_->addChildShape(local, c->bulletShape_->shape());
    friction += c->friction();
    bounce += c->bounciness();
  }
  if (!children.empty()) {
    // Bullet keeps one material per body: the average of its colliders'.
    float n = static_cast<float>(children.size());
    object_->setFriction(friction / n);
    object_->setRestitution(bounce / n);
  } else {
    object_->setFriction(0.6f);
    object_->setRestitution(0);
  }
  // Adding a child only grows the compound's box and removal by index does not shrink it, so it is
  // computed afresh.
  compound_->recalculateLocalAabb();
}

void BulletObject::ApplyBodySettings() {
  Rigidbody& rb = *rigidbody;
  int flags = object_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // Without children the inertia stays zero, which Bullet turns into zero inverse inertia:
    // torque then does not spin the body.
    if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(rb.mass(), inertia);
    body_->setMassProps(rb.mass(), inertia);
  }
  // Written after setMassProps, which marks a body of zero mass static; this leaves a kinematic
  // body kinematic only.
  object_->setCollisionFlags(flags);
  body_->setAngularFactor(btVector3(rb.freeze_[0] ? 0.0f : 1.0f, rb.freeze_[1] ? 0.0f : 1.0f, rb.freeze_[2] ? 0.0f : 1.0f));
  body_->setGravity(btVector3(0, 0, 0));  // gravity is part of the world's velocity step
  body_->updateInertiaTensor();
  // Continuous collision for fast bodies: a step longer than the body's
  // smallest half size is swept with a sphere a little smaller than that.
  float minHalf = 0;
  // Zero means no size found yet. Half sizes 0.5 and 0.2 give a threshold of 0.2 and a sphere
  // radius of 0.16.
  for (Collider* c : children) {
    float h = c->bulletShape_->minHalfExtent();
    minHalf = minHalf == 0 ? h : std::min(minHalf, h);
  }
  if (minHalf > 0) {
    body_->setCcdMotionThreshold(minHalf);
    body_->setCcdSweptSphereRadius(minHalf * 0.8f);
  } else {
    // A zero threshold switches continuous collision off.
    body_->setCcdMotionThreshold(0);
  }
}

}  // namespace pl
