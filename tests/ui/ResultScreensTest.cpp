/*
 * Shows the countdown, end-of-mission, hint and fade screens in a headless scene and checks what
 * the player would see and hear. Most tests build menus as JSON, set fields on the game
 * controller, call DoAction to show a menu and then read the pictures, texts and sound objects
 * found by name. The fields have to be set before DoAction, because a screen takes its content
 * from them when it is shown. Time is counted in frames of a sixtieth of a second, so frame counts
 * in the tests stand for seconds.
 */
#include <string>
#include <vector>

#include "game/TextFormat.h"
#include "localisation/Translator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CountdownUI.h"
#include "ui/FadeInOut.h"
#include "ui/HintPages.h"
#include "ui/HintUI.h"
#include "ui/MenuFixture.h"

using menutest::MenuTest;

namespace {

// Sets up a countdown with game time stopped, so its sequence has to run on real time. Watch
// records each change of picture with its time, and the tests compare that list with the expected
// sequence.
class CountdownTest : public MenuTest {
 protected:
  void SetUp() override {
    const std::string countdown = menutest::Menu(
        "Countdown", R"("components": [{"type": "RectTransform"}, {"type": "CountdownUI",
          "numberSprites": ["n3", "n2", "n1", "go"], "sounds": ["countdown3", "countdown2", "countdown1", "countdown_go"]}],
        "children": [{"name": "Number", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "TweenAnimation", "autoPlay": false}]}])");
    Load(menutest::Controller(R"(, "enabled": false)") + "," +
         menutest::Menus(menutest::Menu("Main") + "," + menutest::Menu("Briefing") + "," + countdown + "," +
                         menutest::Menu("Game")));
    pl::Time::setTimeScale(0);  // a course is loaded with game time stopped
  }
  // Frames until the picture changes or the menu leaves the countdown.
  struct Step {
    // Holds the sprite name during the countdown and the name of the current menu once it has
    // ended.
    std::string sprite;
    // Real seconds since Watch was called, not since the countdown was shown.
    double at;
  };
  // Samples before running each frame, so the first entry is what is on screen at time 0. With 4.5
  // seconds it takes 271 samples, from frame 0 to frame 270.
  std::vector<Step> Watch(double seconds) {
    std::vector<Step> seen;
    std::string last;
    const double start = rt.runtime.clock().realtimeSinceStartup();
    for (int f = 0; f <= static_cast<int>(seconds * 60); ++f) {
      // The picture counts only while its object is active in the hierarchy; otherwise the menu
      // name is recorded instead.
      pl::GameObject* n = mc->MenuTransform("Countdown")->transform().Find("Number")->gameObject().activeInHierarchy()
                              ? rt.Find("Number")
                              : nullptr;
      std::string now = mc->currentMenu == "Countdown" && n ? n->GetComponent<pl::Image>()->sprite() : mc->currentMenu;
      // Repeated samples are dropped, so a picture shown for 60 frames gives one entry.
      if (now != last) seen.push_back({now, rt.runtime.clock().realtimeSinceStartup() - start});
      last = now;
      rt.Frames(1);
    }
    return seen;
  }
};

TEST_F(CountdownTest, FourPicturesOneSecondApartInRealTime) {
  mc->DoAction("Countdown");
  // Half a second longer than the four seconds the sequence takes, so a change that should not
  // happen after Game would appear as a sixth entry.
  std::vector<Step> seen = Watch(4.5);
  ASSERT_EQ(seen.size(), 5u);
  const char* expected[] = {"n3", "n2", "n1", "go", "Game"};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].sprite, expected[i]);
    // Entry i is due at i seconds. The margin is one and a half frames, 0.025 s, as a change can
    // only be noticed at a frame.
    EXPECT_NEAR(seen[i].at, static_cast<double>(i), 1.5 / 60) << expected[i];
  }
  EXPECT_EQ(gc->status, 1);  // Unpause came with the fourth picture
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
}

