// The medal ladder every medal display reads, and the greeting of the title
// and the daily award.
#include <string>

#include "game/TextFormat.h"
#include "platform/ui/Text.h"
#include "ui/Greeting.h"
#include "ui/MedalLadder.h"
#include "ui/MenuFixture.h"

using menutest::MenuTest;
using powderline::MedalLadder;
using powderline::TextFormat;

namespace {

// Medal codes run 1 gold, 2 silver, 3 bronze, so a lower code is better, except 0, which means no
// medal when earned and nothing further to win as the next one.
struct RungCase {
  int result;
  int medal;      // earned
  int next;       // threshold of the next better medal, 0 at gold
  int nextMedal;  // its code
  const char* shortOf;  // the next medal's name id, or "" at gold
};

class MedalRungs : public ::testing::TestWithParam<RungCase> {};

TEST_P(MedalRungs, MedalNextThresholdAndDistance) {
  const RungCase& c = GetParam();
  MedalLadder l;
  l.gold = 10000, l.silver = 5000, l.bronze = 2000;
  // Starts at -1, which is no medal code, so a NextThreshold that leaves it unset is caught even
  // at gold, where the right answer is 0.
  int nextMedal = -1;
  EXPECT_EQ(l.MedalFor(c.result), c.medal);
  EXPECT_EQ(l.NextThreshold(c.result, &nextMedal), c.next);
  EXPECT_EQ(nextMedal, c.nextMedal);
  // Built from the same translated template the code uses, so the check does not depend on the
  // wording. The number is the distance to the next threshold: a result of 1999 is 1 short of
  // bronze at 2000.
  const std::string expected = *c.shortOf ? TextFormat::Format(TextFormat::Translate("medal_short"),
                                                                {std::to_string(c.next - c.result), TextFormat::Translate(c.shortOf)})
                                          : "";
  EXPECT_EQ(powderline::MedalShortOf(l, c.result), expected);
}

// Thresholds are inclusive: 1999 earns nothing while 2000 earns bronze, and exactly 5000 is
// already silver with gold next.
INSTANTIATE_TEST_SUITE_P(Ladder, MedalRungs,
                         ::testing::Values(RungCase{0, 0, 2000, 3, "medal_bronze"}, RungCase{1999, 0, 2000, 3, "medal_bronze"},
                                           RungCase{2000, 3, 5000, 2, "medal_silver"}, RungCase{5000, 2, 10000, 1, "medal_gold"},
                                           RungCase{12000, 1, 0, 0, ""}));

TEST_F(MenuTest, MedalScoresShowTheLoadedMissionsLadder) {
  Load(menutest::Controller(R"(, "enabled": false)") +
       R"(, {"name": "Mission", "components": [{"type": "MissionControl", "clock": 0, "goldScore": 59500,
         "silverScore": 45500, "bronzeScore": 31500}]},
       {"name": "Medals", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "MedalScores"}]})");
  auto* t = rt.Find("Medals")->GetComponent<pl::Text>();
  // The message makes the label rebuild its text at a known moment, after the mission's thresholds
  // are in place.
  rt.Find("Medals")->SendMessage("UpdateUI");
  const std::string shown = t->text();
  // Looks for the parts rather than the full text, so the layout can change as long as the three
  // thresholds and the upper-case medal name stay.
  for (const char* part : {"59500", "45500", "31500"}) EXPECT_NE(shown.find(part), std::string::npos) << shown;
  EXPECT_NE(shown.find(TextFormat::ToUpper(TextFormat::Translate("medal_gold"))), std::string::npos) << shown;
}

// Both totals move together, from 0 and 0 to 4200 and 1, so the cases cover a wholly new player
// and one with both score and stars. UpdateUI is sent again after the change because the label has
// to be rebuilt from the new totals.
TEST_F(MenuTest, ANewPlayerIsGreetedAsNewAndAReturningOneAsBack) {
  Load(menutest::Controller(R"(, "enabled": false)") +
       R"(, {"name": "Hello", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "Greeting"}]})");
  auto* t = rt.Find("Hello")->GetComponent<pl::Text>();
  gc->totalScore = 0;
  gc->totalStars = 0;
  rt.Find("Hello")->SendMessage("UpdateUI");
  EXPECT_EQ(t->text(), TextFormat::Translate("welcome_new"));
  gc->totalScore = 4200;
  gc->totalStars = 1;
  rt.Find("Hello")->SendMessage("UpdateUI");
  EXPECT_EQ(t->text(), TextFormat::Translate("welcome_back"));
}

}  // namespace
