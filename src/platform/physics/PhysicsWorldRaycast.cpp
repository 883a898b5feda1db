// PhysicsWorld's ray casts. Rays see every collider on the mask's layers,
// trigger volumes included (the rider's ground check must see "Pickup" and
// "MoveTrigger"), and both faces of mesh triangles.
#include <algorithm>
#include <cmath>

#include "platform/physics/BulletObject.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace pl {
namespace {

struct RayHit {
  BulletObject* object = nullptr;
  int part = -1;
  float fraction = 1;
  btVector3 normal;
};

// Collects the closest accepted hit, or every accepted hit.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(int mask, std::vector<RayHit>* all) : layerMask(mask), hits(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & layerMask)) return false;
    auto* o = static_cast<BulletObject*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    return !o || !o->rayGrid();  // meshes are asked separately
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    auto* o = static_cast<BulletObject*>(r.m_collisionObject->getUserPointer());
    // Compound shapes report the child's index here; meshes their triangle.
    int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (!o || !o->RayAccepts(part, layerMask)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (hits) {
      hits->push_back({o, part, r.m_hitFraction, n});
      return m_closestHitFraction;  // keep looking along the whole ray
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = {o, part, r.m_hitFraction, n};
    return r.m_hitFraction;
  }

  int layerMask;
  std::vector<RayHit>* hits;
  RayHit best;
};

// The lone meshes' own ray indices, in each mesh's frame; `length` is the
// ray's full length (fractions are of it), `limit` the nearest hit so far.
template <class F>
void CastMeshes(const std::vector<BulletObject*>& meshes, Vector3 origin, Vector3 direction, float length, float limit,
                int layerMask, F&& found) {
  for (BulletObject* mesh : meshes) {
    BulletObject& o = *mesh;
    if (!o.RayAccepts(-1, layerMask)) continue;
    const btTransform& t = o.object()->getWorldTransform();
    Vector3 lo = FromBt(t.invXform(ToBt(origin)));
    Vector3 ld = FromBt(t.getBasis().transpose() * ToBt(direction));
    float dist;
    Vector3 n;
    if (o.rayGrid()->Raycast(lo, ld, limit, dist, n)) {
      RayHit h{&o, -1, dist / length, t.getBasis() * ToBt(n)};
      limit = found(h);
    }
  }
}

bool Prepare(Vector3& direction, float& maxDistance) {
  float len = direction.magnitude();
  if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
  direction = direction / len;
  if (!(maxDistance < PhysicsWorld::kMaxRayLength)) maxDistance = PhysicsWorld::kMaxRayLength;
  return true;
}

RaycastHit ToHit(const RayHit& h, Vector3 origin, Vector3 direction, float length) {
  RaycastHit out;
  out.distance = h.fraction * length;
  out.point = origin + direction * out.distance;
  out.normal = FromBt(h.normal).normalized();
  out.collider = h.object->ColliderAt(h.part);
  out.gameObject = out.collider ? &out.collider->gameObject() : &h.object->gameObject();
  // A body, or a trigger riding with one; statics have none.
  out.rigidbody = h.object->rigidbody;
  return out;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit) {
  if (!Prepare(direction, maxDistance)) return false;
  RayCallback cb(layerMask, nullptr);
  btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
  bullet_->world().rayTest(from, to, cb);
  float limit = cb.best.object ? cb.best.fraction * maxDistance : maxDistance;
  CastMeshes(meshes_, origin, direction, maxDistance, limit, layerMask, [&](const RayHit& h) {
    cb.best = h;
    return h.fraction * maxDistance;
  });
  if (!cb.best.object) return false;
  if (hit) *hit = ToHit(cb.best, origin, direction, maxDistance);
  return true;
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& out) {
  out.clear();
  if (!Prepare(direction, maxDistance)) return;
  std::vector<RayHit> hits;
  RayCallback cb(layerMask, &hits);
  bullet_->world().rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), cb);
  CastMeshes(meshes_, origin, direction, maxDistance, maxDistance, layerMask, [&](const RayHit& h) {
    hits.push_back(h);
    return maxDistance;
  });
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
  for (const RayHit& h : hits) {
    RaycastHit r = ToHit(h, origin, direction, maxDistance);
    // One hit per collider: its nearest.
    bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == r.collider; });
    if (!seen) out.push_back(r);
  }
}

}  // namespace pl