TEST_F(CountdownTest, ShowingAgainStartsOverWithOneSequence) {
  mc->DoAction("Countdown");
  // 90 frames are 1.5 s, which is halfway through the second picture, step 1.
  rt.Frames(90);
  EXPECT_EQ(rt.Find("Countdown")->GetComponent<powderline::CountdownUI>()->step(), 1);
  mc->DoAction("Countdown");  // the current menu shown again: off and on
  std::vector<Step> seen = Watch(4.5);
  // If the first sequence were still running beside the new one, its pictures would add entries or
  // bring Game earlier than 4 s.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].sprite, "n3");
  EXPECT_NEAR(seen[4].at, 4.0, 1.5 / 60);
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
}

// One result of a mission: medal 0 is none, 1 gold, 2 silver and 3 bronze. tip says whether the
// screen shows the controller's own tip for the next star.
struct MedalCase {
  int medal;
  float pitch;  // 0: no sound
  bool tip;
};

class EndScreen : public MenuTest, public ::testing::WithParamInterface<MedalCase> {};

// No frame runs between DoAction and the checks, so the screen has to be filled in completely
// while it is being shown.
TEST_P(EndScreen, MedalPictureSoundAndTip) {
  const MedalCase& c = GetParam();
  const std::string win = menutest::Menu(
      "Win", R"("components": [{"type": "RectTransform"}, {"type": "EndMissionUI", "stars": ["gold", "silver", "bronze"],
        "soundMedal": "medal", "starImage": "MenuControl/Win/Medal", "endHighest": "MenuControl/Win/Best",
        "endUnlocked": "MenuControl/Win/Unlocked", "endTip": "MenuControl/Win/Tip", "starRow": "MenuControl/Win/Stars",
        "starRowSprites": ["s0", "s1", "s2", "s3"]}],
      "children": [{"name": "Medal", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Stars", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Best", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Unlocked", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Tip", "components": [{"type": "RectTransform"}, {"type": "Text"}]}])");
  Load(menutest::Controller(R"(, "enabled": false)") + "," +
       R"({"name": "Mission", "components": [{"type": "MissionControl", "clock": 0, "goldScore": 10000,
         "silverScore": 5000, "bronzeScore": 2000}]},)" +
       menutest::Menus(menutest::Menu("Main") + "," + win));
  // Set after Load, whose first frame runs every Start, so start-up cannot overwrite these values.
  gc->endMedal = c.medal;
  gc->missionScore = 1500;  // what a run passed without a medal scored
  gc->endMedalTip = "Score 10000 for the next star";
  gc->endHighest = true;
  gc->endUnlocked = false;
  mc->DoAction("Win");
  pl::Image* medal = rt.Find("Medal")->GetComponent<pl::Image>();
  EXPECT_EQ(medal->enabled(), c.medal > 0);
  const char* pictures[] = {"gold", "silver", "bronze"};
  // The pictures are listed from gold, so medal 1 is entry 0. The star row further down uses the
  // medal number itself, with s0 for no medal.
  if (c.medal > 0) { EXPECT_EQ(medal->sprite(), pictures[c.medal - 1]); }
  // A pitched sound leaves an object with this name in the world, so counting them shows whether
  // the medal was heard and how often.
  std::vector<float> pitches;
  for (auto& o : rt.runtime.world().objects())
    if (o && o->name == "One shot pitch audio") pitches.push_back(o->GetComponent<pl::AudioSource>()->pitch);
  if (c.pitch > 0) {
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_FLOAT_EQ(pitches[0], c.pitch);
  } else {
    EXPECT_TRUE(pitches.empty());
  }
  // Stars filled for the medal; passed without one, how far the first medal was.
  EXPECT_EQ(rt.Find("Stars")->GetComponent<pl::Image>()->sprite(), "s" + std::to_string(c.medal));
  // Bronze needs 2000 and the run scored 1500, so the text says that 500 are missing.
  const std::string shortOf = powderline::TextFormat::Format(powderline::TextFormat::Translate("medal_short"),
                                                             {"500", powderline::TextFormat::Translate("medal_bronze")});
  // Three outcomes: silver and bronze show the controller's tip, no medal shows how far bronze
  // was, and gold shows nothing because no higher star is left.
  EXPECT_EQ(rt.Find("Tip")->GetComponent<pl::Text>()->text(), c.tip ? gc->endMedalTip : c.medal == 0 ? shortOf : "");
  EXPECT_TRUE(rt.Find("Best")->GetComponent<pl::Image>()->enabled());
  EXPECT_FALSE(rt.Find("Unlocked")->GetComponent<pl::Image>()->enabled());
}

