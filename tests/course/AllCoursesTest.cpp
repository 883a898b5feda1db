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
// and the fall line still passes pickups, but that alone must not win.
class PassiveRideTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PassiveRideTest, RunsTheClockOutAndLoses) {
  const std::string name = GetParam();
  pltest::TestRuntime rt;
  ASSERT_TRUE(StartRide(rt, name));
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  auto* mission = pl::FindObjectOfType<powderline::MissionControl>();
  // The clock, plus time to land a jump it ran out in.
  const double start = pl::Time::time();
  while (gc->status == 1 && pl::Time::time() - start < mission->clock + 10) rt.Frames(1);
  ASSERT_EQ(gc->status, 2) << "the run is judged when the clock runs out";
  const bool fellShort = (gc->targetScore > 0 && gc->missionScore < gc->targetScore) ||
                      (gc->targetPickups > 0 && gc->missionPickups < gc->targetPickups);
  EXPECT_TRUE(fellShort) << "score " << gc->missionScore << " of " << gc->targetScore << ", pickups " << gc->missionPickups
                      << " of " << gc->targetPickups;
  EXPECT_EQ(gc->endMedal, 0);
}

// The first mission of each kind (score, coins, letters), the two whose
// kickers give a passive rider the most (06, 09: within a few per cent of the
// target), the tenth, twentieth and last.
INSTANTIATE_TEST_SUITE_P(Missions, PassiveRideTest,
                         ::testing::Values("mission01", "mission02", "mission03", "mission06", "mission09", "mission10",
                                           "mission20", "mission30"),
                         [](const auto& info) { return std::string(info.param); });

