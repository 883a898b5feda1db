#pragma once
// A headless runtime with a game controller and its slot store, a stand-in
// menu controller that records the actions sent to it, and a stand-in rider
// whose action state the test sets. Content tables are small: 3 missions,
// 13 item ids (12 is the all-gold reward), 16 grabs (15 is the reward).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameControl.h"
#include "game/MissionRider.h"
#include "localisation/Translator.h"
#include "persistence/GamePrefs.h"
#include "persistence/SettingsKeys.h"
#include "platform/app/Application.h"
#include "platform/core/Runtime.h"
#include "support/TestRuntime.h"

namespace gametest {

// Registered as "MenuControl" in the test's registry only.
class MenuStandIn : public pl::Component {
 public:
  std::vector<std::string> actions;
  int refreshes = 0;
  int countdowns = 0;
  void Awake() override {
    OnMessage("DoAction", [this](const pl::Message& m) { actions.push_back(m.asString()); });
    OnMessage("RefreshUI", [this](const pl::Message&) { ++refreshes; });
    OnMessage("StartCountdown", [this](const pl::Message&) { ++countdowns; });
  }
  bool Sent(const std::string& a) const { return std::find(actions.begin(), actions.end(), a) != actions.end(); }
};

// Registered as "Boarder".
class RiderStandIn : public pl::Component, public powderline::MissionRider {
 public:
  std::string myAction = "stand";
  const std::string& riderAction() const override { return myAction; }
};

inline std::string Ints(int n, int first, int rest) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i == 0 ? first : rest);
  return s + "]";
}

inline std::string Names(const char* prefix, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + "\"" + prefix + std::to_string(i) + "\"";
  return s + "]";
}

// The controller object of a test scene; `extra` adds fields to GameControl.
inline std::string ControllerObject(const std::string& extra = "", const std::string& prefsExtra = "") {
  return R"({"name": "GameControl", "persistent": true, "components": [{"type": "GameControl",
      "missions": )" + Ints(3, 1, 0) + R"(, "scores": [0,0,0], "medals": [0,0,0],
      "boards": )" + Ints(13, 10, 0) + R"(, "outfits": )" + Ints(13, 10, 0) + R"(,
      "grabs": [10,20,30,40,0,0,0,0,0,0,0,0,0,0,0,0],
      "boardPrices": [0,100,200,300,400,2500,600,700,800,900,1000,1100,0],
      "outfitPrices": [0,150,250,350,450,550,650,750,850,950,1050,1150,0],
      "grabPrices": [0,0,0,0,400,500,600,700,800,900,1000,1100,1200,1300,1400,0],
      "activeGrabs": ["g0","g1","g2","g3"], "grabNames": )" + Names("g", 16) + R"(,
      "outfitNames": )" + Names("item", 13) + R"(, "introNames": )" + Names("intro", 13) + R"(,
      "missionNames": ["m0","m1","m2"])" + extra + R"(},
      {"type": "GamePrefs")" + prefsExtra + R"(}]})";
}

class GameFixture : public ::testing::Test {
 protected:
  void Boot(pl::EngineOptions options = {}) {
    rt = std::make_unique<pltest::TestRuntime>(options);
    rt->runtime.Get<pl::Application>()->SetLanguageOverride("English");
    rt->runtime.registry().Register<MenuStandIn>("MenuControl");
    rt->runtime.registry().Register<RiderStandIn>("Boarder");
  }
  void TearDown() override { rt.reset(); }

  // Builds a scene named `sceneName` with the controller, the menu stand-in,
  // a rider and any further objects; runs one frame so everything has started.
  void Load(const std::string& sceneName, const std::string& extraObjects = "", const std::string& controllerExtra = "",
            const std::string& prefsExtra = "") {
    if (!rt) Boot();
    std::string json = R"({"objects": [)" + ControllerObject(controllerExtra, prefsExtra) +
                       R"(, {"name": "Menu", "persistent": true, "components": [{"type": "MenuControl"}]},
         {"name": "Player1", "components": [{"type": "Boarder"}]})" +
                       extraObjects + "]}";
    rt->Scene(json, sceneName);
    rt->Frames(1);
    gc = pl::FindObjectOfType<powderline::GameControl>();
    menu = pl::FindObjectOfType<MenuStandIn>();
    rider = pl::FindObjectOfType<RiderStandIn>();
    ASSERT_NE(gc, nullptr);
  }

  pl::SettingsStore& store() { return rt->runtime.settings(); }
  std::string SlotText(int slot = 0) { return store().GetString(powderline::SettingsKeys::Slot(slot), ""); }

  std::unique_ptr<pltest::TestRuntime> rt;
  powderline::GameControl* gc = nullptr;
  MenuStandIn* menu = nullptr;
  RiderStandIn* rider = nullptr;
};

}  // namespace gametest