// The pitch drops by 0.1 with each lower medal, from 0.9 for gold to 0.7 for bronze.
INSTANTIATE_TEST_SUITE_P(Medals, EndScreen,
                         ::testing::Values(MedalCase{0, 0, false}, MedalCase{1, 0.9f, false}, MedalCase{2, 0.8f, true},
                                           MedalCase{3, 0.7f, true}));

TEST_F(MenuTest, HintPanelShowsOnePageAfterTwoRefreshes) {
  const std::string hint =
      menutest::Menu("Hint", R"("components": [{"type": "RectTransform"}, {"type": "HintUI", "hintType": "hint"}])");
  Load(menutest::Controller(R"(, "enabled": false)") + "," + menutest::Menus(menutest::Menu("Main") + "," + hint));
  // Missions are counted from 0 here, so 1 is the second mission, whose page is coins.
  gc->activeMission = 1;  // the "Hint" action shows the mission's own page
  mc->DoAction("Hint");
  rt.Frames(1);
  // Each refresh must replace the page instead of adding one. Two in a row, with no frame between
  // them, would otherwise leave several children under the panel.
  mc->RefreshUI();
  mc->RefreshUI();
  rt.Frames(1);
  pl::GameObject* panel = rt.Find("Hint");
  ASSERT_EQ(panel->transform().children().size(), 1u);
  EXPECT_EQ(panel->transform().children()[0]->gameObject().name, "HintPage_coins");
  EXPECT_TRUE(rt.LoggedContaining("HINT: HintPage_coins"));
}

// Each mission that brings a new idea opens with its page: a picture of the
// move and its keys on keyboard and pad.
TEST_F(MenuTest, EachNewIdeaOpensWithItsMissionsPage) {
  // The numbers count missions from 1, as a player would, and are lowered by one when set on the
  // controller. Missions that are absent from the list are not checked here.
  const std::pair<int, const char*> firsts[] = {
      {1, "steer_jump"}, {2, "coins"},        {3, "letters"},      {4, "lines"},       {5, "grabs"},
      {6, "rails"},      {7, "spins"},        {8, "air_pickups"},  {9, "flips"},       {11, "trees"},
      {12, "land_straight"}, {13, "multiply"}, {15, "bonus_board"}, {16, "bonus_outfit"}, {19, "bonus_grab"},
      {20, "clock"},     {22, "combo"},       {24, "flags"}};
  const std::string hint =
      menutest::Menu("Hint", R"("components": [{"type": "RectTransform"}, {"type": "HintUI", "hintType": "hint"}])");
  Load(menutest::Controller(R"(, "enabled": false)") + "," + menutest::Menus(menutest::Menu("Main") + "," + hint));
  for (const auto& [mission, idea] : firsts) {
    SCOPED_TRACE(idea);
    gc->activeMission = mission - 1;
    // After the first round Hint is already the current menu, so this also checks that showing it
    // again swaps the old page for the new mission's.
    mc->DoAction("Hint");
    rt.Frames(1);
    pl::GameObject* panel = rt.Find("Hint");
    ASSERT_EQ(panel->transform().children().size(), 1u);
    EXPECT_EQ(panel->transform().children()[0]->gameObject().name, std::string("HintPage_") + idea);
    const std::string sprite = rt.Find("Picture")->GetComponent<pl::Image>()->sprite();
    EXPECT_EQ(sprite, std::string("ui/hint_") + idea);
    // A sprite name alone does not prove there is a picture, so the file is looked up too, for
    // example textures/ui/hint_coins.png.
    EXPECT_TRUE(rt.runtime.resources().Find("textures/" + sprite + ".png"));
    for (const char* keys : {"Keyboard1", "Pad1"}) EXPECT_NE(rt.Find(keys)->GetComponent<pl::Text>()->text(), "");
  }
}

