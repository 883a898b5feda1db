// Display keys: the controller's ready-made texts and flags, and the label
// and object-group components that show them.
#include "game/GetData.h"
#include "game/MissionControl.h"
#include "game/ToggleActive.h"

#include "game/GameFixture.h"
#include "platform/ui/Text.h"

namespace {

using gametest::GameFixture;

// Sets the controller's fields by hand and checks the texts and flags it hands out by key, then
// checks that labels and object groups in a scene pick them up. The key table and the language
// table each run one test body, with a fresh scene for every row. The last test follows the path
// to the screen: a label rereads its text when told to refresh, and a group rereads its flag when
// it is enabled. Changing the controller alone leaves both as they were.
struct KeyCase {
  const char* key;
  const char* text;
};

class DataKeyTest : public GameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DataKeyTest, AnswersWithTheReadyMadeText) {
  Load("test");
  // The summary's 90 matches three stars for each of these 30 entries.
  gc->missions.assign(30, 0);
  gc->totalScore = 987;
  gc->totalStars = 40;
  // The mixed case matters: the brief must come back in capitals with its blank line kept, while
  // the end message below must come back just as it was stored.
  gc->missionBrief = "Mission 3\n\nScore over 5000";
  gc->endMessage = "Best score 10, this run 20";
  gc->musicOff = true;
  EXPECT_EQ(gc->GetData(GetParam().key), GetParam().text);
}

// An unknown key and an empty one both answer with empty text, so a label with a wrong id stays
// blank.
INSTANTIATE_TEST_SUITE_P(Keys, DataKeyTest,
                         ::testing::Values(KeyCase{"version", "290 - IA 1"},
                                           KeyCase{"scoreSummary", "SCORE: 987       STARS: 40/90"},
                                           KeyCase{"missionBrief", "MISSION 3\n\nSCORE OVER 5000"},
                                           KeyCase{"endMessage", "Best score 10, this run 20"},
                                           KeyCase{"music", "Music: Off"}, KeyCase{"soundfx", "Sound FX: On"},
                                           KeyCase{"nonsense", ""}, KeyCase{"", ""}));

// The capitals of every cased language the game ships, from its own tables.
struct CapitalsCase {
  const char* language;
  const char* scoreSummary;
  const char* missionBrief;  // the free-ride brief
};

class CapitalsTest : public GameFixture, public ::testing::WithParamInterface<CapitalsCase> {};

TEST_P(CapitalsTest, SummaryAndBriefInTheLanguagesCapitals) {
  Load("freeroam", R"(, {"name": "Mission", "components": [{"type": "MissionControl"}]})");
  powderline::Translator::ChangeLanguage(GetParam().language);
  // Start is called by hand after the language change so that the mission writes its brief again
  // from the new language's table. In the other order the brief would still be in the earlier
  // language.
  pl::FindObjectOfType<powderline::MissionControl>()->Start();
  gc->missions.assign(30, 0);
  gc->totalScore = 987;
  gc->totalStars = 40;
  EXPECT_EQ(gc->GetData("scoreSummary"), GetParam().scoreSummary);
  EXPECT_EQ(gc->GetData("missionBrief"), GetParam().missionBrief);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CapitalsTest,
    ::testing::Values(
        // Dotless i is the lower case of I; the dotted i takes the dotted capital.
        CapitalsCase{"Turkish", "PUAN: 987       YILDIZ: 40/90",
                     "SERBEST SÜRÜŞ! SÜRE YOK, HEDEF YOK. EN İYİ HAREKETİNİ GÖSTER."},
        CapitalsCase{"German", "PUNKTE: 987       STERNE: 40/90",
                     "FREIE FAHRT! KEINE UHR, KEINE ZIELE. ZEIG UNS DEINEN BESTEN TRICK."},
        CapitalsCase{"Russian", "ОЧКИ: 987       ЗВЁЗДЫ: 40/90",
                     "СВОБОДНЫЙ СПУСК! НИ ВРЕМЕНИ, НИ ЦЕЛЕЙ. ПОКАЖИ СВОЙ ЛУЧШИЙ ТРЮК."}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(GameFixture, FlagKeysAndTheFreeRideBriefInCapitals) {
  Load("freeroam", R"(, {"name": "Mission", "components": [{"type": "MissionControl"}]})");
  EXPECT_EQ(gc->GetData("missionBrief"), "FREE RIDE! NO CLOCK, NO TARGETS. SHOW US YOUR BEST TRICK.");
  EXPECT_TRUE(gc->GetActive("steer_only"));
  // An unknown flag name answers false, so a false result does not prove that the flag exists.
  EXPECT_FALSE(gc->GetActive("something_else"));
  gc->steerOnly = false;
  EXPECT_FALSE(gc->GetActive("steer_only"));
}

TEST_F(GameFixture, LabelsFollowTheRefreshAndGroupsFollowTheFlag) {
  Load("test", R"(,
    {"name": "MusicLabel", "components": [{"type": "Text"}, {"type": "GetData", "id": "music"}]},
    {"name": "Shown", "active": true}, {"name": "Hidden", "active": true},
    {"name": "SteerGroup", "components": [{"type": "ToggleActive", "data": "steer_only",
      "activeObjects": ["Shown", ""]}]},
    {"name": "FullGroup", "components": [{"type": "ToggleActive", "data": "steer_only", "invert": true,
      "activeObjects": ["Hidden"]}]})");
  auto* label = rt->Find("MusicLabel")->GetComponent<pl::Text>();
  EXPECT_EQ(label->text(), "Music: On");
  gc->ToggleMusic();
  EXPECT_EQ(label->text(), "Music: On");  // until the refresh
  // The toggle changes the controller only. This message makes the label ask for its text again,
  // so whoever changes a shown value must send it.
  rt->Find("MusicLabel")->BroadcastMessage("UpdateUI");
  EXPECT_EQ(label->text(), "Music: Off");

  pl::GameObject* shown = rt->Find("Shown");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->activeSelf());
  // The lookup by name passes over inactive objects, so null here means switched off, not gone.
  // Steer-only is on, and the group's invert setting turns that into hide.
  EXPECT_EQ(pl::GameObject::Find("Hidden"), nullptr);  // steer-only mode hides the full-control group

  gc->steerOnly = false;
  pl::GameObject* group = rt->Find("SteerGroup");
  group->SetActive(false);
  // The flag is read at the moment of enabling, so the group has to go off and on again before the
  // new value reaches its objects. The pointer taken earlier is still needed, since a lookup by
  // name would no longer find the object.
  group->SetActive(true);  // groups switch when enabled
  EXPECT_FALSE(shown->activeSelf());
}

}  // namespace
