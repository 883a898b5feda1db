/*
 * Mirrors bodies and colliders into Bullet and reports new contacts to components. A registered
 * collider is either a child of a body's compound shape or a standalone object listed in `lone_`;
 * `PlaceCollider` and `UnplaceCollider` switch between the two. Each step copies moved transforms
 * in, applies velocities, runs Bullet, copies poses out, then compares the touching pairs with
 * `previous_` to find the new ones. The lists hold raw pointers, so components must be removed
 * from the world before they go.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BulletObject.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace pl {
namespace {
// Separations (world units) at which a pair counts as touching: a new pair
// must be this close, a touching pair stays so until its points part by more
// than Bullet's contact-breaking distance. Triggers need a real overlap.
constexpr float kSolidEnter = 0.01f;
constexpr float kTriggerEnter = 0.0f;
constexpr float kStay = 0.02f;
// A move longer than this is a teleport: cached contacts are dropped.
constexpr float kJump = 0.5f;
// When repeated manifolds of one pair merge, points beyond this count are dropped.
constexpr int kMaxPoints = 4;

// The last runtime asked about and its world: game code asks for every ray.
// A world clears this when it goes, so a later runtime at the same address
// never sees a dead one.
const Runtime* gCachedRuntime = nullptr;
PhysicsWorld* gCachedWorld = nullptr;

// Walks up the parents, because a destroy request on an ancestor takes this object with it.
bool Removed(const GameObject& g) {
  for (const Transform* t = &g.transform(); t; t = t->parent())
    if (t->gameObject().destroyRequested()) return true;
  return false;
}

// Asked again before each call, since an earlier handler may have disabled or destroyed the
// collider. The null test comes first because callers pass what a `Ref` still holds.
bool Alive(const Collider* c) {
  return c && c->registered() && !c->destroyRequested() && c->isActiveAndEnabled() && !Removed(c->gameObject());
}

// Wraps the layer into 0..31, so 33 would share the group of layer 1. The shift is unsigned
// because layer 31 uses the sign bit of an int.
int GroupOf(int layer) { return static_cast<int>(1u << (layer & 31)); }

// Handlers may add components or destroy the object, so the loop goes by index, reads the size
// afresh and tests `alive` before touching `g`. It stops as soon as the other collider is gone.
void SendTrigger(Collider& self, const Ref<Collider>& other) {
  GameObject& g = self.gameObject();
  Ref<GameObject> alive(&g);
  for (size_t i = 0; alive && i < g.components().size(); ++i) {
    Component* c = g.components()[i].get();
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (!Alive(other.get())) return;
    c->OnTriggerEnter(*other);
  }
}

// Follows the same rules as `SendTrigger`. The record holds raw pointers to the other side, so no
// component may get it once that side has gone.
void SendCollision(Collider& self, const Ref<Collider>& other, Collision& record) {
  GameObject& g = self.gameObject();
  Ref<GameObject> alive(&g);
  for (size_t i = 0; alive && i < g.components().size(); ++i) {
    Component* c = g.components()[i].get();
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (!Alive(other.get())) return;
    c->OnCollisionEnter(record);
  }
}

bool MovesFreely(const Collider* c) {
  Rigidbody* rb = c->attachedRigidbody();
  return rb && rb->registered() && !rb->isKinematic();
}
}  // namespace

// Two colliders touching in the last step; a < b.
struct PhysicsWorld::Touch {
  Collider* a = nullptr;
  Collider* b = nullptr;
  float distance = 0;  // smallest separation
  bool trigger = false;
  int count = 0;
  Vector3 point[kMaxPoints];
  Vector3 normal[kMaxPoints];  // from b towards a
  float separation[kMaxPoints] = {};
  // `std::less` gives unrelated pointers a consistent order, which a plain `<` doesn't promise.
  // Sorting and the walk through `previous_` both depend on it.
  bool operator<(const Touch& o) const {
    return std::less<const void*>()(a, o.a) || (a == o.a && std::less<const void*>()(b, o.b));
  }
  bool Same(const Touch& o) const { return a == o.a && b == o.b; }
};

// A touch that began, waiting for its calls.
struct PhysicsWorld::Event {
  // Handlers of earlier events may destroy these colliders, so delivery goes through the refs. The
  // raw pointers inside `touch` must not be followed then.
  Ref<Collider> a, b;
  Touch touch;
  Vector3 velocityA, velocityB;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), 0xffffffffu);
  touches_.reserve(64);
  previous_.reserve(64);
  events_.reserve(16);
}

PhysicsWorld::~PhysicsWorld() {
  if (gCachedWorld == this) {
    gCachedRuntime = nullptr;
    gCachedWorld = nullptr;
  }
  // Normally every component has left before the service goes; any that
  // has not is cut loose here.
  for (Rigidbody* rb : bodies_) {
    bullet_->Remove(*rb->bullet_);
    // The child list lives in the Bullet object, so it has to be walked before the reset below.
    // With `world_` null, the components' own later removal does nothing.
    for (Collider* c : rb->bullet_->children) {
      c->body_ = nullptr;
      c->registered_ = false;
      c->world_ = nullptr;
    }
    rb->bullet_.reset();
    rb->registered_ = false;
    rb->world_ = nullptr;
  }
  for (Collider* c : lone_) {
    bullet_->Remove(*c->standalone_);
    c->standalone_.reset();
    c->registered_ = false;
    c->world_ = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  Runtime* r = Runtime::TryCurrent();
  if (!r) return nullptr;
  if (r == gCachedRuntime) return gCachedWorld;
  PhysicsWorld* w = r->Get<PhysicsWorld>();
  // Only a found world is cached, so a runtime that gets its world later is asked again.
  if (w) {
    gCachedRuntime = r;
    gCachedWorld = w;
  }
  return w;
}

// Bullet is given the group and mask when an object is added. The layer used is remembered so that
// `SyncIn` can notice a change and insert the object again.
void PhysicsWorld::Insert(BulletObject& o) {
  o.layer = o.gameObject().layer();
  bullet_->Add(o, GroupOf(o.layer), static_cast<int>(layerMasks_[o.layer & 31]));
}

void PhysicsWorld::Reinsert(BulletObject& o) {
  bullet_->Remove(o);
  Insert(o);
}

// ---- membership ------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb.registered_) return;
  rb.world_ = this;
  // Colliders already in the world as statics join the new body.
  std::vector<Collider*> mine;
  // Gathers the registered colliders, solid and trigger alike, and takes them out while they still
  // count as standalone.
  for (Collider* c : rb.gameObject().GetComponents<Collider>())
    if (c->registered_) {
      UnplaceCollider(*c);
      mine.push_back(c);
    }
  // Must be set before the colliders are placed, because `PlaceCollider` treats an unregistered
  // body as none.
  rb.registered_ = true;
  Transform& t = rb.transform();
  rb.bullet_ = std::make_unique<BulletObject>(rb, std::vector<Collider*>{});
  // The pose has to be in place before colliders join, as `RebuildBody` reads it back from the
  // Bullet object.
  rb.bullet_->SetPose(t.position(), t.rotation(), false);
  rb.bullet_->body()->setLinearVelocity(ToBt(rb.velocity_));
  rb.bullet_->body()->setAngularVelocity(ToBt(rb.angularVelocity_));
  Insert(*rb.bullet_);
  bodies_.push_back(&rb);
  for (Collider* c : mine) PlaceCollider(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  if (!rb.registered_) return;
  std::vector<Collider*> mine;
  // The colliders leave while the Bullet body still exists, since taking out a child rebuilds the
  // compound.
  for (Collider* c : rb.gameObject().GetComponents<Collider>())
    if (c->registered_) {
      UnplaceCollider(*c);
      mine.push_back(c);
    }
  // Saves the motion before the Bullet body goes, so `AddBody` can start from it again.
  rb.velocity_ = rb.velocity();
  rb.angularVelocity_ = rb.angularVelocity();
  bullet_->Remove(*rb.bullet_);
  rb.bullet_.reset();
  rb.registered_ = false;
  rb.world_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
  // What is left of the object stands still.
  for (Collider* c : mine) PlaceCollider(*c);
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.world_ = this;
  PlaceCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (!c.registered_) return;
  UnplaceCollider(c);
  c.registered_ = false;
  c.world_ = nullptr;
}

// The collider leaves Bullet before its shape is dropped, then is placed again. Taking it out also
// forgets its pairs, so a contact that goes on counts as new in the next step.
void PhysicsWorld::ColliderChanged(Collider& c, bool reshape) {
  if (!c.registered_) {
    if (reshape) c.bulletShape_.reset();
    return;
  }
  UnplaceCollider(c);
  if (reshape) c.bulletShape_.reset();
  PlaceCollider(c);
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
  if (rb.registered_) RebuildBody(rb);
}

void PhysicsWorld::PlaceCollider(Collider& c) {
  Transform& t = c.transform();
  Vector3 scale = t.lossyScale();
  // The scale is baked into the Bullet shape, so the shape is reused only while the scale is
  // exactly the same.
  if (!c.bulletShape_ || !(c.bulletShape_->scale() == scale))
    c.bulletShape_ = std::make_unique<BulletShape>(c.shape(), scale);
  Rigidbody* rb = c.attachedRigidbody();
  if (rb && !rb->registered_) rb = nullptr;
  // Solid colliders merge into the body's compound. A trigger stays a separate object even on a
  // body, so it can report overlaps without blocking.
  if (rb && !c.isTrigger()) {
    c.body_ = rb;
    rb->bullet_->children.push_back(&c);
    RebuildBody(*rb);
    return;
  }
  c.standalone_ = std::make_unique<BulletObject>(c, rb);
  c.standalone_->SetPose(t.position(), t.rotation(), false);
  Insert(*c.standalone_);
  lone_.push_back(&c);
  if (c.standalone_->rayGrid()) meshes_.push_back(c.standalone_.get());
}

void PhysicsWorld::UnplaceCollider(Collider& c) {
  if (c.body_) {
    Rigidbody* rb = c.body_;
    auto& kids = rb->bullet_->children;
    // Out of the list first, so the rebuilt compound no longer contains it.
    kids.erase(std::remove(kids.begin(), kids.end(), &c), kids.end());
    c.body_ = nullptr;
    RebuildBody(*rb);
  }
  if (c.standalone_) {
    bullet_->Remove(*c.standalone_);
    // Done before the reset, while the pointer to look for is still at hand.
    meshes_.erase(std::remove(meshes_.begin(), meshes_.end(), c.standalone_.get()), meshes_.end());
    c.standalone_.reset();
    lone_.erase(std::remove(lone_.begin(), lone_.end(), &c), lone_.end());
  }
  ForgetPairsOf(&c);
}

// Changes a body's shape outside the Bullet world: remove, rebuild the compound, reapply settings
// and pose, then insert again if it was in.
void PhysicsWorld::RebuildBody(Rigidbody& rb, bool reshape) {
  BulletObject& o = *rb.bullet_;
  // The pose of the object stays where it is while the centre of mass moves.
  Vector3 p = o.position();
  Quaternion q = o.rotation();
  bool was = o.inWorld;
  bullet_->Remove(o);
  o.scale = rb.transform().lossyScale();
  if (reshape) {
    // Out of the world first: nothing of Bullet's refers to the old shapes.
    for (Collider* c : o.children) c->bulletShape_ = std::make_unique<BulletShape>(c->shape(), o.scale);
  }
  o.RebuildCompound();
  o.ApplyBodySettings();
  o.SetPose(p, q, false);
  if (was) Insert(o);
}

void PhysicsWorld::Teleport(Rigidbody& rb, Vector3 position, Quaternion rotation) {
  rb.transform().SetPositionAndRotation(position, rotation);
  if (!rb.registered_) return;
  BulletObject& o = *rb.bullet_;
  // Compares squares to save a root: a move of 0.4 gives 0.16, below 0.25, while 0.6 gives 0.36
  // and counts as a jump.
  bool jump = (position - o.position()).sqrMagnitude() > kJump * kJump;
  o.SetPose(position, rotation, rb.isKinematic() && !jump);
  if (jump) bullet_->ForgetContacts(o);
}

// Erasing keeps the remaining order, so `previous_` stays sorted for the next comparison. It also
// keeps pointers to removed colliders out of the list.
void PhysicsWorld::ForgetPairsOf(const Collider* c) {
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(), [c](const Touch& t) { return t.a == c || t.b == c; }),
                  previous_.end());
}

// ---- layers ------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int l1, int l2, bool ignore) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return;
  uint32_t b1 = 1u << l1, b2 = 1u << l2;
  if (ignore) {
    // Both sides are updated to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 in mask 3
    // and bit 3 in mask 5.
    layerMasks_[l1] &= ~b2;
    layerMasks_[l2] &= ~b1;
  } else {
    layerMasks_[l1] |= b2;
    layerMasks_[l2] |= b1;
  }
  // Objects already in Bullet keep their old masks until the next `SyncIn` inserts them again.
  layersDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int l1, int l2) const {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
  return (layerMasks_[l1] & (1u << l2)) == 0;
}

// ---- the step ----------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float dt) {
  // The order matters: game code's moves go in before Bullet runs, and poses come out before
  // handlers see them. Delivery is last because handlers may change which objects are in the
  // world.
  SyncIn();
  Integrate(dt);
  bullet_->Step(dt);
  SyncOut();
  CollectTouches();
  Deliver();
}

// The flag is cleared later, not here, because a body and several colliders can share one
// transform. Clearing it at the first of them would hide the move from the rest.
void PhysicsWorld::MarkClean(Transform& t) { clean_.push_back(&t); }

void PhysicsWorld::SyncIn() {
  bool relayer = layersDirty_;
  layersDirty_ = false;
  for (Rigidbody* rb : bodies_) {
    BulletObject& o = *rb->bullet_;
    Transform& t = rb->transform();
    if (relayer || o.layer != o.gameObject().layer()) Reinsert(o);
    if (!t.hasChanged) continue;
    if (!(t.lossyScale() == o.scale)) RebuildBody(*rb, true);
    Vector3 p = t.position();
    bool jump = (p - o.position()).sqrMagnitude() > kJump * kJump;
    o.SetPose(p, t.rotation(), rb->isKinematic() && !jump);
    if (jump) bullet_->ForgetContacts(o);
    MarkClean(t);
  }
  // Placing a collider again erases it from `lone_` and appends it, which would upset the loop
  // below, so rescaled ones wait until it ends.
  std::vector<Collider*> rescaled;
  for (Collider* c : lone_) {
    BulletObject& o = *c->standalone_;
    Transform& t = c->transform();
    if (relayer || o.layer != o.gameObject().layer()) Reinsert(o);
    if (!t.hasChanged) continue;
    if (!(t.lossyScale() == o.scale)) {
      rescaled.push_back(c);
      continue;
    }
    o.SetPose(t.position(), t.rotation(), false);
    bullet_->Moved(o);
    MarkClean(t);
  }
  for (Collider* c : rescaled) {
    UnplaceCollider(*c);
    PlaceCollider(*c);
    MarkClean(c->transform());
  }
  for (Transform* t : clean_) t->hasChanged = false;
  clean_.clear();
}

void PhysicsWorld::Integrate(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* b = rb->bullet_->body();
    // A kinematic body takes no gravity or pending push, and counts as still in collision records.
    if (rb->isKinematic()) {
      rb->pendingDeltaV_ = {};
      rb->velocityBeforeStep_ = {};
      continue;
    }
    Vector3 v = FromBt(b->getLinearVelocity()) + rb->pendingDeltaV_;
    if (rb->useGravity()) v += gravity_ * dt;
    // Dividing by 1 + drag * dt slows the body without ever reversing it: drag 100 at dt 0.02
    // leaves a third, where 1 - drag * dt would give -1.
    v *= 1.0f / (1.0f + rb->drag() * dt);
    Vector3 w = FromBt(b->getAngularVelocity()) * (1.0f / (1.0f + rb->angularDrag() * dt));
    for (int i = 0; i < 3; ++i)
      if (rb->freeze_[i]) w[i] = 0;
    rb->pendingDeltaV_ = {};
    // Kept because the solver changes the velocity on impact, and collision records need the one
    // from before.
    rb->velocityBeforeStep_ = v;
    b->setLinearVelocity(ToBt(v));
    b->setAngularVelocity(ToBt(w));
  }
}

void PhysicsWorld::SyncOut() {
  for (Rigidbody* rb : bodies_) {
    // A kinematic body is driven by its transform, so there is nothing to copy back.
    if (rb->isKinematic()) continue;
    BulletObject& o = *rb->bullet_;
    Transform& t = rb->transform();
    t.SetPositionAndRotation(o.position(), o.rotation());
    MarkClean(t);
  }
  // Colliders carried along by a body (their own or a parent's).
  for (Collider* c : lone_) {
    Transform& t = c->transform();
    if (!t.hasChanged) continue;
    BulletObject& o = *c->standalone_;
    o.SetPose(t.position(), t.rotation(), false);
    bullet_->Moved(o);
    MarkClean(t);
  }
  // With the flags down, the next `SyncIn` sees only transforms changed after this point.
  for (Transform* t : clean_) t->hasChanged = false;
  clean_.clear();
}

void PhysicsWorld::CollectTouches() {
  touches_.clear();
  btCollisionDispatcher& d = bullet_->dispatcher();
  int n = d.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    auto* o0 = static_cast<BulletObject*>(m->getBody0()->getUserPointer());
    auto* o1 = static_cast<BulletObject*>(m->getBody1()->getUserPointer());
    if (!o0 || !o1) continue;
    // The point with the smallest separation decides which child colliders this manifold is about,
    // and whether it is close enough to matter.
    int deepest = 0;
    for (int k = 1; k < np; ++k)
      if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = k;
    const btManifoldPoint& dp = m->getContactPoint(deepest);
    if (dp.getDistance() >= kStay) continue;
    Collider* c0 = o0->ColliderAt(dp.m_index0);
    Collider* c1 = o1->ColliderAt(dp.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    Touch t;
    // Ordering by address gives a pair the same key whichever way round Bullet lists it. The
    // normals are turned to match.
    bool flip = std::less<const void*>()(c1, c0);
    t.a = flip ? c1 : c0;
    t.b = flip ? c0 : c1;
    t.distance = dp.getDistance();
    t.trigger = c0->isTrigger() || c1->isTrigger();
    for (int k = 0; k < np && t.count < kMaxPoints; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() >= kStay) continue;
      // Bullet's normal points from body 1 towards body 0.
      Vector3 nrm = FromBt(p.m_normalWorldOnB);
      t.point[t.count] = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
      t.normal[t.count] = flip ? -nrm : nrm;
      t.separation[t.count] = p.getDistance();
      ++t.count;
    }
    touches_.push_back(t);
  }
  std::sort(touches_.begin(), touches_.end());
  // One entry per pair (a compound body has a manifold per collider pair,
  // and these were split already; here only repeated manifolds merge).
  size_t w = 0;
  // Compacts in place: `w` never passes `r`, so no unread entry is overwritten. Sorting has put
  // equal pairs side by side.
  for (size_t r = 0; r < touches_.size(); ++r) {
    if (w > 0 && touches_[w - 1].Same(touches_[r])) {
      Touch& into = touches_[w - 1];
      const Touch& from = touches_[r];
      into.distance = std::min(into.distance, from.distance);
      for (int k = 0; k < from.count && into.count < kMaxPoints; ++k) {
        into.point[into.count] = from.point[k];
        into.normal[into.count] = from.normal[k];
        into.separation[into.count] = from.separation[k];
        ++into.count;
      }
    } else {
      touches_[w++] = touches_[r];
    }
  }
  touches_.resize(w);
  // Keep the pairs that touch; the ones that were not touching before are
  // the step's new touches.
  events_.clear();
  // Both lists are sorted, so `j` only moves forward and one pass finds each pair's earlier entry.
  size_t j = 0, keep = 0;
  for (size_t r = 0; r < touches_.size(); ++r) {
    const Touch& t = touches_[r];
    while (j < previous_.size() && previous_[j] < t) ++j;
    bool was = j < previous_.size() && previous_[j].Same(t);
    // The wider limit for old pairs stops flicker: at separation 0.015 a new solid pair is
    // ignored, while one already touching stays. A new trigger pair needs a negative separation.
    float limit = was ? kStay : (t.trigger ? kTriggerEnter : kSolidEnter);
    if (t.distance >= limit) continue;
    if (!was) {
      Event e;
      e.a = t.a;
      e.b = t.b;
      e.touch = t;
      Rigidbody* ra = t.a->attachedRigidbody();
      Rigidbody* rb = t.b->attachedRigidbody();
      // A side without a registered body keeps the default velocity.
      if (ra && ra->registered()) e.velocityA = ra->velocityBeforeStep_;
      if (rb && rb->registered()) e.velocityB = rb->velocityBeforeStep_;
      events_.push_back(std::move(e));
    }
    // Kept pairs stay in sorted order. A dropped pair is forgotten, so it can begin again later.
    touches_[keep++] = t;
  }
  touches_.resize(keep);
  previous_.swap(touches_);
}

void PhysicsWorld::Deliver() {
  if (events_.empty()) return;
  // Calls may add, remove or destroy anything: work on our own copy.
  std::vector<Event> events;
  events.swap(events_);
  // All trigger calls go out before the first collision call. Each side is checked again before
  // its turn, since the other side's handlers may have removed it.
  for (const Event& e : events) {
    if (!e.touch.trigger || !Alive(e.a.get()) || !Alive(e.b.get())) continue;
    SendTrigger(*e.a, e.b);
    if (Alive(e.a.get()) && Alive(e.b.get())) SendTrigger(*e.b, e.a);
  }
  for (const Event& e : events) {
    if (e.touch.trigger || !Alive(e.a.get()) || !Alive(e.b.get())) continue;
    // Contacts between static or kinematic colliders get no calls, though the pair is still
    // remembered as touching.
    if (!MovesFreely(e.a.get()) && !MovesFreely(e.b.get())) continue;
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider>& self = side == 0 ? e.a : e.b;
      const Ref<Collider>& other = side == 0 ? e.b : e.a;
      if (!Alive(self.get()) || !Alive(other.get())) break;
      Collision record;
      record.collider = other.get();
      record.gameObject = &other->gameObject();
      record.rigidbody = other->attachedRigidbody();
      // Each side sees its own velocity minus the other's: a body falling at (0, -5, 0) onto still
      // ground gets that value, and the ground gets (0, 5, 0).
      record.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
      for (int k = 0; k < e.touch.count; ++k) {
        ContactPoint cp;
        cp.point = e.touch.point[k];
        cp.normal = side == 0 ? e.touch.normal[k] : -e.touch.normal[k];
        cp.separation = e.touch.separation[k];
        cp.thisCollider = self.get();
        cp.otherCollider = other.get();
        record.contacts.push_back(cp);
      }
      SendCollision(*self, other, record);
    }
  }
  events.clear();
  // The buffer goes back only if no new events were queued during the calls.
  if (events_.empty()) events_.swap(events);  // keep the capacity
}

void PhysicsWorld::Report(ReportObject& r) {
  r.Set("bodies", static_cast<long long>(bodies_.size()));
  r.Set("loneColliders", static_cast<long long>(lone_.size()));
  // Pairs kept from the last step, less those forgotten since.
  r.Set("touching", static_cast<long long>(previous_.size()));
}

}  // namespace pl
