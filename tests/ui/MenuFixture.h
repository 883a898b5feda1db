#pragma once
// A small headless game for the menu tests: a game controller with three
// missions and three items, the menu controller with the menus a test needs,
// an event system, and whatever screen objects the test adds.
#include <string>

#include "game/GameControl.h"
#include "input/InputState.h"
#include "localisation/Translator.h"
#include "platform/ui/UISystem.h"
#include "support/TestRuntime.h"
#include "ui/HintPages.h"
#include "ui/MenuControl.h"

namespace menutest {

// `extra` adds fields to the controller's component ("enabled": false keeps
// its start-up sequence from leaving the test scene after 3.5 s).
inline std::string Controller(const std::string& extra = "") {
  return R"({"name": "GameControl", "components": [{"type": "GameControl", "hintCollection": "ui/hints",
    "missions": [1, 0, 0], "scores": [0, 0, 0], "medals": [0, 0, 0], "missionNames": ["mission01", "mission02", "mission03"],
    "boards": [10, 0, 0], "outfits": [10, 0, 0], "grabs": [10, 20, 30, 40, 0, 0],
    "boardPrices": [0, 1000, 2000], "outfitPrices": [0, 1000, 2000], "grabPrices": [0, 0, 0, 0, 500, 900],
    "outfitNames": ["rookie", "glacier", "pine_forest"], "introNames": ["a", "b", "c"],
    "grabNames": ["indy", "melon", "mute", "tail_grab", "nose_grab", "method"],
    "activeGrabs": ["indy", "melon", "mute", "tail_grab"])" + extra + R"(}]})";
}

inline std::string Menus(const std::string& menus) {
  return R"({"name": "MenuControl", "components": [{"type": "Canvas"}, {"type": "MenuControl", "buttonPress": "button",
    "stampWin": "win", "stampLose": "lose"}], "children": [)" + menus + "]}";
}

inline std::string Menu(const std::string& name, const std::string& body = "") {
  return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "RectTransform", "stretch": true}])" +
         (body.empty() ? "" : ", " + body) + "}";
}

inline const char* kEventSystem = R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})";

class MenuTest : public ::testing::Test {
 protected:
  // Builds the scene and runs its first frame (every Start).
  void Load(const std::string& objects) {
    ASSERT_TRUE(rt.Scene(R"({"objects": [)" + objects + "]}"));
    rt.Frames(1);
    gc = pl::FindObjectOfType<powderline::GameControl>();
    mc = pl::FindObjectOfType<powderline::MenuControl>();
  }
  int CountObjects(const std::string& name) {
    int n = 0;
    for (auto& o : rt.runtime.world().objects())
      if (o && !o->destroyRequested() && o->name == name) ++n;
    return n;
  }
  pltest::TestRuntime rt;
  powderline::GameControl* gc = nullptr;
  powderline::MenuControl* mc = nullptr;
};

}  // namespace menutest
