#pragma once
// A headless runtime with a game controller that keeps still (no start-up
// sequence, clock or menus), a rider stand-in "Player1" the test moves by
// hand, and a main camera. Course objects are added from scene text.
#include <gtest/gtest.h>

#include <string>

#include "game/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "support/TestRuntime.h"

namespace coursetest {

class StillControl : public powderline::GameControl {
 public:
  void Awake() override {}
  void Start() override {}
  void Update() override {}
};

class CourseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::GameObject* obj = rt.runtime.world().CreateObject("GameControl");
    control = obj->AddComponent<StillControl>();
    pl::DontDestroyOnLoad(obj);
    control->status = 1;
    control->clock = true;
  }

  // Loads `objects` (JSON object descriptions, comma separated) beside a
  // "Player1" at the origin and a main camera at (0, 3, -10) with any
  // further components, then runs one frame.
  void Load(const std::string& objects, const std::string& cameraComponents = "") {
    std::string json = R"({"objects": [
      {"name": "Player1"},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -10], "components": [{"type": "Camera"})" +
                       cameraComponents + "]}" +
                       (objects.empty() ? "" : ",\n" + objects) + "]}";
    ASSERT_TRUE(rt.Scene(json));
    player = rt.Find("Player1");
    rt.Frames(1);
  }
  void MovePlayer(pl::Vector3 p) { player->transform().setPosition(p); }
  void Frames(int n) { rt.Frames(n); }

  pltest::TestRuntime rt;
  StillControl* control = nullptr;
  pl::GameObject* player = nullptr;
};

}  // namespace coursetest
