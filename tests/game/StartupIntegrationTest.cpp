// The real start-up scene with its own menu controller, headless, twice over
// one data folder: 3.5 s after start the fade takes the game to the title,
// whose mission start counts the launch; the second start hands out the daily
// award. Everything is read back from the settings database after each
// runtime has ended.
#include <unistd.h>

#include <filesystem>

#include "game/GameFixture.h"
#include "platform/core/SceneManager.h"
#include "promo/PromoVideos.h"
#include "support/ClassState.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "ui/FadeInOut.h"

using powderline::PromoVideos;

namespace {

using powderline::SettingsKeys;

TEST(StartupIntegrationTest, StartupFadesToTitleAndTheSecondStartAwardsTheDay) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("powderline_startup_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string today;

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    pltest::ResetClassState();  // as a new start of the game would find it
    {
      pl::EngineOptions options;
      options.dataFolder = dir.string();
      pltest::TestRuntime rt(options);
      rt.runtime.Get<pl::Application>()->SetLanguageOverride("English");
      pl::SceneManager& scenes = rt.runtime.scenes();
      ASSERT_TRUE(scenes.LoadSceneNow("startup")) << scenes.lastError();

      rt.Frames(200);
      auto* fader = pl::FindObjectOfType<powderline::FadeInOut>();
      ASSERT_NE(fader, nullptr);
      EXPECT_EQ(scenes.activeSceneName(), "startup");
      EXPECT_EQ(fader->currentAlpha(), 0.0f);  // faded in long ago
      rt.Frames(15);                           // 3.5 s: the fade-out begins
      EXPECT_EQ(fader->direction(), 1);
      EXPECT_EQ(fader->sceneToLoad(), "title");
      rt.Frames(40);  // 34 passes to black, then the title loads and starts
      EXPECT_EQ(scenes.activeSceneName(), "title");
      EXPECT_EQ(fader->direction(), -1);

      auto* gc = pl::FindObjectOfType<powderline::GameControl>();
      ASSERT_NE(gc, nullptr);
      EXPECT_EQ(gc->status, 1);
      EXPECT_EQ(gc->totalStars, 0);
      EXPECT_EQ(gc->tokens, run == 0 ? 0 : 5000);
      // The title menu, then the daily award's screen over it.
      EXPECT_EQ(gc->menu, run == 0 ? "Main" : "DailyTokens");
      std::string report = rt.runtime.BuildReport();
      EXPECT_NE(report.find("\"game\""), std::string::npos);
      EXPECT_NE(report.find("\"totalScore\": 0"), std::string::npos);
      EXPECT_NE(report.find("\"language\": \"English\""), std::string::npos);
      if (run == 1) { EXPECT_TRUE(rt.LoggedContaining("Awarded tokens for today: ")); }
      // Subscribed at the end of the start-up sequence: a video watched to
      // the end gives 30 s more.
      PromoVideos::onVideoSuccess.Invoke();
      EXPECT_EQ(gc->gameClock, 30.0f);
      EXPECT_EQ(gc->menu, "Countdown");
    }
    auto db = pl::SqliteSettingsStore::Open((dir / "settings.db").string());
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->GetInt(SettingsKeys::launches, 0), run + 1);
    std::string slot = db->GetString(SettingsKeys::Slot(0), "");
    EXPECT_EQ(slot.rfind(run == 0 ? ":tokens:\n0\n:missions:\n1\n0\n" : ":tokens:\n5000\n:missions:\n1\n0\n", 0), 0u);
    EXPECT_EQ(db->GetString(SettingsKeys::lastDayPlayed, "").empty(), run == 0);
  }
  fs::remove_all(dir);
}

}  // namespace
