// The mission lifecycle: definition, end judgement, free rides, the daily
// award, the all-gold reward and extra time.
#include "game/MissionControl.h"

#include "game/GameFixture.h"
#include "localisation/Translator.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/services/GameService.h"
#include "platform/ui/Text.h"
#include "promo/PromoVideos.h"

using powderline::PromoVideos;

namespace {

using gametest::GameFixture;
using powderline::SettingsKeys;

// The text starts with a comma because Load appends it straight after the rider's object. For the
// same reason `fields` must be empty or start with a comma, as it follows the "type" entry inside
// the component.
std::string Mission(const std::string& fields) {
  return R"(, {"name": "Mission", "components": [{"type": "MissionControl")" + fields + "}]}";
}

// One run and its expected verdict. The old best and medal are what the mission held before the
// run. endMedal is the medal reported for this run, while medalEntry is what the medals table
// holds afterwards; the two differ when a weaker run leaves an earlier medal standing.
struct JudgeCase {
  const char* name;
  int targetScore, targetPickups;
  int oldBest, oldMedal;
  int runScore, runPickups;
  int activeMission;
  const char* outcome;
  const char* endMessage;
  int endMedal;
  const char* tip;
  int tokensAdded;
  int medalEntry;
  bool endHighest, endUnlocked;
};

class JudgeTest : public GameFixture, public ::testing::WithParamInterface<JudgeCase> {};

// Loads a mission with a one-second clock, puts the controller into the state the row describes,
// plays the run by adding points and pickups, then lets the clock expire. The end fields and the
// saved slot are checked for wins only.
TEST_P(JudgeTest, EveryBranchOfTheEndJudgement) {
  const JudgeCase& k = GetParam();
  Load("m0", Mission(R"(, "clock": 1, "pickupName": "coins", "score": )" + std::to_string(k.targetScore) +
                     R"(, "pickups": )" + std::to_string(k.targetPickups)));
  ASSERT_EQ(gc->status, 1);
  // The controller's state is replaced after Load, since loading has already run the mission
  // definition once. Mission 1 is locked and mission 2 is open: winning mission 0 unlocks its
  // successor, winning mission 1 finds it open already, and mission 2 has none.
  gc->activeMission = k.activeMission;
  gc->missions = {1, 0, 1};
  gc->scores[k.activeMission] = k.oldBest;
  gc->medals[k.activeMission] = k.oldMedal;
  gc->bestScore = k.oldBest;
  gc->tokens = 100;
  gc->updateScore(k.runScore);
  // Pickups add nothing to the score here: the PickupsMissed row still has its 6000 points after
  // one pickup and loses on the count alone.
  for (int i = 0; i < k.runPickups; ++i) gc->updatePickups(1);

  rt->Frames(61);  // the 1 s clock runs out
  EXPECT_EQ(gc->status, 2);
  ASSERT_FALSE(menu->actions.empty());
  EXPECT_EQ(menu->actions.back(), k.outcome);
  EXPECT_EQ(gc->endMessage, k.endMessage);
  EXPECT_EQ(gc->tokens, 100 + k.tokensAdded);
  EXPECT_EQ(gc->medals[k.activeMission], k.medalEntry);
  if (std::string(k.outcome) == "Win") {
    EXPECT_EQ(gc->endMedal, k.endMedal);
    EXPECT_EQ(gc->endMedalTip, k.tip);
    EXPECT_EQ(gc->endHighest, k.endHighest);
    EXPECT_EQ(gc->endUnlocked, k.endUnlocked);
    // The slot text holds a name between colons, then its value on the next line. Finding the new
    // balance there shows that the win was saved, not just counted in memory.
    EXPECT_NE(SlotText().find(":tokens:\n" + std::to_string(100 + k.tokensAdded) + "\n"), std::string::npos);
  }
}

// Targets and medal limits are inclusive: 2000 meets a target of 2000 and earns medal 3, while
// 4999 misses 5000. The limits seen here are 2000 for medal 3, 5000 for medal 2 and 10000 for
// medal 1. The tip names the next limit and is empty for medal 1 and for no medal. A win pays the
// run's own score in tokens even when the best stands, as with 1500 against 2500. When both
// targets are missed, the score message is the one shown.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, JudgeTest,
    ::testing::Values(
        JudgeCase{"ScoreMissedByOne", 5000, 0, 0, 0, 4999, 0, 0, "Lose", "You needed 5000 points but scored 4999.", 0,
                  "", 0, 0, false, false},
        JudgeCase{"PickupsMissed", 5000, 3, 0, 0, 6000, 1, 0, "Lose", "You needed 3 coins but got 1.", 0, "", 0, 0,
                  false, false},
        JudgeCase{"BothMissedGivesTheScoreText", 5000, 3, 0, 0, 10, 1, 0, "Lose", "You needed 5000 points but scored 10.",
                  0, "", 0, 0, false, false},
        JudgeCase{"SilverWithTip", 0, 0, 0, 0, 7000, 0, 0, "Win", "Best score 7000, this run 7000", 2,
                  "Score 10000 for the next star", 7000, 2, true, true},
        JudgeCase{"BronzeWithTip", 2000, 0, 0, 0, 2000, 0, 0, "Win", "Best score 2000, this run 2000", 3,
                  "Score 5000 for the next star", 2000, 3, true, true},
        JudgeCase{"GoldNoTip", 0, 2, 0, 0, 12000, 2, 0, "Win", "Best score 12000, this run 12000", 1, "", 12000, 1, true,
                  true},
        JudgeCase{"WonWithoutMedalKeepsTheOldEntry", 0, 0, 2500, 3, 1500, 0, 0, "Win", "Best score 2500, this run 1500",
                  0, "", 1500, 3, false, true},
        JudgeCase{"BestCrossingAThresholdRaisesTheMedal", 0, 0, 4000, 3, 6000, 0, 0, "Win",
                  "Best score 6000, this run 6000", 2, "Score 10000 for the next star", 6000, 2, true, true},
        JudgeCase{"SuccessorAlreadyUnlocked", 0, 0, 0, 0, 100, 0, 1, "Win", "Best score 100, this run 100", 0, "", 100,
                  0, true, false},
        JudgeCase{"LastMissionUnlocksNothing", 0, 0, 0, 0, 100, 0, 2, "Win", "Best score 100, this run 100", 0, "", 100,
                  0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, ATimeOutInTheAirIsJudgedOnLandingWithItsScore) {
  Load("m0", Mission(R"(, "clock": 1, "score": 1000)"));
  rider->myAction = "inair";
  // 90 frames are 1.5 s, so the clock has run out and stays at 0 instead of going negative. The
  // mission keeps running because the rider is in the air.
  rt->Frames(90);
  EXPECT_EQ(gc->gameClock, 0.0f);
  EXPECT_EQ(gc->status, 1);
  // A grind holds the verdict back as well, so moving from the air onto a rail does not end the
  // run.
  rider->myAction = "grind";
  rt->Frames(5);
  EXPECT_EQ(gc->status, 1);
  // These points arrive after the clock has stopped and still count: without them the run would
  // miss its target of 1000.
  gc->updateScore(1200);  // the landing's points
  rider->myAction = "land";
  rt->Frames(1);
  EXPECT_EQ(gc->status, 2);
  EXPECT_EQ(menu->actions.back(), "Win");
  EXPECT_EQ(gc->scores[0], 1200);
}

// Reporting is on by default: after a win the local game service holds the
// run's total and the Leaderboards screen lists it under the player's name.
TEST_F(GameFixture, AWinIsListedOnTheLeaderboardsScreen) {
  // Each board name pairs with the text column at the same position, so Column0 lists board "1",
  // the one for mission m0, and Column1 lists the tokens.
  Load("m0", Mission(R"(, "clock": 1, "score": 1000)") + R"(,
      {"name": "Column0", "components": [{"type": "Text"}]}, {"name": "Column1", "components": [{"type": "Text"}]},
      {"name": "Leaderboards", "components": [{"type": "LeaderboardUI", "boards": ["1", "tokens"],
        "rows": 5, "columns": ["Column0", "Column1"]}]})");
  EXPECT_EQ(gc->loginState, "in");
  pl::Text* missions = pl::GameObject::Find("Column0")->GetComponent<pl::Text>();
  // Checked before the run so that a 4200 found later can only come from this win.
  EXPECT_EQ(missions->text().find("4200"), std::string::npos);
  gc->updateScore(4200);
  rt->Frames(61);
  ASSERT_EQ(menu->actions.back(), "Win");
  rt->Frames(1);  // the service answers a frame later

  pl::GameService* service = pl::GameService::Current();
  ASSERT_TRUE(service->BestScore("grp.vb_1"));
  EXPECT_EQ(service->BestScore("grp.vb_1")->value, 4200);
  // The balance started at 0 and the win paid 4200, so both boards hold the same number.
  EXPECT_EQ(service->BestScore("grp.vb_tokens")->value, 4200);
  EXPECT_TRUE(rt->Logged("Game service result: True"));

  pl::GameObject* screen = pl::GameObject::Find("Leaderboards");
  screen->SetActive(false);  // the menu is shown again
  screen->SetActive(true);
  EXPECT_NE(missions->text().find("1.  " + service->localPlayerName() + "   4200"), std::string::npos) << missions->text();
}

TEST_F(GameFixture, ALoseWithAVideoReadyOffersExtraTime) {
  Load("m0", Mission(R"(, "clock": 1, "score": 1000)"));
  // The promo state is static and outlives a single test, so it is reset before use. The second
  // reset comes ahead of the first ASSERT after the run, which would leave the function early on
  // failure.
  PromoVideos::ResetForTests();
  PromoVideos::debug = true;  // a video is always ready
  rt->Frames(61);
  PromoVideos::ResetForTests();
  // With a video ready, a missed target leads to the offer in place of "Lose". Time stands still
  // while the player decides, and no tokens are paid.
  ASSERT_EQ(menu->actions.back(), "ExtraTime");
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  EXPECT_EQ(gc->tokens, 0);
  // A watched video puts 30 s on the clock, sets the mission running again and asks the menu for
  // one countdown.
  gc->onVideoSuccess();
  EXPECT_EQ(gc->gameClock, 30.0f);
  EXPECT_EQ(gc->status, 1);
  EXPECT_EQ(menu->countdowns, 1);
  gc->onVideoFailed();
  EXPECT_EQ(menu->actions.back(), "ExtraTime");
}

TEST_F(GameFixture, FreeRideKeepsItsBestSingleAward) {
  Boot();
  // The stored best has to be there before the scene loads, because the definition reads it when
  // it starts. That is why Boot is called separately first.
  store().SetInt(SettingsKeys::FreeRideScore("freeroam"), 400);
  Load("freeroam", Mission(""));
  EXPECT_FALSE(gc->clock);
  EXPECT_EQ(gc->bestScore, 400);
  EXPECT_EQ(gc->missionBrief, "Free ride! No clock, no targets. Show us your best trick.");
  // On a free ride the score is the largest single award, not the sum: 300, 200 and 500 give 500,
  // not 1000. The best stays at 400 until the 500 beats it.
  for (int award : {300, 200, 500}) gc->updateScore(award);
  EXPECT_EQ(gc->missionScore, 500);
  EXPECT_EQ(gc->bestScore, 500);
  rt->Frames(60);
  EXPECT_EQ(gc->status, 1);  // a free ride is never judged
  // Without a time limit the clock counts up, so 60 frames bring it to about 1 s.
  EXPECT_GT(gc->gameClock, 0.9f);
  // The best is saved under the free ride's own key, and the table of mission scores stays
  // untouched.
  gc->SaveScore();
  EXPECT_EQ(store().GetInt(SettingsKeys::FreeRideScore("freeroam"), 0), 500);
  EXPECT_EQ(gc->scores, (std::vector<int>{0, 0, 0}));
}

// The first title start only raises the launch count and pays nothing. After that, a start pays
// 5000 when its day is later than the stored one. 31 January after 1 February pays nothing and
// leaves 1 February stored, so the repeated 1 February pays nothing either and 2 February pays
// again.
TEST_F(GameFixture, DailyAwardOverASequenceOfDays) {
  Load("title", Mission(""));  // the first title start: launches was 0
  EXPECT_EQ(store().GetInt(SettingsKeys::launches, 0), 1);
  struct Start {
    int year, month, day;
    bool awarded;
  };
  const Start starts[] = {{2027, 1, 5, true},  // no day stored yet: awarded even on the same day
                          {2027, 1, 5, false}, {2027, 1, 6, true}, {2027, 1, 6, false}, {2027, 2, 1, true},
                          // A clock set back, or a trip west over the date line, pays nothing
                          // and keeps the later day.
                          {2027, 1, 31, false}, {2026, 12, 31, false}, {2027, 2, 1, false},
                          {2027, 2, 2, true}, {2028, 1, 1, true}};
  int tokens = gc->tokens;
  for (const Start& s : starts) {
    // The row is captured by value, so the date source the controller keeps does not refer to a
    // loop variable that has gone.
    gc->todaySource = [s] { return pl::LocalDate{s.year, s.month, s.day, 1}; };
    // Cleared so that Sent sees just the messages of this start.
    menu->actions.clear();
    gc->StartMission();
    tokens += s.awarded ? 5000 : 0;
    EXPECT_EQ(gc->tokens, tokens) << s.year << "/" << s.month << "/" << s.day;
    EXPECT_EQ(menu->Sent("DailyTokens"), s.awarded);
  }
  EXPECT_TRUE(rt->Logged("Awarded tokens for today: 01/01/2028"));
  EXPECT_EQ(store().GetString(SettingsKeys::lastDayPlayed, ""), "01/01/2028");
  // Five of the ten starts pay, and 5 x 5000 = 25000 from an opening balance of 0.
  EXPECT_NE(SlotText().find(":tokens:\n25000\n"), std::string::npos);
}

// Near the top of the range, awards and wins stop at the largest balance
// and score instead of wrapping round to a debt.
TEST_F(GameFixture, TokensAndScoresStopAtTheirLargestValue) {
  Load("title", Mission(""));
  const int top = 2147483647;
  gc->tokens = top - 10;
  gc->todaySource = [] { return pl::LocalDate{2027, 3, 1, 1}; };
  // Loading the title used up the first launch, which pays no award, so this second start is the
  // one that pays. 5000 on top of top - 10 would pass the largest 32-bit int and is held at it.
  gc->StartMission();
  EXPECT_EQ(gc->tokens, top);

  Load("m0", Mission(R"(, "clock": 1)"));
  // With a clock the awards add up, unlike on a free ride, so top - 5 plus 100 has to be capped.
  gc->updateScore(top - 5);
  gc->updateScore(100);
  EXPECT_EQ(gc->missionScore, top);
  gc->tokens = top - 1;
  rt->Frames(61);  // won: the run's score is paid in tokens
  ASSERT_EQ(menu->actions.back(), "Win");
  EXPECT_EQ(gc->tokens, top);
  EXPECT_NE(SlotText().find(":tokens:\n2147483647\n"), std::string::npos);
}

TEST_F(GameFixture, AllGoldRewardIsGrantedOnce) {
  Load("test");
  gc->medals = {1, 1, 1};
  // The scene is built directly and not through Load, which would add a second controller with
  // empty medals. The persistent controller carries its three gold medals into the title scene,
  // and `gc` stays valid.
  rt->Scene(R"({"objects": [{"name": "Mission", "components": [{"type": "MissionControl"}]}]})", "title");
  rt->Frames(1);
  EXPECT_TRUE(gc->allGold);
  EXPECT_EQ(gc->grabs[15], 1);
  // In these tables 10 marks the item in use and 1 an owned one. Board 0 started at 10 and drops
  // to 1 when the reward board takes its place.
  EXPECT_EQ(gc->boards[12], 10);
  EXPECT_EQ(gc->boards[0], 1);
  EXPECT_EQ(gc->outfits[12], 10);
  EXPECT_EQ(gc->activeOutfit, 12);
  EXPECT_TRUE(menu->Sent("AllGold"));
  EXPECT_TRUE(rt->Logged("All GOLD!!!!!"));
  // The start that grants the reward is not counted as a launch; the next one below raises the
  // count to 1.
  EXPECT_EQ(store().GetInt(SettingsKeys::launches, 0), 0);

  menu->actions.clear();
  gc->StartMission();
  EXPECT_FALSE(menu->Sent("AllGold"));
  EXPECT_EQ(store().GetInt(SettingsKeys::launches, 0), 1);
  // Reading the slot back shows that the reward state was saved, so a reload does not grant it
  // again.
  gc->loadSlot(0);
  EXPECT_TRUE(gc->allGold);
}

// One definition and what it must hand over. activeBoard is the board in use when the definition
// runs, and hintLastLine is the part of the hint that names the bonus.
struct DefinitionCase {
  const char* name;
  const char* fields;
  int activeBoard;
  const char* brief;
  const char* hintLastLine;
  int multiplier;
  const char* bonusGrab;
  int targetPickups;
};

class DefinitionTest : public GameFixture, public ::testing::WithParamInterface<DefinitionCase> {};

// Load already runs the definition once, with board 0 in use. The test then changes the board and
// calls Start again, so it also shows that a second run replaces the earlier values instead of
// adding to them.
TEST_P(DefinitionTest, HandsTargetsBriefingAndBonusToTheController) {
  const DefinitionCase& k = GetParam();
  Boot();
  Load("m0", Mission(std::string(R"(, "clock": 60)") + k.fields),
       R"(, "steerOnly": false)");  // the controller as loaded before this definition ran
  // Re-run the definition with the board in use the case asks for.
  gc->updateBoard(k.activeBoard);
  auto* def = pl::FindObjectOfType<powderline::MissionControl>();
  def->Start();
  EXPECT_EQ(gc->missionBrief, k.brief);
  // If the hint has no line break, rfind returns npos, and npos + 1 wraps to 0, so the whole hint
  // is compared.
  EXPECT_EQ(gc->hintMessage.substr(gc->hintMessage.rfind('\n') + 1), k.hintLastLine);
  EXPECT_EQ(gc->bonusStartMultiplier, k.multiplier);
  EXPECT_EQ(gc->bonusGrab, k.bonusGrab);
  EXPECT_EQ(gc->targetPickups, k.targetPickups);
  EXPECT_TRUE(gc->clock);
  // Exactly 60, since no frame runs between Start and this check.
  EXPECT_EQ(gc->gameClock, 60.0f);
}

// The multiplier is 2 when the bonus item is in use, or when reward board 12 is, even though that
// row's bonus is outfit 3. A grab bonus hands over the name at its index, so 5 gives "g5". For
// letters the word sets the target: "SHRED" has five letters, which overrides the 2 in the pickups
// field.
INSTANTIATE_TEST_SUITE_P(
    Definitions, DefinitionTest,
    ::testing::Values(
        DefinitionCase{"ScoreTarget", R"(, "score": 5000, "bonusType": "board", "bonusID": 2)", 0,
                       "Mission 1\n\nScore over 5000\n", "Bonus board", 1, "", 0},
        DefinitionCase{"BonusBoardInUse", R"(, "bonusType": "board", "bonusID": 2)", 2, "Mission 1\n\n", "Bonus board",
                       2, "", 0},
        DefinitionCase{"RewardBoardDoublesAnyway", R"(, "bonusType": "dude", "bonusID": 3)", 12, "Mission 1\n\n",
                       "Bonus outfit", 2, "", 0},
        DefinitionCase{"GrabBonus", R"(, "bonusType": "grab", "bonusID": 5)", 0, "Mission 1\n\n", "Bonus grab", 1, "g5",
                       0},
        DefinitionCase{"LettersSpellTheWord", R"(, "pickupName": "letters", "pickupAction": "Collect",
                       "missionWord": "SHRED", "pickups": 2)",
                       0, "Mission 1\n\nCollect 5 letters", "", 1, "", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The briefing's pickup target and the failure line of a pickup mission are
// whole sentences of the language, the name agreeing with the count.
struct CountedCase {
  const char* name;
  const char* language;
  const char* kind;
  int target;
  const char* briefLine;
  const char* loseLine;  // nothing collected
};

class CountedSentenceTest : public GameFixture, public ::testing::WithParamInterface<CountedCase> {};

// Load writes the first briefing in English, so the language is changed afterwards and Start is
// called again to rebuild the text. The failure line is put together only when the clock runs out,
// by then in the new language.
TEST_P(CountedSentenceTest, AgreeWithTheCount) {
  const CountedCase& k = GetParam();
  Load("m0", Mission(std::string(R"(, "clock": 1, "pickupName": ")") + k.kind + R"(", "pickups": )" +
                     std::to_string(k.target)));
  powderline::Translator::ChangeLanguage(k.language);
  pl::FindObjectOfType<powderline::MissionControl>()->Start();
  const std::string& brief = gc->missionBrief;
  // The pickup target is the last paragraph of the briefing, so the text after the final blank
  // line is compared.
  EXPECT_EQ(brief.substr(brief.rfind("\n\n") + 2), k.briefLine);
  rt->Frames(61);  // the 1 s clock runs out
  EXPECT_EQ(gc->endMessage, k.loseLine);
}

// The numbers are picked for their plural forms. In Russian 21 takes the singular and 53 the few
// form, but 11 takes the many form although it ends in 1. Arabic has separate forms for 2, for 5
// and for 95, and the one for 2 carries no numeral. Turkish keeps the noun singular after a
// number.
INSTANTIATE_TEST_SUITE_P(
    Languages, CountedSentenceTest,
    ::testing::Values(
        CountedCase{"EnglishOne", "English", "coins", 1, "Collect 1 coin", "You needed 1 coin but got 0."},
        CountedCase{"RussianFew", "Russian", "snowflakes", 53, "Собери 53 снежинки",
                    "Нужно было собрать 53 снежинки, а собрано 0."},
        CountedCase{"RussianOne", "Russian", "coins", 21, "Собери 21 монету", "Нужно было собрать 21 монету, а собрано 0."},
        CountedCase{"RussianMany", "Russian", "gems", 11, "Собери 11 кристаллов",
                    "Нужно было собрать 11 кристаллов, а собрано 0."},
        CountedCase{"ArabicMany", "Arabic", "snowflakes", 95, "اجمع 95 ندفة ثلج", "كنت تحتاج إلى 95 ندفة ثلج وجمعت 0."},
        CountedCase{"ArabicFew", "Arabic", "snowflakes", 5, "اجمع 5 ندفات ثلج", "كنت تحتاج إلى 5 ندفات ثلج وجمعت 0."},
        CountedCase{"ArabicTwo", "Arabic", "flags", 2, "اجمع علمين", "كنت تحتاج إلى علمين وجمعت 0."},
        CountedCase{"JapaneseCounterWord", "Japanese", "coins", 80, "コインを 80 枚集めよう",
                    "コインが 80 枚必要だったけど、集めたのは 0 枚。"},
        CountedCase{"TurkishVerbLast", "Turkish", "flags", 31, "31 bayrak topla", "31 bayrak gerekiyordu, 0 topladın."},
        CountedCase{"ItalianFeminine", "Italian", "gems", 69, "Raccogli 69 gemme", "Servivano 69 gemme, ne hai prese 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// The controller here keeps its default steerOnly, which is on. The same bonus gives "g5" in the
// GrabBonus case above, where steerOnly is off; here the grab is left empty and the hint names a
// board instead.
TEST_F(GameFixture, SteerOnlyTurnsAGrabBonusIntoAnItemBonus) {
  Load("m0", Mission(R"(, "clock": 60, "bonusType": "grab", "bonusID": 5)"));
  EXPECT_TRUE(gc->steerOnly);
  EXPECT_EQ(gc->bonusGrab, "");
  EXPECT_EQ(gc->hintMessage.substr(gc->hintMessage.rfind('\n') + 1), "Bonus board");  // mission 0 is even
}

}  // namespace
