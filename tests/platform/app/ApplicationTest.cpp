// Application services: web addresses, the device language, the date.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "support/TestRuntime.h"

namespace {

// Gives web addresses, locale pairs and environment variables to the static calls of
// pl::Application and checks the answers. The address and device language tests keep a TestRuntime
// alive and reach its Application object for the opened list and the language override. The locale
// and date tests need no runtime.
TEST(Application, OnlyPlainWebAddressesAreOpened) {
  pltest::TestRuntime rt;
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/chat", true}, {"http://example.org", true},    {"HTTPS://EXAMPLE.ORG/x", true},
      {"file:///etc/passwd", false},      {"javascript:alert(1)", false},  {"https://", false},
      {"https:///path", false},           {"https://a.org/ x", false},     {"https://a.org/\nrm", false},
      {"#menu", false},                   {"", false},
  };
  for (auto& [url, ok] : cases) EXPECT_EQ(pl::Application::OpenURL(url), ok) << url;
  auto* app = rt.runtime.Get<pl::Application>();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->openedURLs().size(), 3u);  // headless: recorded, no browser started
}

TEST(Application, LocalesMapToTheGamesLanguageNames) {
  // The country decides only between the two Chinese names here: TW and HK give traditional, CN or
  // no country simplified. An unlisted language gives "Unknown", not an empty name.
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
  // These can also carry a locale, so they are cleared to leave LANG as the one source.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(v);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(pl::Application::SystemLanguage(), "German");
  ::setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(pl::Application::SystemLanguage(), "ChineseTraditional");
  // LANG still says zh_TW here, so the override has to win over the environment.
  rt.runtime.Get<pl::Application>()->SetLanguageOverride("French");
  EXPECT_EQ(pl::Application::SystemLanguage(), "French");
}

TEST(Application, TodayIsAPlausibleLocalDate) {
  pl::LocalDate d = pl::Application::Today();
  EXPECT_GE(d.year, 2024);
  // Days count from 1, unlike tm_yday in the C library, so 31 December of a leap year is 366.
  EXPECT_GE(d.dayOfYear, 1);
  EXPECT_LE(d.dayOfYear, 366);
}

}  // namespace