// Read right to left, a page changes sides: the picture moves to the left
// edge and the lesson starts at the right edge of its box.
TEST_F(MenuTest, HintPagesMirrorForRightToLeftLanguages) {
  const std::string hint =
      menutest::Menu("Hint", R"("components": [{"type": "RectTransform"}, {"type": "HintUI", "hintType": "hint"}])");
  Load(menutest::Controller(R"(, "enabled": false)") + "," + menutest::Menus(menutest::Menu("Main") + "," + hint));
  struct Side {
    const char* language;
    float pictureAnchorX, pictureX;
    pl::TextAnchor body;
  };
  // Anchor and pivot at 1 with x -20 put the picture 20 units inside the right edge. For Arabic, 0
  // and +20 mirror that at the left edge.
  for (const Side& side : {Side{"English", 1, -20, pl::TextAnchor::UpperLeft},
                           Side{"Arabic", 0, 20, pl::TextAnchor::UpperRight}}) {
    SCOPED_TRACE(side.language);
    // The language is changed before the panel is shown, so the page is laid out for it.
    powderline::Translator::ChangeLanguage(side.language);
    mc->DoAction("Hint");
    rt.Frames(1);
    auto* picture = rt.Find("Picture")->GetComponent<pl::RectTransform>();
    EXPECT_EQ(picture->anchorMin().x, side.pictureAnchorX);
    EXPECT_EQ(picture->pivot().x, side.pictureAnchorX);
    EXPECT_EQ(picture->anchoredPosition().x, side.pictureX);
    EXPECT_EQ(rt.Find("Body")->GetComponent<pl::Text>()->alignment, side.body);
  }
}

// Every label of every hint page fits its box in every language, at the
// size best fit settles on, with every character in the fonts.
TEST_F(MenuTest, HintPagesFitInEveryLanguage) {
  const std::string hint =
      menutest::Menu("Hint", R"("components": [{"type": "RectTransform"}, {"type": "HintUI", "hintType": "hint"}])");
  Load(menutest::Controller(R"(, "enabled": false)") + "," + menutest::Menus(menutest::Menu("Main") + "," + hint));
  const int pages = static_cast<int>(powderline::HintPages::Get("ui/hints").hints.size());
  ASSERT_GE(pages, 15);
  int checked = 0;
  for (const char* language : powderline::Translator::kLanguages) {
    powderline::Translator::ChangeLanguage(language);
    for (int mission = 0; mission < pages; ++mission) {
      gc->activeMission = mission;
      mc->DoAction("Hint");
      rt.Frames(1);
      // Fetched anew each time, because showing the panel replaces the page and an older pointer
      // would no longer be valid.
      pl::GameObject* page = &rt.Find("Hint")->transform().children()[0]->gameObject();
      for (pl::Text* label : page->GetComponentsInChildren<pl::Text>()) {
        SCOPED_TRACE(std::string(language) + " " + page->name + " " + label->gameObject().name + ": " + label->text());
        const pl::Rect box = label->gameObject().GetComponent<pl::RectTransform>()->rect();
        EXPECT_FALSE(label->text().empty());
        EXPECT_EQ(label->missingGlyphs(), 0);
        // One unit of slack allows for rounding in the measured text size.
        EXPECT_LE(label->preferredSize().x, box.width + 1);
        EXPECT_LE(label->preferredSize().y, box.height + 1);
        ++checked;
      }
    }
  }
  // Without this count the test would pass even if no labels were found. For 20 pages the floor is
  // 15 * 20 * 6 = 1800 labels.
  EXPECT_GE(checked, 15 * pages * 6);  // title, lesson, two captions and a row of keys at least
}

TEST_F(MenuTest, FadeOutLoadsTheSceneAtFullBlackAfter34Passes) {
  // This scene has no game or menu controller, so gc and mc cannot be used in this test.
  Load(R"({"name": "Fader", "components": [{"type": "FadeInOut"}]})");
  auto* fade = pl::FindObjectOfType<powderline::FadeInOut>();
  rt.Frames(40);  // faded in
  EXPECT_EQ(fade->currentAlpha(), 0.0f);
  fade->fadeOut("title");
  int passes = 0;
  // The limit of 60 passes ends the loop with a failed check if the scene never loads.
  while (rt.runtime.scenes().activeSceneName() != "title" && passes < 60) {
    rt.Frames(1);
    ++passes;
  }
  EXPECT_EQ(passes, 34);
  // The same pointer is read after the scene has changed, so the fader has to survive the load.
  // Direction -1 is fading in.
  EXPECT_EQ(fade->direction(), -1);  // and the new scene fades in by itself
  rt.Frames(34);
  EXPECT_EQ(fade->currentAlpha(), 0.0f);
}

}  // namespace
