#pragma once
// Shared helpers of the physics tests: the headless runtime, objects built
// in code, exact physics-step counting, and a component that records the
// trigger and collision calls it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestRuntime.h"

namespace phystest {

// Notes every trigger and collision call as "trigger:OTHER" / "collision:OTHER".
class ContactRecorder : public pl::Component {
 public:
  std::vector<std::string> calls;
  std::vector<pl::Collision> collisions;
  void OnTriggerEnter(pl::Collider& other) override { calls.push_back("trigger:" + other.gameObject().name); }
  void OnCollisionEnter(pl::Collision& c) override {
    calls.push_back("collision:" + c.gameObject->name);
    collisions.push_back(c);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { rt.runtime.registry().Register<ContactRecorder>("ContactRecorder"); }

  // Runs frames until exactly `n` more physics steps have run (headless
  // frames are 1/60 s, so a frame holds at most one 0.02 s step).
  void Steps(int n) {
    long long until = rt.runtime.clock().fixedStepCount() + n;
    while (rt.runtime.clock().fixedStepCount() < until) rt.runtime.RunFrame();
  }

  pl::GameObject* Object(const std::string& name, pl::Vector3 position, int layer = 0) {
    pl::GameObject* g = rt.runtime.world().CreateObject(name);
    g->transform().setPosition(position);
    g->setLayer(layer);
    return g;
  }
  pl::BoxCollider* Box(pl::GameObject* g, pl::Vector3 size, bool trigger = false) {
    auto* b = g->AddComponent<pl::BoxCollider>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return b;
  }
  // A free body without gravity, unless asked for.
  pl::Rigidbody* Body(pl::GameObject* g, bool gravity = false) {
    auto* rb = g->AddComponent<pl::Rigidbody>();
    rb->setUseGravity(gravity);
    return rb;
  }

  pl::GameObject* Find(const std::string& name) { return rt.Find(name); }

  pltest::TestRuntime rt;
};

}  // namespace phystest
