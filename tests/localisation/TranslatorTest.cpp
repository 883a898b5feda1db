// The text lookup: the line rules of a translation resource, the choice of
// language at start-up, the fallbacks, and the stored choice.
#include "localisation/Translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "platform/app/Application.h"
#include "support/TestRuntime.h"

namespace {

using powderline::Translator;
namespace fs = std::filesystem;

// ---- Line rules ----

struct ParseCase {
  // Becomes part of the generated test name, so it must be unique in the list and made of letters,
  // digits or underscores.
  const char* name;
  const char* text;
  std::map<std::string, std::string> table;
  // The complete expected log: an empty list demands that parsing logs nothing.
  std::vector<std::string> log;
};

class TranslationParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TranslationParse, BuildsTheTable) {
  const ParseCase& c = GetParam();
  std::vector<std::string> log;
  // The sink holds a reference to the local log, so it must be taken out again before this
  // function returns.
  pl::Log::SetSink([&](std::string_view l) { log.emplace_back(l); });
  Translator::Table table;
  Translator::ParseInto(c.text, table);
  pl::Log::SetSink(nullptr);
  // Copied into the same ordered map type as the expectation, so that the two can be compared
  // directly.
  std::map<std::string, std::string> sorted(table.begin(), table.end());
  EXPECT_EQ(sorted, c.table);
  EXPECT_EQ(log, c.log);
}

