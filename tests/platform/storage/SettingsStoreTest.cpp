// The SQLite settings store: values, defaults, reopen, and a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/storage/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Runs the settings store against real files and judges it by what a later open of the same path
// finds. The fixture gives a test its own directory, so the store starts with no file. The kill
// test goes further: a forked child writes and reports over a pipe, and the parent compares the
// file with the last report it read.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pl-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
};

TEST_F(SettingsStoreTest, ValuesDefaultsAndDeletesSurviveAReopen) {
  {
    auto s = pl::SqliteSettingsStore::Open(path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("missing", 7), 7);
    EXPECT_EQ(s->GetString("missing", "dflt"), "dflt");
    s->SetInt("tokens", 1234);
    s->SetString("/snowprefs0.txt", "line one\nline two\r\n'; DROP TABLE prefs; --");
    s->SetInt("gone", 1);
    s->DeleteKey("gone");
    s->SetString("flip", "text");
    s->SetInt("flip", 5);  // a key holds one value: the latest, of its own type
  }
  auto s = pl::SqliteSettingsStore::Open(path);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetInt("tokens"), 1234);
  EXPECT_EQ(s->GetString("/snowprefs0.txt"), "line one\nline two\r\n'; DROP TABLE prefs; --");
  EXPECT_FALSE(s->HasKey("gone"));
  EXPECT_EQ(s->GetInt("flip"), 5);
  EXPECT_EQ(s->GetString("flip", "none"), "none");
  EXPECT_EQ(s->GetString("tokens", "n/a"), "n/a");  // an integer key read as text gives the default

  // Every value, in key order and of its own type, the same as the memory store lists them.
  pl::MemorySettingsStore memory;
  memory.SetInt("tokens", 1234);
  memory.SetString("/snowprefs0.txt", "line one\nline two\r\n'; DROP TABLE prefs; --");
  memory.SetInt("flip", 5);
  auto list = [](pl::SettingsStore& store) {
    std::string out;
    store.ForEach([&](const std::string& key, const int* i, const std::string* text) {
      out += key + "=" + (i ? "int " + std::to_string(*i) : "text " + *text) + ";";
    });
    return out;
  };
  EXPECT_EQ(list(*s), list(memory));
  EXPECT_EQ(list(memory).substr(0, 16), "/snowprefs0.txt=");
}

TEST_F(SettingsStoreTest, EveryCommittedWriteSurvivesAKilledProcess) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    auto s = pl::SqliteSettingsStore::Open(path);
    // The loop ends only by _exit or SIGKILL, so the child never runs on into the parent's checks.
    for (int i = 1;; ++i) {
      s->SetInt("counter", i);
      s->SetString("k" + std::to_string(i % 50), std::to_string(i));
      // Tell the parent what is committed: each Set returned.
      if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(1);
    }
  }
  ::close(fds[1]);
  // Waiting for 300 reports lets the kill land in the middle of steady writing. The later drain
  // ends only because the parent has closed its own write end.
  int last = 0, v = 0;
  while (last < 300 && ::read(fds[0], &v, sizeof v) == sizeof v) last = v;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Drain what the child reported before it died.
  while (::read(fds[0], &v, sizeof v) == sizeof v) last = v;
  ::close(fds[0]);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_close(db);

  auto s = pl::SqliteSettingsStore::Open(path);
  ASSERT_NE(s, nullptr);
  EXPECT_GE(s->GetInt("counter"), last);  // nothing reported as written is lost
  // The kill can fall between a counter write and its report: with 312 reported, the counter is
  // 312 or 313.
  EXPECT_LE(s->GetInt("counter"), last + 1);
  // An unreported write goes to the next slot: 312 is in k12, 313 would go to k13.
  EXPECT_EQ(s->GetString("k" + std::to_string(last % 50)), std::to_string(last));
}

