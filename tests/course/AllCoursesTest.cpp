// Every course scene of the game, loaded through the real runtime: the loop
// markers, the rider and the mission are there, every mission's targets can
// be met with what its course places, and each course is its own and builds
// alike every time.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "course/CourseGenerator.h"
#include "course/HintCrate.h"
#include "course/Pickup.h"
#include "game/GameControl.h"
#include "game/MissionControl.h"
#include "game/NamedComponents.h"
#include "platform/core/Resources.h"
#include "platform/input/DeviceInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/TextMesh.h"
#include "RideStart.h"
#include "rider/Boarder.h"
#include "support/TestRuntime.h"

namespace coursetest {
namespace {

using nlohmann::json;


// A rider who falls, steers wide or stops for a wipeout still makes this
// much way down the fall line (the rider's speed cap is 50).
constexpr float kSlowRiderSpeed = 25;

json Content() {
  auto text = pl::Resources().ReadText("data/content.json");
  return text ? json::parse(*text, nullptr, false) : json();
}

// What one lap of a loaded course offers.
struct Lap {
  int pickups = 0;  // mission pickups that are not letters (crates included)
  int letters = 0;
};

Lap CountLap(const powderline::CourseGenerator& course) {
  // Past "MoveTrigger" the rider is taken back up the loop: nothing there is reached.
  const float end = course.settings.loopLength - powderline::CourseLayout::kMoveTriggerLead;
  auto onLap = [&](pl::Component* c) {
    float z = c->transform().position().z;
    return z >= 0 && z < end;
  };
  Lap lap;
  for (powderline::Pickup* p : pl::FindObjectsOfType<powderline::Pickup>()) {
    if (!onLap(p)) continue;
    if (!p->missionPickup) continue;
    if (p->gameObject().GetComponentInChildren<pl::TextMesh>(true))
      ++lap.letters;
    else
      ++lap.pickups;
  }
  for (powderline::HintCrate* c : pl::FindObjectsOfType<powderline::HintCrate>()) {
    if (!onLap(c)) continue;
    if (c->missionPickup) ++lap.pickups;
  }
  return lap;
}

class AllCoursesTest : public ::testing::TestWithParam<const char*> {};

// Each scene is loaded once (a course takes a fifth of a second to build)
// and checked for everything at once.
TEST_P(AllCoursesTest, LoadsWholeAndItsMissionCanBeWon) {
  const std::string name = GetParam();
  if (!pl::Resources().Find("scenes/" + name + ".json")) GTEST_SKIP() << name << " is not written yet";
  pltest::TestRuntime rt;
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow(name)) << rt.runtime.scenes().lastError();
  auto* course = pl::FindObjectOfType<powderline::CourseGenerator>();
  auto* mission = pl::FindObjectOfType<powderline::MissionControl>();
  ASSERT_NE(course, nullptr);
  ASSERT_NE(mission, nullptr);
  json content = Content();
  const bool freeRide = name.rfind("mission", 0) != 0;

  {
    SCOPED_TRACE("objects");
    for (const char* n : {"Track", "RampA", "RampB", "MoveTrigger", "DummyStart"}) EXPECT_NE(rt.Find(n), nullptr) << n;
    pl::GameObject* rider = rt.Find("Player1");
    ASSERT_NE(rider, nullptr);
    EXPECT_NE(rider->GetComponent<powderline::Boarder>(), nullptr);
    EXPECT_EQ(pl::FindObjectsOfType<powderline::MissionControl>().size(), 1u);
    EXPECT_FALSE(rt.LoggedContaining("CourseGenerator: no template")) << "every collectible's template exists";
    EXPECT_EQ(mission->clock == 0, freeRide) << "free rides have no clock, missions do";
  }
  if (!freeRide || !mission->bonusType.empty()) {
    SCOPED_TRACE("bonus");
    const std::string& type = mission->bonusType;
    ASSERT_TRUE(type == "board" || type == "dude" || type == "grab") << type;
    EXPECT_GE(mission->bonusID, 0);
    EXPECT_LT(static_cast<size_t>(mission->bonusID), content[type == "grab" ? "grabNames" : "outfitNames"].size());
    EXPECT_NE(mission->bonusID, type == "grab" ? 15 : 12) << "the all-gold rewards are no bonus";
  }
  {
    SCOPED_TRACE("the same settings build the same course");
    powderline::CourseShape shape(course->settings);
    auto again = powderline::CourseLayout::Build(course->settings, shape, powderline::CourseTheme::Named(course->settings.theme));
    EXPECT_EQ(again.Digest(), course->layout().Digest());
  }
  if (mission->clock == 0) return;

