// Application services: web addresses, the device language, the date.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/app/Application.h"
#include "platform/app/UserFolders.h"
#include "support/TestRuntime.h"

namespace {

// Checks the services the game asks of its surroundings: opening web addresses, naming the device
// language, reading the date and choosing the folders for a run's files. The address and language
// tests that need the Application service create a TestRuntime first, while locale mapping and
// folder choice are checked as plain functions over tables of cases. The language test changes the
// process environment itself; the folder test passes in its own lookup instead, so the real
// variables do not matter there.
TEST(Application, OnlyPlainWebAddressesAreOpened) {
  pltest::TestRuntime rt;
  // An address passes with an http or https scheme in either letter case and a host after it. An
  // empty host, a space or a line break anywhere refuses it, as does another scheme.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/chat", true}, {"http://example.org", true},    {"HTTPS://EXAMPLE.ORG/x", true},
      {"file:///etc/passwd", false},      {"javascript:alert(1)", false},  {"https://", false},
      {"https:///path", false},           {"https://a.org/ x", false},     {"https://a.org/\nrm", false},
      {"#menu", false},                   {"", false},
  };
  for (auto& [url, ok] : cases) EXPECT_EQ(pl::Application::OpenURL(url), ok) << url;
  auto* app = rt.runtime.Get<pl::Application>();
  ASSERT_NE(app, nullptr);
  // Three cases are accepted, and just those are recorded; a refused address leaves no entry.
  EXPECT_EQ(app->openedURLs().size(), 3u);  // headless: recorded, no browser started
}

TEST(Application, LocalesMapToTheGamesLanguageNames) {
  // Only Chinese needs the country here: TW and HK give the traditional script, CN or no country
  // the simplified one. An unlisted language becomes "Unknown" instead of an error.
  const struct {
    const char *language, *country, *name;
  } cases[] = {{"en", "US", "English"},          {"de", "", "German"},
               {"pt", "BR", "Portuguese"},       {"zh", "CN", "ChineseSimplified"},
               {"zh", "TW", "ChineseTraditional"}, {"zh", "HK", "ChineseTraditional"},
               {"zh", "", "ChineseSimplified"},   {"ja", "JP", "Japanese"},
               {"hi", "IN", "Hindi"},             {"ar", "EG", "Arabic"},
               {"sv", "SE", "Swedish"},           {"xx", "", "Unknown"}};
  for (auto& c : cases) EXPECT_EQ(pl::Application::LanguageForLocale(c.language, c.country), c.name);
}

TEST(Application, DeviceLanguageComesFromTheEnvironment) {
  pltest::TestRuntime rt;
  // These variables can take precedence over LANG, so values from the machine running the test
  // would otherwise decide the result.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(v);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(pl::Application::SystemLanguage(), "German");
  ::setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(pl::Application::SystemLanguage(), "ChineseTraditional");
  // LANG still says zh_TW here, so "French" shows that the override wins over the environment.
  rt.runtime.Get<pl::Application>()->SetLanguageOverride("French");
  EXPECT_EQ(pl::Application::SystemLanguage(), "French");
}

TEST(Application, TodayIsAPlausibleLocalDate) {
  pl::LocalDate d = pl::Application::Today();
  EXPECT_GE(d.year, 2024);
  // Days count from 1, and 366 allows for leap years.
  EXPECT_GE(d.dayOfYear, 1);
  EXPECT_LE(d.dayOfYear, 366);
}

// Where a run keeps its files, for the environments players have.
TEST(UserFolders, FollowTheDesktopsFoldersOrTheOneDataFolder) {
  namespace fs = std::filesystem;
  const fs::path home = fs::path(::testing::TempDir()) / ("home_" + std::to_string(::getpid()));
  fs::create_directories(home / ".config");
  const std::string h = home.string();
  std::map<std::string, std::string> env;
  // Captures env by reference, so the assignment in each round changes what Resolve sees. The
  // returned pointers belong to the map's strings and last until the next assignment.
  auto lookup = [&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  // In order: plain defaults; an existing Pictures folder; a configured pictures folder, used
  // although it was not created; a relative state path, which is ignored, with a pictures entry of
  // bare $HOME, which sends screenshots to the data folder even though Pictures exists; and a
  // given data folder, which overrides all the rest.
  const struct {
    std::map<std::string, std::string> env;
    const char* userDirs;  // user-dirs.dirs text, null for none
    bool picturesExists;
    std::string dataDir, data, state, screenshots;
  } cases[] = {
      {{{"HOME", h}}, nullptr, false, "", h + "/.local/share/powderline", h + "/.local/state/powderline",
       h + "/.local/share/powderline/screenshots"},
      {{{"HOME", h}}, nullptr, true, "", h + "/.local/share/powderline", h + "/.local/state/powderline",
       h + "/Pictures/Powderline"},
      {{{"HOME", h}, {"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}}, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", false,
       "", "/d/powderline", "/s/powderline", h + "/Bilder/Powderline"},
      {{{"HOME", h}, {"XDG_STATE_HOME", "relative"}}, "XDG_PICTURES_DIR=\"$HOME/\"\n", true, "",
       h + "/.local/share/powderline", h + "/.local/state/powderline", h + "/.local/share/powderline/screenshots"},
      {{{"HOME", h}, {"XDG_STATE_HOME", "/s"}}, nullptr, true, "/tmp/run", "/tmp/run", "/tmp/run",
       "/tmp/run/screenshots"},
  };
  for (auto& c : cases) {
    env = c.env;
    // The cases share one home, so the user-dirs file and the Pictures folder of the previous
    // round must go first.
    fs::remove(home / ".config/user-dirs.dirs");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Resolve runs.
    if (c.userDirs) std::ofstream(home / ".config/user-dirs.dirs") << c.userDirs;
    fs::remove_all(home / "Pictures");
    if (c.picturesExists) fs::create_directories(home / "Pictures");
    const pl::UserFolders f = pl::UserFolders::Resolve(c.dataDir, lookup);
    EXPECT_EQ(f.data, c.data);
    EXPECT_EQ(f.state, c.state);
    EXPECT_EQ(f.screenshots, c.screenshots);
  }
  fs::remove_all(home);
}

}  // namespace