// A rider script: steers for the pickups ahead, pops every kicker and holds
// a grab while high in the air. Prints what it scored. Run by hand with
// PROBE=mission04,mission05 to see what a course gives.
TEST(CourseProbe, DISABLED_Ride) {
  const char* list = getenv("PROBE");
  if (!list) GTEST_SKIP();
  std::stringstream names(list);
  std::string name;
  while (std::getline(names, name, ',')) {
    pltest::TestRuntime rt;
    ASSERT_TRUE(StartRide(rt, name));
    auto* gc = pl::FindObjectOfType<powderline::GameControl>();
    auto* rider = pl::FindObjectOfType<powderline::Boarder>();
    auto* course = pl::FindObjectOfType<powderline::CourseGenerator>();
    auto* mission = pl::FindObjectOfType<powderline::MissionControl>();
    pl::DeviceInput* dev = pl::DeviceInput::Get();
    const auto& ramps = course->layout().ramps;
    float clock = mission->clock > 0 ? mission->clock : 90;
    double start = pl::Time::time();
    int frames = 0;
    bool wasAir = false;
    std::string lastAction;
    float metAt = -1;
    std::map<powderline::Pickup*, std::pair<int, int>> taken;  // pickup: last status, times taken
    float takeoffZ = 0, peak = 0;
    int lastScore = 0, lastPickups = 0;
    bool verbose = getenv("PROBE_JUMPS") != nullptr;
    // PROBE_PASSIVE: no input at all, to see what the course gives for nothing.
    const bool passive = getenv("PROBE_PASSIVE") != nullptr;
    while (pl::Time::time() - start < clock + 2 && gc->status == 1) {
      ++frames;
      pl::Vector3 p = rider->transform().position();
      bool grounded = rider->myAction != "inair" && rider->myAction != "grab";
      bool crouch = false;
      float targetX = 0;
      float bestDz = 1e9f;
      for (const auto& r : ramps)
        if (r.kind == powderline::CourseLayout::RampKind::Kicker && p.z > r.z - 24 && p.z < r.z + r.length - 1.5f) crouch = grounded;
      for (const auto& r : ramps)
        if (r.z + r.length > p.z && r.z - p.z < 50 && r.z - p.z < bestDz) bestDz = r.z - p.z, targetX = r.x;
      for (powderline::Pickup* pk : pl::FindObjectsOfType<powderline::Pickup>()) {
        if (pk->pickupStatus() != 1) continue;
        pl::Vector3 q = pk->transform().position();
        float dz = q.z - p.z;
        if (dz < 2 || dz > 45 || std::abs(q.x - p.x) > dz * 0.8f + 2) continue;
        // A letter is worth more than the next kicker: the word wins the mission.
        if (gc->showLetters && pk->missionPickup) dz -= 50;
        if (dz < bestDz) bestDz = dz, targetX = q.x;
      }
      // Keep clear of the trees ahead.
      for (const auto& t : course->layout().trees) {
        float dz = t.base.z - p.z;
        if (t.trigger && dz > 0 && dz < 16 && std::abs(t.base.x - targetX) < 3.0f) targetX = t.base.x + (p.x < t.base.x ? -3.5f : 3.5f);
      }
      if (passive) grounded = false, crouch = false;
      float dx = targetX - p.x - 0.6f * rider->body()->velocity().x;
      dev->SetKey(pl::Key::Left, grounded && dx < -0.7f);
      dev->SetKey(pl::Key::Right, grounded && dx > 0.7f);
      pl::RaycastHit hit;
      float clearance = 0;
      if (pl::Physics::Raycast(p, pl::Vector3::down(), 100, pl::LayerMask::AllBut({2, 9}), hit)) clearance = hit.distance;
      // Two grabs a jump: the top button, then the left one.
      bool grab = !passive && !grounded && rider->myAirCount > 41 && clearance > 3.0f;
      bool second = rider->myAirCount > 80;
      dev->SetKey(pl::Key::X, grab && !second);
      dev->SetKey(pl::Key::Y, grab && second);
      dev->SetKey(pl::Key::Space, crouch);
      if (!grounded) peak = std::max(peak, clearance);
      if (getenv("PROBE_ARC") && !grounded && frames % 4 == 0) printf("    arc z %.1f x %.1f up %.1f\n", p.z, p.x, clearance);
      lastScore = gc->missionScore;
      rt.Frames(1);
      bool nowAir = rider->myAction == "inair" || rider->myAction == "grab";
      if (nowAir && !wasAir) takeoffZ = rider->transform().position().z, peak = 0;
      if (verbose && wasAir && !nowAir)
        printf("  jump from z %.0f to %.0f peak %.1f %s score +%d\n", takeoffZ, rider->transform().position().z, peak,
               rider->myAction.c_str(), gc->missionScore - lastScore);
      if (verbose && rider->myAction == "wipeout" && lastAction != "wipeout")
        printf("  wipeout at %.1f %.1f msg '%s'\n", rider->transform().position().x, rider->transform().position().z,
               rider->jumpMessage.c_str());
      if (verbose && gc->missionPickups != lastPickups)
        printf("  pickup %d at x %.1f z %.1f\n", gc->missionPickups, rider->transform().position().x,
               rider->transform().position().z);
      lastPickups = gc->missionPickups;
      if (metAt < 0 && (mission->score > 0 ? gc->missionScore >= mission->score : gc->missionPickups >= mission->pickups))
        metAt = static_cast<float>(pl::Time::time() - start);
      for (powderline::Pickup* pk : pl::FindObjectsOfType<powderline::Pickup>()) {
        auto& e = taken[pk];
        if (e.first == 1 && pk->pickupStatus() == 2) ++e.second;
        e.first = pk->pickupStatus();
      }
      wasAir = nowAir;
      lastAction = rider->myAction;
    }
    if (getenv("PROBE_ITEMS"))
      for (auto& [pk, e] : taken) {
        pl::Vector3 q = pk->transform().position();
        if (pk->pickupStatus() == 2) q.y += powderline::Pickup::kHideDepth;
        pl::RaycastHit h;
        float above = pl::Physics::Raycast(q + pl::Vector3{0, 30, 0}, pl::Vector3::down(), 100, pl::LayerMask::AllBut({2, 9}), h) ? q.y - h.point.y : -1;
        if (q.z < course->settings.loopLength) printf("  item score %d at x %.0f z %.0f up %.1f taken %d\n", pk->score, q.x, q.z, above, e.second);
      }
    for (pl::Key k : {pl::Key::Left, pl::Key::Right, pl::Key::X, pl::Key::Y, pl::Key::Space}) dev->SetKey(k, false);
    rt.Frames(120);
    nlohmann::json report = nlohmann::json::parse(rt.runtime.BuildReport());
    const auto& ride = report["rider"];
    printf("%s: score %d pickups %d (target score %d pickups %d, medals %d/%d/%d) met at %.0f s medal %d '%s' loops %d landings %d wipeouts %d resets %d\n",
           name.c_str(), gc->missionScore, gc->missionPickups, mission->score, mission->pickups, mission->bronzeScore,
           mission->silverScore, mission->goldScore, metAt, gc->endMedal, gc->endMessage.c_str(), ride["courseLoops"].get<int>(),
           ride["cleanLandings"].get<int>(), ride["wipeouts"].get<int>(), ride["fallResets"].get<int>());
  }
}

}  // namespace
}  // namespace coursetest