  SCOPED_TRACE("targets");
  const Lap lap = CountLap(*course);
  // Whole laps a slow rider rides within the clock.
  const float laps = std::floor(mission->clock * kSlowRiderSpeed / course->settings.loopLength);
  EXPECT_LT(mission->bronzeScore, mission->silverScore);
  EXPECT_LT(mission->silverScore, mission->goldScore);
  EXPECT_LE(mission->score, mission->bronzeScore) << "a won run earns at least bronze";
  // The score target sits above what the kickers and the fall line give a
  // rider who never touches the controls (PassiveRideTest below), so the
  // collectibles alone no longer pay for it: jumps and grabs must.
  if (mission->pickupName == "letters") {
    const auto& words = content["missionWords"];
    EXPECT_NE(std::find(words.begin(), words.end(), mission->missionWord), words.end()) << mission->missionWord;
    EXPECT_LE(mission->missionWord.size(), 10u);
    // Every mission pickup spells the next letter, so coins or crates here
    // would spell the word for the rider.
    EXPECT_EQ(lap.pickups, 0) << "only letters may count in a letters mission";
    EXPECT_GE(lap.letters * laps, static_cast<float>(mission->missionWord.size()))
        << lap.letters << " letters a lap, " << laps << " laps";
    return;
  }
  EXPECT_EQ(lap.letters, 0) << "letters belong to letters missions";
  EXPECT_GT(mission->score + mission->pickups, 0) << "a mission without a target";
  if (mission->pickups > 0) {
    const auto& kinds = content["pickupNames"];
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), mission->pickupName), kinds.end()) << mission->pickupName;
    // A quarter of them may be missed and the target still met.
    EXPECT_LE(static_cast<float>(mission->pickups), lap.pickups * laps * 0.75f)
        << lap.pickups << " pickups a lap, " << laps << " laps";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, AllCoursesTest, ::testing::ValuesIn(kCourses),
                         [](const auto& info) { return std::string(info.param); });

// Different seeds draw different ground, forests and rocks.
TEST(AllCoursesSetTest, EveryCourseHasItsOwnSeed) {
  std::map<int, std::string> seen;
  for (const char* name : kCourses) {
    auto text = pl::Resources().ReadText(std::string("scenes/") + name + ".json");
    if (!text) continue;
    json scene = json::parse(*text, nullptr, false);
    ASSERT_FALSE(scene.is_discarded()) << name;
    int seed = -1;
    for (const auto& obj : scene["objects"])
      for (const auto& c : obj.value("components", json::array()))
        if (c.value("type", "") == "CourseGenerator") seed = c.value("seed", 1);
    ASSERT_NE(seed, -1) << name << " has no course generator";
    auto [it, fresh] = seen.emplace(seed, name);
    EXPECT_TRUE(fresh) << name << " shares its seed with " << it->second;
  }
}

// A rider who never touches the controls: the kickers still throw the board
// and the fall line still passes pickups, but that alone must stay well short
// of every mission's target (under 80 % of it), so that winning takes riding.
class PassiveRideTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PassiveRideTest, StaysWellShortOfTheTarget) {
  const std::string name = GetParam();
  pltest::TestRuntime rt;
  ASSERT_TRUE(StartRide(rt, name));
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  auto* mission = pl::FindObjectOfType<powderline::MissionControl>();
  // The clock, plus time to land a jump it ran out in.
  const double start = pl::Time::time();
  while (gc->status == 1 && pl::Time::time() - start < mission->clock + 10) rt.Frames(1);
  ASSERT_EQ(gc->status, 2) << "the run is judged when the clock runs out";
  if (gc->targetScore > 0) {
    EXPECT_LT(gc->missionScore, 0.8 * gc->targetScore) << "score " << gc->missionScore << " of " << gc->targetScore;
  }
  if (gc->targetPickups > 0) {
    EXPECT_LT(gc->missionPickups, 0.8 * gc->targetPickups) << "pickups " << gc->missionPickups << " of " << gc->targetPickups;
  }
  EXPECT_EQ(gc->endMedal, 0);
}

constexpr const char* kMissions[] = {
    "mission01", "mission02", "mission03", "mission04", "mission05", "mission06", "mission07", "mission08",
    "mission09", "mission10", "mission11", "mission12", "mission13", "mission14", "mission15", "mission16",
    "mission17", "mission18", "mission19", "mission20", "mission21", "mission22", "mission23", "mission24",
    "mission25", "mission26", "mission27", "mission28", "mission29", "mission30"};
INSTANTIATE_TEST_SUITE_P(Missions, PassiveRideTest, ::testing::ValuesIn(kMissions),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace coursetest
