// A damaged settings or scores file never stops the game: it is moved aside
// (never deleted), the player is told once, and the game starts fresh.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/PlayerNotices.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// The notice is only the start of the expected message, because the name of the moved file goes on
// after ".broken-" with a part the test does not fix.
struct Damage {
  const char* name;
  const char* file;
  const char* content;  // written as the file; null: a prefs table of another shape
  const char* notice;
};

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, AreMovedAsideAndTheGameStartsFresh) {
  const Damage& k = GetParam();
  fs::path dir = fs::temp_directory_path() / ("pl-damaged-" + std::to_string(::getpid()) + "-" + k.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / k.file;
  if (k.content) {
    std::ofstream(file, std::ofstream::binary) << k.content;
  } else {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // This is a sound database that SQLite opens without complaint. The extra NOT NULL column
    // without a default is what makes it unusable, since an insert that does not name x is
    // refused.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT, x TEXT NOT NULL);"
                     "INSERT INTO prefs VALUES('launches', 4, NULL, 'a');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  {
    // The runtime lives only in this block, so it is gone before the folder is listed and removed
    // below.
    pl::EngineOptions options;
    options.dataFolder = dir.string();
    pltest::TestRuntime rt(options);
    ASSERT_TRUE(rt.ok);
    rt.runtime.settings().SetInt("launches", 1);
    EXPECT_EQ(rt.runtime.settings().GetInt("launches"), 1);
    // Reading the value back is not enough, as a store can hold a value it failed to write. An
    // empty problem text shows that the fresh file took it.
    EXPECT_EQ(rt.runtime.settings().saveProblem(), "");
    auto& notices = rt.runtime.Get<pl::PlayerNotices>()->notices();
    ASSERT_EQ(notices.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(notices[0].rfind(k.notice, 0), 0u) << notices[0];
  }
  int kept = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    // SQLite may keep -wal and -shm files beside a database. They are passed over so that one
    // damaged file counts once.
    if (n.rfind(std::string(k.file) + ".broken-", 0) == 0 && n.find("-wal") == std::string::npos &&
        n.find("-shm") == std::string::npos) {
      ++kept;
      // The bytes can be compared only where the test wrote them itself; for the other table shape
      // it is enough that the file was kept.
      if (k.content) {
        std::ifstream in(e.path(), std::ifstream::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), k.content);
      }
    }
  }
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(fs::exists(file));  // the fresh one
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(Damage{"SettingsNotADatabase", "settings.db", "these are not the settings you are looking for....",
                             "The settings file was damaged. It is kept as settings.db.broken-"},
                      Damage{"SettingsOtherShape", "settings.db", nullptr,
                             "The settings file was damaged. It is kept as settings.db.broken-"},
                      Damage{"ScoresNotADatabase", "services.db", "not a scores file either, only some text........",
                             "The scores file was damaged. It is kept as services.db.broken-"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
