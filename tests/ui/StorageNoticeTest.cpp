// What the player sees of storage trouble in the real start-up scene: the
// bar "Progress cannot be saved: ..." while writes fail, and the note on a
// damaged file that was moved aside.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

class StorageNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pl-notice-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Starts the game on the folder and runs `frames` frames; the text of the
  // bar `name` under StorageNotices, or "(hidden)".
  std::string Bar(const std::string& name, int frames) {
    pl::EngineOptions options;
    options.dataFolder = dir.string();
    pltest::TestRuntime rt(options);
    EXPECT_TRUE(rt.runtime.scenes().LoadSceneNow("startup")) << rt.runtime.scenes().lastError();
    rt.Frames(frames);
    pl::GameObject* root = rt.Find("StorageNotices");
    pl::GameObject* bar = nullptr;
    for (int i = 0; root && i < root->transform().childCount(); ++i)
      if (root->transform().GetChild(i)->gameObject().name == name) bar = &root->transform().GetChild(i)->gameObject();
    if (!bar) return "(missing)";
    if (!bar->activeInHierarchy()) return "(hidden)";
    return bar->transform().GetChild(0)->gameObject().GetComponent<pl::Text>()->text();
  }
  fs::path dir;
};

TEST_F(StorageNoticeTest, AFailingSaveShowsTheBarInsteadOfOnlyLogging) {
  EXPECT_EQ(Bar("SaveProblem", 5), "(hidden)");  // creates the settings file
  sqlite3* db = nullptr;
  sqlite3_open((dir / "settings.db").c_str(), &db);
  sqlite3_exec(db,
               "CREATE TRIGGER full_i BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
               "CREATE TRIGGER full_u BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // The title counts the launch: a write, refused.
  EXPECT_EQ(Bar("SaveProblem", 260),
            "Progress cannot be saved: the settings file refused the write (database or disk is full)");
}

TEST_F(StorageNoticeTest, ADamagedSettingsFileIsNamedAtStartUp) {
  std::ofstream(dir / "settings.db") << "scribbled over by something else entirely, not a database";
  std::string text = Bar("MovedAside", 5);
  EXPECT_EQ(text.rfind("The settings file was damaged. It is kept as settings.db.broken-", 0), 0u) << text;
  EXPECT_NE(text.find("and the game started fresh."), std::string::npos);
}

}  // namespace
