#include "platform/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <utility>

#include "platform/physics/BulletObject.h"

namespace pl {
namespace {

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Bullet's edge correction expects the triangle on side B of the contact.
// When the mesh is side A, the point is mirrored, corrected and mirrored back.
void MirrorPoint(btManifoldPoint& cp) {
  std::swap(cp.m_localPointA, cp.m_localPointB);
  std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
  cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
}

bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                  const btCollisionObjectWrapper* b, int partB, int indexB) {
  if (b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    btAdjustInternalEdgeContacts(cp, b, a, partB, indexB);
  } else if (a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    MirrorPoint(cp);
    btAdjustInternalEdgeContacts(cp, a, b, partA, indexA);
    MirrorPoint(cp);
  }
  return true;
}

}  // namespace

bool BulletWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  auto* oa = static_cast<BulletObject*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  auto* ob = static_cast<BulletObject*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  if (!oa || !ob) return true;
  // Two static things never meet; parts of one body never meet each other.
  if (!oa->rigidbody && !ob->rigidbody) return false;
  return oa->rigidbody != ob->rigidbody;
}

BulletWorld::BulletWorld() {
  // Bullet's material and contact hooks are process-wide; every world of
  // ours wants the same ones.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gContactAddedCallback = &ContactAdded;

  // A ride touches a few dozen contacts at once, not Bullet's default of
  // 4096 pooled ones (3 MiB written at start); past the pools Bullet
  // allocates contacts one by one.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(btVector3(0, 0, 0));  // applied by PhysicsWorld with the forces
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects keep their boxes; moved ones are refreshed one by one.
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_splitImpulse = true;  // penetration recovery adds no speed
}

BulletWorld::~BulletWorld() {
  // Objects still in the world belong to components that outlive us only
  // during teardown; take them out so Bullet frees nothing of theirs.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
    btCollisionObject* o = world_->getCollisionObjectArray()[i];
    if (auto* rb = btRigidBody::upcast(o))
      world_->removeRigidBody(rb);
    else
      world_->removeCollisionObject(o);
    if (auto* owner = static_cast<BulletObject*>(o->getUserPointer())) owner->inWorld = false;
  }
}

void BulletWorld::Add(BulletObject& o, int group, int mask) {
  if (o.body())
    world_->addRigidBody(o.body(), group, mask);
  else
    world_->addCollisionObject(o.object(), group, mask);
  if (!o.rigidbody) {
    // Statics sleep: no per-step box refresh, and they wake nothing.
    o.object()->forceActivationState(ISLAND_SLEEPING);
  }
  world_->updateSingleAabb(o.object());
  o.inWorld = true;
}

void BulletWorld::Remove(BulletObject& o) {
  if (!o.inWorld) return;
  if (o.body())
    world_->removeRigidBody(o.body());
  else
    world_->removeCollisionObject(o.object());
  o.inWorld = false;
}

void BulletWorld::ForgetContacts(BulletObject& o) {
  if (!o.inWorld || !o.object()->getBroadphaseHandle()) return;
  world_->getPairCache()->cleanProxyFromPairs(o.object()->getBroadphaseHandle(), dispatcher_.get());
}

void BulletWorld::Moved(BulletObject& o) {
  if (o.inWorld) world_->updateSingleAabb(o.object());
}

void BulletWorld::Step(float dt) {
  // maxSubSteps 0: one step of exactly dt, no interpolation.
  world_->stepSimulation(dt, 0, dt);
}

}  // namespace pl