// The text is split at each line feed, so "a = b\n" has a second, empty line. It has no equals
// sign and therefore continues the entry, which gives "b\n". In the duplicate case the rejected "a
// = 2" leaves the first entry current, so "more" is appended to "1".
INSTANTIATE_TEST_SUITE_P(
    Lines, TranslationParse,
    ::testing::Values(
        ParseCase{"SpacesAroundTheEqualsSign", "a = b\nc=d", {{"a", "b"}, {"c", "d"}}, {}},
        ParseCase{"CarriageReturnsAreTrimmed", "a = b\r\nc = d\r\n", {{"a", "b"}, {"c", "d\n"}}, {}},
        ParseCase{"BlankLineAfterAnEntryAddsALineFeed", "a = b\n\nc = d", {{"a", "b\n"}, {"c", "d"}}, {}},
        ParseCase{"FinalLineFeedEndsTheLastText", "a = b\n", {{"a", "b\n"}}, {}},
        ParseCase{"LineWithoutEqualsContinues", "a = one\n  two  \nc = d", {{"a", "one\ntwo"}, {"c", "d"}}, {}},
        ParseCase{"TwoEqualsContinueWithTheFirstPiece", "a = b\nc = d = e", {{"a", "b\nc"}}, {}},
        ParseCase{"CommentBeforeTheEquals", "/* note */ = x\na = b", {{"a", "b"}}, {}},
        ParseCase{"CommentMarkAfterTheEqualsIsText", "a = b /* c", {{"a", "b /* c"}}, {}},
        ParseCase{"CommentMarkAfterTwoEqualsContinues", "a = b\nc = d /* = e", {{"a", "b\nc"}}, {}},
        ParseCase{"NoBlockComments", "/* start\na = b\n*/", {{"a", "b\n*/"}}, {}},
        ParseCase{"QuotesVanishAnywhere", "\"a\" = \"b\"\nc\"d = e\"f\"", {{"a", "b"}, {"cd", "ef"}}, {}},
        ParseCase{"QuotedAndBareIdAreOne", "\"a\" = 1\na = 2", {{"a", "1"}}, {"Already has key for: a"}},
        ParseCase{"DuplicateKeepsFirstAndItsContinuations", "a = 1\na = 2\nmore", {{"a", "1\nmore"}},
                  {"Already has key for: a"}},
        ParseCase{"NoEscapes", "a = one\\ntwo {0}", {{"a", "one\\ntwo {0}"}}, {}},
        ParseCase{"EmptyText", "a =", {{"a", ""}}, {}},
        ParseCase{"ContinuationBeforeAnyEntryIsDropped", "stray\n\na = b", {{"a", "b"}}, {}},
        ParseCase{"UnicodeSpacesAreTrimmed", "a =\xC2\xA0\xE3\x80\x80text\xC2\xA0", {{"a", "text"}}, {}},
        ParseCase{"InnerSpacesStay", "a = Score :\xC2\xA0{0}", {{"a", "Score :\xC2\xA0{0}"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Language choice, fallbacks and the stored choice ----

class TranslateTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder, and
  // removing it first clears what an aborted run left. "Translations_fx" must agree with the
  // suffix "fx" that Init passes, or no resource would be found.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / ("translate_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Translations_fx");
    rt.runtime.resources().AddRoot(root.string());
  }
  void TearDown() override { fs::remove_all(root); }
  // Binary mode writes the bytes exactly as given, which the byte order mark and bad UTF-8 tests
  // rely on. The temporary stream closes at the end of the statement, so the file is complete
  // before it is read.
  void Resource(const std::string& language, const std::string& text) {
    std::ofstream(root / "Translations_fx" / language, std::ofstream::binary) << text;
  }
  // Sets the language the device reports. Call it before Init, which makes its choice from it.
  void Device(const std::string& language) { rt.runtime.Get<pl::Application>()->SetLanguageOverride(language); }
  // Prepares both settings as an earlier run would have left them: the language in use and the
  // device language at that time.
  void Stored(const std::string& language, const std::string& system) {
    rt.runtime.settings().SetString(Translator::kLanguageKey, language);
    rt.runtime.settings().SetString(Translator::kSystemLanguageKey, system);
  }
  // The "?" default tells a key that was never stored from one that holds an empty text.
  std::string StoredLanguage() { return rt.runtime.settings().GetString(Translator::kLanguageKey, "?"); }
  std::string StoredSystem() { return rt.runtime.settings().GetString(Translator::kSystemLanguageKey, "?"); }
  void Init() { Translator::Initialize(en, other, "fx"); }

  pltest::TestRuntime rt;
  fs::path root;
  // Fonts without faces are enough here, because the tests only compare which pointer is active.
  std::shared_ptr<pl::Font> en = std::make_shared<pl::Font>("en", std::vector<std::shared_ptr<pl::FontFace>>{});
  std::shared_ptr<pl::Font> other = std::make_shared<pl::Font>("other", std::vector<std::shared_ptr<pl::FontFace>>{});
};

// One start of the game: what is stored, what the device reports, and which language and font must
// result.
struct StartCase {
  const char* name;
  // When this is null, Stored is not called, so storedSystem is ignored as well.
  const char* storedLanguage;  // nullptr: nothing stored
  const char* storedSystem;
  const char* device;
  const char* language;
  bool englishFont;
};

class StartLanguage : public TranslateTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLanguage, FollowsStoredChoiceWhileTheDeviceLanguageStays) {
  const StartCase& c = GetParam();
  // Each file holds its own language name, so the translation of "hello" proves which file was
  // really loaded, independently of the language field.
  for (const char* l : Translator::kLanguages) Resource(l, std::string("hello = ") + l);
  if (c.storedLanguage) Stored(c.storedLanguage, c.storedSystem);
  Device(c.device);
  Init();
  EXPECT_EQ(Translator::language, c.language);
  EXPECT_EQ(Translator::activeFont, c.englishFont ? en : other);
  EXPECT_EQ(Translator::Translate("hello"), c.language);
  EXPECT_EQ(StoredLanguage(), c.language);
  EXPECT_EQ(StoredSystem(), c.device);
}

// The stored device language decides. English stored against a French device means the device
// changed, so French replaces the earlier choice. Swedish stored against a Swedish device means no
// change, so the chosen German stays, although Swedish itself is not offered. StoredSystem keeps
// the raw device name even when the language becomes English.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguage,
    ::testing::Values(StartCase{"FirstStartOnGerman", nullptr, nullptr, "German", "German", false},
                      StartCase{"ChoiceSurvivesRestart", "ChineseTraditional", "English", "English",
                                "ChineseTraditional", false},
                      StartCase{"DeviceSwitchedToFrench", "ChineseTraditional", "English", "French", "French", false},
                      StartCase{"DeviceLanguageOutsideTheList", nullptr, nullptr, "Swedish", "English", true},
                      StartCase{"ChoiceKeptOnUnlistedDevice", "German", "Swedish", "Swedish", "German", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslateTest, ChangeLanguageMapsNamesAndPicksTheFont) {
  // Empty files suffice: they exist, so the missing-file fallback cannot be what decides the
  // language.
  for (const char* l : Translator::kLanguages) Resource(l, "");
  Device("English");
  Init();
  // The order makes the font switch both ways: Chinese selects the other font, Swedish returns to
  // the English one, Korean leaves it and "english" returns again.
  struct {
    const char* asked;
    const char* language;
    bool englishFont;
  } cases[] = {{"Chinese", "ChineseSimplified", false}, {"Swedish", "English", true}, {"", "English", true},
               {"Korean", "Korean", false},             {"english", "English", true}, {"English", "English", true}};
  for (auto& c : cases) {
    Translator::ChangeLanguage(c.asked);
    EXPECT_EQ(Translator::language, c.language) << c.asked;
    EXPECT_EQ(Translator::activeFont, c.englishFont ? en : other) << c.asked;
    EXPECT_EQ(StoredLanguage(), c.language) << c.asked;
  }
}

TEST_F(TranslateTest, MissingLanguageFallsBackToEnglishAndStoresIt) {
  Resource("English", "mission = Mission");
  Resource("French", "mission = Mission FR");
  Device("French");
  Init();
  ASSERT_EQ(Translator::language, "French");
  // No German file was written, so the request ends in English. Font, table and stored setting
  // must all follow, or the next start would ask for the missing language again.
  Translator::ChangeLanguage("German");
  EXPECT_TRUE(rt.Logged("No translation file for: German (default to English)"));
  EXPECT_EQ(Translator::language, "English");
  EXPECT_EQ(Translator::activeFont, en);
  EXPECT_EQ(Translator::Translate("mission"), "Mission");
  EXPECT_EQ(StoredLanguage(), "English");
}

// A damaged translation costs only its damaged entries: each is named once
// in the log with file and line, and shows the English text.
TEST_F(TranslateTest, BadUtf8AndMissingIdsShowTheEnglishText) {
  Resource("English", "mission = Mission\nscore = Score\nstars = Stars\nback = Back");
  Resource("French", "mission = Mission FR\nscore = Sc\xC3\x28re\nback = Retour");
  Device("French");
  Init();
  ASSERT_EQ(Translator::language, "French");
  EXPECT_EQ(Translator::Translate("mission"), "Mission FR");
  EXPECT_EQ(Translator::Translate("score"), "Score");
  EXPECT_EQ(Translator::Translate("stars"), "Stars");
  EXPECT_EQ(Translator::Translate("back"), "Retour");
  auto count = [&](const std::string& line) { return std::count(rt.log.begin(), rt.log.end(), line); };
  EXPECT_EQ(count("Translations_fx/French line 2: not valid UTF-8; 'score' shows the English text"), 1);
  EXPECT_EQ(count("Translations_fx/French: no entry for 'stars' (English line 3); the English text is shown"), 1);
  // A repeated lookup must not log again, so the count below stays at 1.
  Translator::Translate("stars");
  EXPECT_EQ(count("Translations_fx/French: no entry for 'stars' (English line 3); the English text is shown"), 1);
}

// The French table has an entry for the id, so getting the plain words back also shows that the
// old table is gone after the failed change.
TEST_F(TranslateTest, WithoutEvenEnglishEveryIdReadsAsItsWords) {
  Resource("French", "free_ride_brief = Balade libre");
  Device("French");
  Init();
  Translator::ChangeLanguage("German");  // German missing, then English missing: no endless fallback
  EXPECT_EQ(Translator::language, "English");
  EXPECT_EQ(Translator::Translate("free_ride_brief"), "free ride brief");
  EXPECT_EQ(std::count(rt.log.begin(), rt.log.end(), "No translation file for: English (default to English)"), 1);
}

// Before Initialize an id comes back unchanged, underscores included. Afterwards an id without an
// entry has its underscores turned into spaces, so "free_ride_brief" reads "free ride brief".
TEST_F(TranslateTest, LookupBeforeAndAfterInitialize) {
  EXPECT_EQ(Translator::Translate("free_ride_brief"), "free_ride_brief");
  EXPECT_EQ(Translator::activeFont, nullptr);
  Resource("English", "\xEF\xBB\xBFmission = Mission");  // the byte order mark is not part of the first id
  Device("English");
  // Set before Init so that the language lines logged during start-up are captured.
  Translator::debug = true;
  Init();
  EXPECT_TRUE(rt.Logged("System Language :English\nSelected language:English"));
  EXPECT_EQ(Translator::Translate("mission"), "Mission");
  EXPECT_EQ(Translator::Translate("Mission"), "Mission");  // ids are case-sensitive: no entry, same words
  EXPECT_EQ(Translator::Translate("free_ride_brief"), "free ride brief");
  EXPECT_TRUE(rt.Logged("No entry for: free_ride_brief"));
}

// The second call differs in everything: device language, swapped fonts and an empty suffix. Both
// language files exist, so a repeated start-up could have switched to English; the values of the
// first call must remain.
TEST_F(TranslateTest, SecondInitializeChangesNothing) {
  Resource("German", "a = b");
  Resource("English", "a = c");
  Device("German");
  Init();
  Device("English");
  Translator::Initialize(other, en, "");
  EXPECT_EQ(Translator::language, "German");
  EXPECT_EQ(Translator::activeFont, other);
  EXPECT_EQ(Translator::englishFont, en);
  // Init passed "fx"; it is kept with a leading underscore, which matches the folder name
  // "Translations_fx".
  EXPECT_EQ(Translator::suffix, "_fx");
}

}  // namespace
