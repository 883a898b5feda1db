#pragma once
// Private to the physics backend: owns the Bullet world (broadphase,
// dispatcher, solver) and the rules Bullet asks us about:
//  - which pairs are worth testing: layers that collide (the layer matrix
//    as collision groups and masks), at least one side moving, never two
//    parts of one body;
//  - surface materials: friction and bounciness are the average of the two;
//  - contacts on triangle meshes are corrected on shared internal edges.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace pl {

class BulletObject;

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

  void Add(BulletObject& o, int group, int mask);
  void Remove(BulletObject& o);
  // Forgets the cached contacts of a teleported object.
  void ForgetContacts(BulletObject& o);
  // Refreshes the broadphase box of a lone object that was moved.
  void Moved(BulletObject& o);
  // Exactly one simulation step of `dt` seconds.
  void Step(float dt);

 private:
  struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  Filter filter_;
};

}  // namespace pl
