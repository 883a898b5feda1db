// The buttons of the end screens in the real start-up scene: Retry rides the
// same mission again, Next the one after it, and the exits go back to the
// title with the menu they name.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/TestRuntime.h"
#include "ui/MenuControl.h"

namespace {

struct EndCase {
  const char* name;
  const char* endMenu;  // the screen the result showed
  const char* button;   // pressed on it
  const char* scene;    // loaded afterwards
  const char* menu;     // shown afterwards
};

class EndScreenActions : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(PL_BINARY_DIR) /
          ("end_screen_data_" + std::string(GetParam().name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    pl::EngineOptions options;
    options.dataFolder = dir.string();
    rt = std::make_unique<pltest::TestRuntime>(options);
    ASSERT_TRUE(rt->runtime.scenes().LoadSceneNow("startup"));
    rt->Frames(290);
    ASSERT_EQ(rt->runtime.scenes().activeSceneName(), "title");
    mc = pl::FindObjectOfType<powderline::MenuControl>();
    gc = powderline::GameControl::Find();
    ASSERT_TRUE(mc && gc);
  }
  void TearDown() override {
    rt.reset();
    std::filesystem::remove_all(dir);
  }
  void Settle() { rt->Frames(150); }  // fade out, load, fade in

  std::filesystem::path dir;
  std::unique_ptr<pltest::TestRuntime> rt;
  powderline::MenuControl* mc = nullptr;
  powderline::GameControl* gc = nullptr;
};

TEST_P(EndScreenActions, LeadWhereTheButtonSays) {
  const EndCase& c = GetParam();
  gc->missions[1] = gc->missions[2] = 1;
  gc->LoadMission(1);
  Settle();
  ASSERT_EQ(rt->runtime.scenes().activeSceneName(), "mission02");
  ASSERT_EQ(mc->currentMenu, "Briefing");

  mc->DoAction(c.endMenu);  // as the end judgement does
  rt->Frames(2);
  pl::Button* pressed = nullptr;
  for (pl::Button* b : mc->MenuTransform(c.endMenu)->GetComponentsInChildren<pl::Button>())
    if (b->gameObject().name == c.button) pressed = b;
  ASSERT_NE(pressed, nullptr) << c.button;
  ASSERT_TRUE(pressed->Press());
  Settle();

  EXPECT_EQ(rt->runtime.scenes().activeSceneName(), c.scene);
  // Back at the title a new day's tokens come first; taking them shows the
  // menu the exit named.
  if (mc->currentMenu == "DailyTokens") mc->ShowPreviousMenu();
  EXPECT_EQ(mc->currentMenu, c.menu);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EndScreenActions,
    ::testing::Values(EndCase{"WinNext", "Win", "Next", "mission03", "Briefing"},
                      EndCase{"WinRetry", "Win", "Retry", "mission02", "Briefing"},
                      EndCase{"WinToMissions", "Win", "ToMissions", "title", "Missions"},
                      EndCase{"LoseRetry", "Lose", "Retry", "mission02", "Briefing"},
                      EndCase{"LoseToMissions", "Lose", "ToMissions", "title", "Missions"},
                      EndCase{"LoseToMain", "Lose", "ToMain", "title", "Main"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
