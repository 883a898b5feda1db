/*
 * Connects physics to the engine: registers the component types by name and gives the runtime its
 * physics world.
 */
#include "platform/physics/PhysicsModule.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace pl {

// These strings are the keys the registry knows the types by, so renaming one also affects
// whatever looks it up.
void PhysicsModule::Register(ComponentRegistry& registry) {
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
}

bool PhysicsModule::Install(Runtime& runtime, const EngineOptions&) {
  // Headless and desktop runs use the same Bullet world.
  runtime.Install(std::make_unique<PhysicsWorld>());
  // The runtime now owns the world.
  return true;
}

}  // namespace pl
