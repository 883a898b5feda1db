#pragma once
// A rider on a slope, headless through the real runtime and Bullet, with a
// stand-in game controller (the real one's start-up sequence would leave for
// the title scene) and scripted device input.
#include <gtest/gtest.h>

#include <string>

#include "game/GameControl.h"
#include "input/InputState.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DeviceInput.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"
#include "rider/TunnelGuard.h"
#include "support/TestRuntime.h"

namespace powderline {

// The private jump state a test sets directly.
struct BoarderTestAccess {
  static float& flipAngle(Boarder& b) { return b.flipAngle; }
  static float& spinAngle(Boarder& b) { return b.spinAngle; }
  static float& squatCounter(Boarder& b) { return b.squatCounter; }
  static int& grabCount(Boarder& b) { return b.myGrabCount; }
  static int& turnCount(Boarder& b) { return b.turnCount; }
  static int& spinFix(Boarder& b) { return b.spinFix; }
  static int& flip(Boarder& b) { return b.flip; }
  static int& spin(Boarder& b) { return b.spin; }
  static int& grindMult(Boarder& b) { return b.grindMult; }
  static std::string& grabList(Boarder& b) { return b.myGrabList; }
  static bool ActionStateUpdate(Boarder& b) { return b.ActionStateUpdate(); }
  static void AirTimeScoring(Boarder& b) { b.AirTimeScoring(); }
  // The physics step's counters, turn input, scoring and forces, without
  // the state pass that comes before them.
  static void TurnAndForces(Boarder& b) {
    b.TurnInput();
    b.Steer();
  }
};

}  // namespace powderline

namespace ridertest {

using powderline::Boarder;
using powderline::BoarderTestAccess;
using powderline::GameControl;
using powderline::InputState;

// The controller's fields without its start-up sequence, clock or menus.
class StandInControl : public GameControl {
 public:
  void Awake() override {}
  void Start() override {}
  void Update() override {}
};

class RiderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InputState::ResetState();
    InputState::Initialize();
    rt.runtime.registry().Register<StandInControl>("RiderTestControl");
    pl::GameObject* obj = rt.runtime.world().CreateObject("GameControl");
    control = obj->AddComponent<StandInControl>();
    pl::DontDestroyOnLoad(obj);
    control->status = 1;
    control->steerOnly = false;
    control->activeGrabs = {"indy", "melon", "mute", "tail_grab"};
    dev = pl::DeviceInput::Get();
  }
  void TearDown() override { InputState::ResetState(); }

  // The rider test scene, or a scene given as text.
  void Load(const std::string& sceneText = "") {
    bool ok = sceneText.empty() ? rt.runtime.scenes().LoadSceneNow("rider_test") : rt.Scene(sceneText);
    ASSERT_TRUE(ok) << rt.runtime.scenes().lastError();
    rt.Frames(1);
    rider = pl::FindObjectOfType<Boarder>();
    ASSERT_NE(rider, nullptr);
  }
  pl::Rigidbody& body() { return *rider->body(); }
  void Frames(int n) { rt.Frames(n); }
  // Runs frames until `n` physics steps have passed (the rider rides on the step).
  void Steps(int n) {
    long long until = rt.runtime.clock().fixedStepCount() + n;
    while (rt.runtime.clock().fixedStepCount() < until) rt.Frames(1);
  }
  void Hold(pl::Key k, bool down = true) { dev->SetKey(k, down); }
  float Speed() { return body().velocity().magnitude(); }
  // Moves the rider as the game's own teleports do, past the tunnelling guard.
  void Place(pl::Vector3 p) {
    body().setPosition(p);
    if (auto* guard = rider->GetComponent<powderline::TunnelGuard>()) guard->previousPosition = p;
  }

  pltest::TestRuntime rt;
  StandInControl* control = nullptr;
  pl::DeviceInput* dev = nullptr;
  Boarder* rider = nullptr;
};

// Rider, ramps and nothing else: the rider hangs in the air at (0, 10, 0)
// facing +z, with no gravity, so a test places what it needs under it.
inline std::string FloatingScene(const std::string& extraObjects = "") {
  return std::string(R"({"objects": [
    {"name": "RampA", "position": [0, -50, 0]},
    {"name": "RampB", "position": [0, -50, 100]},
    {"name": "Player1", "prefab": "Rider", "position": [0, 10, 0]})") +
         (extraObjects.empty() ? "" : ",\n" + extraObjects) + "]}";
}

}  // namespace ridertest