TEST_F(SettingsStoreTest, AFileThatIsNotADatabaseIsAClearError) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("this is not sqlite at all, just a text file that happens to be here", f);
  std::fclose(f);
  std::string error;
  EXPECT_EQ(pl::SqliteSettingsStore::Open(path, &error), nullptr);
  EXPECT_NE(error.find(path), std::string::npos);
}

// Writes the store cannot commit. Tests run as root, for whom a read-only
// file still takes writes, so each refusal is made by SQLite itself: the file
// opened read-only (as the system opens a write-protected one), a trigger
// that fails every write the way a full disk does, and another connection
// holding the write lock.
struct Refusal {
  const char* name;
  const char* problem;
};

class SettingsWriteRefused : public SettingsStoreTest, public ::testing::WithParamInterface<Refusal> {
 protected:
  sqlite3* Other() {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    return db;
  }
};

TEST_P(SettingsWriteRefused, KeepsTheValueSaysWhyAndStoresItWithTheNextWrite) {
  const std::string name = GetParam().name;
  pl::SqliteSettingsStore::Open(path)->SetString("before", "kept");
  sqlite3* other = Other();
  if (name == "FullDisk")
    sqlite3_exec(other,
                 "CREATE TRIGGER full_i BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
                 "CREATE TRIGGER full_u BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;",
                 nullptr, nullptr, nullptr);
  if (name == "Locked") sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);

  auto s = pl::SqliteSettingsStore::Open(path, nullptr, nullptr, name == "ReadOnlyFile");
  ASSERT_NE(s, nullptr);
  auto start = std::chrono::steady_clock::now();
  s->SetString("/snowprefs0.txt", ":tokens:\n900");
  s->SetInt("launches", 3);
  // Well under a frame's worth of waiting each, not seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(s->saveProblem(), GetParam().problem);
  EXPECT_EQ(s->GetString("/snowprefs0.txt"), ":tokens:\n900");
  EXPECT_EQ(s->GetInt("launches"), 3);
  EXPECT_EQ(s->GetString("before"), "kept");

  if (name == "ReadOnlyFile") {
    s.reset();  // the next launch, with the file writable again
    s = pl::SqliteSettingsStore::Open(path);
    s->SetString("/snowprefs0.txt", ":tokens:\n900");
    s->SetInt("launches", 3);
  } else {
    sqlite3_exec(other, name == "Locked" ? "COMMIT" : "DROP TRIGGER full_i; DROP TRIGGER full_u;", nullptr, nullptr,
                 nullptr);
    s->SetInt("elapsedtime", 1);  // any later write stores what was kept
  }
  EXPECT_EQ(s->saveProblem(), "");
  sqlite3_close(other);
  s.reset();
  auto back = pl::SqliteSettingsStore::Open(path);
  EXPECT_EQ(back->GetString("/snowprefs0.txt"), ":tokens:\n900");
  EXPECT_EQ(back->GetInt("launches"), 3);
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsWriteRefused,
                         ::testing::Values(Refusal{"ReadOnlyFile", "the settings file is read-only"},
                                           Refusal{"FullDisk", "the settings file refused the write (database or disk is full)"},
                                           Refusal{"Locked", "another program is using the settings file"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A prefs table of another shape is found when the store opens, with the
// reason, so the game can move the file aside instead of failing every write.
TEST_F(SettingsStoreTest, AnotherTableShapeIsFoundAtOpen) {
  const char* shapes[] = {
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT, owner TEXT NOT NULL)",
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER)",
  };
  for (const char* shape : shapes) {
    fs::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, shape, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string error;
    pl::SqliteSettingsStore::Failure failure;
    EXPECT_EQ(pl::SqliteSettingsStore::Open(path, &error, &failure), nullptr) << shape;
    EXPECT_EQ(failure, pl::SqliteSettingsStore::Failure::Broken) << shape;
    EXPECT_EQ(error, path + ": the prefs table has another shape than the game's");
  }
}

}  // namespace
