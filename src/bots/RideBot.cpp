#include "bots/RideBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "course/CourseGenerator.h"
#include "course/CourseLayout.h"
#include "course/Pickup.h"
#include "game/GameControl.h"
#include "game/MissionControl.h"
#include "game/NamedComponents.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DeviceInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"

namespace powderline {

namespace {

// How each skill rides. Distances in world units, times in seconds.
struct SkillTuning {
  bool steers, jumps, collects;
  float lookAhead;       // how far ahead it plans its line
  float agility;         // how far across it trusts itself to get: units per (second to get there) squared
  float wantedAgility;   // the same for what the mission asks for
  float lineRefresh;     // seconds between looks ahead (0: every frame)
  float lineNoise;       // world units of error in the line it picks
  float deadZone;        // how far off the line before it steers
  float maxSideSpeed;    // units a second it lets itself drift across the slope
  float crouchLead;      // starts crouching this far before a kicker
  float kickerTakeRate;  // share of kickers it jumps
  float holdTooLongRate; // share of jumps it holds a grab into the landing
  int maxTricks;         // grabs and spins a jump
  float treeLook;        // how far ahead it sees a tree in its way
  float jumpWorth;       // what a kicker is worth to it, in coins on the snow
  float stray;           // how far off the way to the next kicker it goes for points (not for what the mission asks)
  float maxSpeed;        // units a second it lets the board run on the snow
  float railWorth;       // what riding a rail is worth to it, in coins on the snow (0: it rides past rails)
};

SkillTuning TuningOf(RideBot::Skill s) {
  using S = RideBot::Skill;
  switch (s) {
    case S::Passive: return {false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    case S::Blind: return {false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.15f, 1, 0, 0, 0, 0, 0};
    case S::Novice: return {true, true, true, 42, 0.6f, 0.85f, 0.5f, 2.0f, 1.2f, 6, 7, 0.5f, 0.2f, 1, 20, 1.5f, 5, 100, 0};
    case S::Club: return {true, true, true, 55, 0.6f, 1.1f, 0.3f, 1.4f, 0.9f, 8, 20, 0.9f, 0.05f, 1, 45, 1.5f, 6, 100, 0};
    case S::Expert: return {true, true, true, 70, 0.7f, 1.6f, 0, 0, 0.4f, 13, 24, 1.0f, 0, 3, 55, 5.0f, 1000, 42, 1.0f};
  }
  return {};
}

constexpr float kRailLineUp = 4;  // units before a rail's start the board is on its line
constexpr float kRailOnTheWay = 3;  // units a rail's end may lie off the way to the next kicker
constexpr float kRailHopTime = 0.6f;  // seconds off the snow after leaving a rail's end
constexpr float kAirPickupHeight = 1.8f;  // units over the snow a pickup is out of reach without a jump
constexpr float kPoppedFlight = 1.6f;  // seconds a popped kicker keeps the rider off the snow
constexpr float kWordLookAhead = 1.3f;  // how much further than usual an expert hunting a word plans
constexpr float kFlightReach = 9;  // units across the rider's line a letter may lie and still be flown over
constexpr int kPlanGrab = 1, kPlanSecondGrab = 2, kPlanSpin = 4;
constexpr float kSpinRate = 270;  // degrees a second the rider turns while the spin key is held

bool Airborne(const std::string& action) { return action == "inair" || action == "grab"; }

}  // namespace

struct RiderView {
  pl::Vector3 position, velocity;
  bool grounded = false;
  float clearance = 0;  // snow below the board, world units
};

namespace {

// Whether a letter of the word lies on the snow where a popped jump off a
// lip at lipZ would carry the rider over it.
bool LetterUnderFlight(const RiderView& view, float lipZ) {
  const float far = lipZ + std::max(10.0f, view.velocity.z) * kPoppedFlight;
  for (Pickup* pk : pl::FindObjectsOfType<Pickup>()) {
    if (pk->pickupStatus() != 1 || !pk->missionPickup) continue;
    const pl::Vector3 q = pk->transform().position();
    if (q.z < lipZ || q.z > far || std::abs(q.x - view.position.x) > kFlightReach) continue;
    pl::RaycastHit below;
    if (pl::Physics::Raycast(q, pl::Vector3::down(), 100, pl::LayerMask::AllBut({2, 9}), below) &&
        below.distance <= kAirPickupHeight)
      return true;
  }
  return false;
}

}  // namespace

bool RideBot::ParseSkill(const std::string& name, Skill* skill) {
  static const std::pair<const char*, Skill> kNames[] = {{"passive", Skill::Passive}, {"blind", Skill::Blind},
                                                         {"novice", Skill::Novice},   {"club", Skill::Club},
                                                         {"expert", Skill::Expert}};
  for (const auto& [n, s] : kNames)
    if (name == n) {
      *skill = s;
      return true;
    }
  return false;
}

RideBot* RideBot::Install(pl::Runtime& runtime, Skill skill, unsigned seed) {
  pl::GameObject* obj = runtime.world().CreateObject("RideBot");
  runtime.world().DontDestroyOnLoad(obj);
  auto* bot = obj->AddComponent<RideBot>();
  bot->skill_ = skill;
  bot->seed_ = seed;
  bot->random_.seed(seed);
  // Each ride keeps a little to one side of the line, its own habit.
  bot->lineBias_ = std::uniform_real_distribution<float>(-0.4f, 0.4f)(bot->random_);
  return bot;
}

void RideBot::Start() {
  pl::Runtime::Current().AddReportProvider("bot", this, [this](pl::ReportObject& r) {
    static const char* kSkillNames[] = {"passive", "blind", "novice", "club", "expert"};
    r.Set("skill", kSkillNames[static_cast<int>(skill_)]);
    r.Set("seed", static_cast<int>(seed_));
    r.Set("mission", result_.mission);
    r.Set("judged", result_.judged);
    r.Set("won", result_.won);
    r.Set("score", result_.score);
    r.Set("pickups", result_.pickups);
    r.Set("medal", result_.medal);
    r.Set("clock", result_.clock);
    r.Set("targetMetAt", result_.targetMetAt);
    r.Set("wordTimeLeft", result_.wordTimeLeft);
    r.Set("jumps", result_.jumps);
    r.Set("grinds", result_.grinds);
    r.Set("tricks", result_.tricks);
    r.Set("wipeouts", result_.wipeouts);
    r.Set("scoreBySecond", result_.scoreBySecond);
    r.Set("pickupsBySecond", result_.pickupsBySecond);
  });
}

void RideBot::OnDestroy() { pl::Runtime::Current().RemoveReportProviders(this); }

void RideBot::ReleaseAll() {
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  if (!dev) return;
  for (pl::Key k : {pl::Key::Left, pl::Key::Right, pl::Key::Up, pl::Key::Down, pl::Key::A, pl::Key::B, pl::Key::X,
                    pl::Key::Y, pl::Key::Space, pl::Key::LeftShift, pl::Key::RightShift})
    dev->SetKey(k, false);
}

void RideBot::Update() {
  auto* gc = pl::FindObjectOfType<GameControl>();
  auto* mission = pl::FindObjectOfType<MissionControl>();
  auto* rider = pl::FindObjectOfType<Boarder>();
  switch (phase_) {
    case Phase::Waiting: {
      // The course scene is up and its briefing shows: press Go.
      if (!gc || !mission || !rider || mission->clock <= 0) return;
      if (++waitFrames_ < 3) return;
      if (pl::Component* menu = NamedComponents::Find("MenuControl")) menu->HandleMessage("DoAction", pl::Message("Countdown"));
      result_.mission = pl::Runtime::Current().scenes().activeSceneName();
      result_.clock = mission->clock;
      phase_ = Phase::Counting;
      return;
    }
    case Phase::Counting:
      if (gc && gc->status == 1 && pl::Time::timeScale() > 0) {
        phase_ = Phase::Riding;
        rideStart_ = pl::Time::time();
      }
      return;
    case Phase::Riding:
      if (!gc || !rider) return;
      if (gc->status != 1) {
        ReleaseAll();
        result_.judged = true;
        result_.score = gc->missionScore;
        result_.pickups = gc->missionPickups;
        result_.medal = gc->endMedal;
        result_.wordTimeLeft = gc->wordTimeLeft;
        result_.won = (gc->targetScore <= 0 || gc->missionScore >= gc->targetScore) &&
                      (gc->targetPickups <= 0 || gc->missionPickups >= gc->targetPickups);
        phase_ = Phase::Judged;
        waitFrames_ = 0;
        pl::Log::Write("Ride bot: " + result_.mission + " scored " + std::to_string(result_.score));
        return;
      }
      Ride();
      return;
    case Phase::Judged:
      // Let the end screen come up, then stop the run.
      if (++waitFrames_ == 90) pl::Runtime::Current().RequestQuit();
      return;
  }
}

float RideBot::ChooseLine(const RiderView& view, bool* toRail) {
  *toRail = false;
  SkillTuning t = TuningOf(skill_);
  auto* course = pl::FindObjectOfType<CourseGenerator>();
  auto* gc = pl::FindObjectOfType<GameControl>();
  // An expert hunting a word plans further ahead: at full speed a letter
  // off to the side is reached only from far back.
  const bool hunting = skill_ == Skill::Expert && gc && gc->showLetters;
  if (hunting) t.lookAhead *= kWordLookAhead;
  const pl::Vector3 p = view.position;
  const float speed = std::max(10.0f, view.velocity.z);
  // What lies ahead worth riding through, each with what it is worth.
  std::vector<Node>& nodes = nodes_;
  nodes.clear();
  if (course) {
    for (const auto& r : course->layout().ramps) {
      const float dz = r.z - p.z;
      if (dz <= 2 || dz >= t.lookAhead) continue;
      nodes.push_back({r.x, r.z, t.jumpWorth, r.width * 0.3f, false, true});
      // Hunting a word, the expert knows a kicker or table carries it far past its
      // lip, popped or not: a letter on the snow there is out of reach from it.
      if (hunting) nodes.back().flightEnd = r.z + r.length + speed * kPoppedFlight;
    }
    // A rail is one more link of the chain: lined up with its start, the
    // board rides onto it and leaves it at its end with a hop, to come down
    // on the snow some way below (a kicker under that hop is lost).
    if (t.railWorth > 0)
      for (const auto& g : course->layout().grinds) {
        const float z = g.start.z - kRailLineUp;
        if (z - p.z < 2 || z - p.z > t.lookAhead || g.end.z <= g.start.z) continue;
        nodes.push_back({g.start.x, z, t.railWorth, 0.6f, false, false, false, true, g.end.x,
                         g.end.z + speed * kRailHopTime});
      }
  }
  // The next kicker or table ahead: where a rider who does not plan far
  // is heading anyway.
  float nextRampX = p.x;
  if (course) {
    float nearest = 1e9f;
    for (const auto& r : course->layout().ramps) {
      const float dz = r.z - p.z;
      if (dz > 2 && dz < nearest) nearest = dz, nextRampX = r.x;
    }
  }
  if (t.collects)
    for (Pickup* pk : pl::FindObjectsOfType<Pickup>()) {
      if (pk->pickupStatus() != 1) continue;
      const pl::Vector3 q = pk->transform().position();
      const float dz = q.z - p.z;
      if (dz < 1 || dz > t.lookAhead) continue;
      // What the mission asks for is worth a detour and more than a kicker.
      const bool wanted = pk->missionPickup && gc && (gc->showLetters || gc->targetPickups > 0);
      // Otherwise a pickup is worth its points (a coin on the snow 250).
      const float value = wanted ? 10.0f : std::clamp(static_cast<float>(pk->score) / 250.0f, 0.5f, 6.0f);
      if (!wanted && std::abs(q.x - nextRampX) > t.stray) continue;
      pl::RaycastHit below;
      const bool high = pl::Physics::Raycast(q, pl::Vector3::down(), 100, pl::LayerMask::AllBut({2, 9}), below) &&
                        below.distance > kAirPickupHeight;
      nodes.push_back({q.x, q.z, value, std::max(1.0f, pk->pickupDist - 1.5f), wanted, false, high});
    }
  // Whether the straight way from a to b keeps clear of the trees.
  auto clear = [&](float ax, float az, float bx, float bz) {
    if (!course) return true;
    for (const auto& tree : course->layout().trees) {
      if (!tree.trigger || tree.base.z < az - 1 || tree.base.z > bz + 1) continue;
      const float f = bz > az ? (tree.base.z - az) / (bz - az) : 0;
      if (std::abs(ax + (bx - ax) * f - tree.base.x) < 2.2f) return false;
    }
    return true;
  };
  // How far across the rider trusts itself to get in dz, from its own line.
  auto across = [&](float dz, bool wanted) {
    const float time = dz / speed;
    const float agility = wanted ? t.wantedAgility : t.agility;
    return agility * time * time * 4 + 1.0f;
  };
  // The best chain of nodes, each reachable from the one before: from the
  // far end back, so each node knows the most it leads on to.
  std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.z < b.z; });
  std::vector<float>& ahead = ahead_;
  ahead.assign(nodes.size(), 0);
  for (size_t i = nodes.size(); i-- > 0;) {
    float best = 0;
    for (size_t j = i + 1; j < nodes.size(); ++j) {
      const Node& from = nodes[i];
      const float dz = nodes[j].z - from.endZ;
      if (dz <= 0) continue;
      if (nodes[j].air && !from.ramp && !from.air) continue;
      if (!nodes[j].air && nodes[j].z < from.flightEnd) continue;
      if (std::abs(nodes[j].x - from.endX) > across(dz, nodes[j].wanted) + nodes[j].reach) continue;
      if (!clear(from.endX, from.endZ, nodes[j].x, nodes[j].z)) continue;
      best = std::max(best, ahead[j]);
    }
    ahead[i] = nodes[i].value + best;
  }
  const float drift = p.x + view.velocity.x * 0.3f;
  // With nothing in reach, the next kicker or table.
  float target = nextRampX;
  float best = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const float dz = nodes[i].z - p.z;
    if (std::abs(nodes[i].x - drift) > across(dz, nodes[i].wanted) + nodes[i].reach) continue;
    if (!clear(p.x, p.z, nodes[i].x, nodes[i].z)) continue;
    if (nodes[i].air && view.grounded && kicker_ < 0) continue;
    // A rail with nothing in sight after it is ridden only where it heads
    // for the next kicker anyway: it must not pull the rider off its way.
    if (nodes[i].rail && ahead[i] <= nodes[i].value && std::abs(nodes[i].endX - nextRampX) > kRailOnTheWay) continue;
    // Near things first when two chains are worth the same.
    const float worth = ahead[i] - dz * 0.002f;
    if (worth > best) best = worth, target = nodes[i].x, *toRail = nodes[i].rail;
  }
  // A rail is met square on, trees or not: the line to it was clear.
  if (*toRail) return target;
  // Keep clear of the trees ahead: the nearest line to the chosen one with
  // no tree on it.
  if (course) {
    std::vector<float>& inWay = inWay_;
    inWay.clear();
    for (const auto& tree : course->layout().trees) {
      const float dz = tree.base.z - p.z;
      if (tree.trigger && dz > -1 && dz < t.treeLook) inWay.push_back(tree.base.x);
    }
    auto free = [&](float x) {
      for (float tx : inWay)
        if (std::abs(tx - x) < 2.6f) return false;
      return true;
    };
    for (float shift = 0; shift < 20 && !inWay.empty(); shift += 0.5f) {
      // Try the side the rider is on first.
      const float side = p.x < target ? -1.0f : 1.0f;
      if (free(target + side * shift)) return target + side * shift;
      if (free(target - side * shift)) return target - side * shift;
    }
  }
  return target;
}

void RideBot::Ride() {
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  auto* rider = pl::FindObjectOfType<Boarder>();
  auto* gc = pl::FindObjectOfType<GameControl>();
  auto* course = pl::FindObjectOfType<CourseGenerator>();
  if (!dev || !rider || !gc) return;
  const SkillTuning t = TuningOf(skill_);
  const float now = static_cast<float>(pl::Time::time() - rideStart_);
  const float dt = pl::Time::deltaTime();

  // Per second: what the ride has made so far.
  const size_t second = static_cast<size_t>(now);
  while (result_.scoreBySecond.size() <= second) {
    result_.scoreBySecond.push_back(gc->missionScore);
    result_.pickupsBySecond.push_back(gc->missionPickups);
  }
  const bool met = (gc->targetScore > 0 && gc->missionScore >= gc->targetScore) ||
                   (gc->targetScore <= 0 && gc->targetPickups > 0 && gc->missionPickups >= gc->targetPickups);
  if (met && result_.targetMetAt < 0) {
    result_.targetMetAt = now;
  }

  RiderView view;
  view.position = rider->transform().position();
  view.velocity = rider->body() ? rider->body()->velocity() : pl::Vector3{};
  view.grounded = !Airborne(rider->myAction);
  pl::RaycastHit hit;
  if (pl::Physics::Raycast(view.position, pl::Vector3::down(), 100, pl::LayerMask::AllBut({2, 9}), hit))
    view.clearance = hit.distance;

  // What happened since the last frame.
  if (rider->myAction == "wipeout" && lastAction_ != "wipeout") {
    ++result_.wipeouts;
    if (getenv("BOT_DEBUG"))
      fprintf(stderr, "wipeout at %.1f z %.1f x %.1f msg '%s' spin %.0f flip %.0f air %.2f plan %d last %s\n", now,
              view.position.z, view.position.x, rider->jumpMessage.c_str(), rider->spinDegrees(), rider->flipDegrees(),
              airTime_, plan_, lastAction_.c_str());
  }
  if (rider->myAction == "grind" && lastAction_ != "grind") ++result_.grinds;
  lastAction_ = rider->myAction;

  if (skill_ == Skill::Passive) return;

  // Steering toward the line.
  if (t.steers) {
    if (t.lineRefresh <= 0 || now >= lineRefreshAt_) {
      lineRefreshAt_ = now + t.lineRefresh;
      noise_ = t.lineNoise > 0 ? std::uniform_real_distribution<float>(-t.lineNoise, t.lineNoise)(random_) : 0;
      bool toRail = false;
      lineX_ = ChooseLine(view, &toRail);
      // A rail is met square on, without the ride's own habit.
      if (!toRail) lineX_ += noise_ + lineBias_;
    }
    // The sideways speed it wants: enough to get there, not so much it
    // cannot stop on the line (the board turns at about 10 units/s/s).
    const float dx = lineX_ - view.position.x;
    const float off = std::max(0.0f, std::abs(dx) - t.deadZone);
    const float want = std::copysign(std::min(t.maxSideSpeed, std::sqrt(12.0f * off)), dx);
    const float dv = want - view.velocity.x;
    // In the air too (half as hard), except a novice.
    const bool canSteer = view.grounded || skill_ != Skill::Novice;
    bool left = canSteer && dv < -1.0f, right = canSteer && dv > 1.0f;
    // Faster than it likes on the snow and on its line: it checks its
    // speed, turning the board this way and that (each turn brakes).
    if (view.grounded && !left && !right && view.velocity.magnitude() > t.maxSpeed) {
      speedCheck_ = !speedCheck_;
      left = speedCheck_;
      right = !speedCheck_;
    }
    // On a rail the board goes where the rail goes: hands off until its end.
    if (rider->myAction == "grind") left = right = false;
    dev->SetKey(pl::Key::Left, left);
    dev->SetKey(pl::Key::Right, right);
  }

  // Crouch before a kicker, let go at its lip: the jump.
  bool crouch = false;
  if (skill_ == Skill::Blind) {
    blindBeat_ += dt;
    crouch = view.grounded && std::fmod(blindBeat_, 3.0f) < 1.2f;
  } else if (t.jumps && course && view.grounded) {
    const auto& ramps = course->layout().ramps;
    for (size_t k = 0; k < ramps.size(); ++k) {
      const auto& r = ramps[k];
      if (r.kind == CourseLayout::RampKind::Kicker && view.position.z > r.z - t.crouchLead &&
          view.position.z < r.z + r.length - 1.5f && std::abs(view.position.x - r.x) < r.width * 0.5f + 1.5f) {
        // One decision per kicker, drawn from its place so it stays the same
        // while the bot rolls up it.
        std::seed_seq s{seed_, static_cast<unsigned>(r.z * 10), static_cast<unsigned>(std::abs(r.x) * 10)};
        std::mt19937 pick(s);
        crouch = std::uniform_real_distribution<float>(0, 1)(pick) < t.kickerTakeRate;
        // An expert learns each kicker: it pops the first time, rolls off
        // the next, and from then on does whichever took more pickups in
        // the air (rolling when the two took the same: it lands sooner).
        if (skill_ == Skill::Expert) {
          if (kickerTries_.size() != ramps.size()) kickerTries_.assign(ramps.size(), {});
          const KickerTries& seen = kickerTries_[k];
          crouch = seen.tries[0] == 0 || (seen.tries[1] > 0 && seen.best[0] > seen.best[1]);
          // Hunting a word, it does not fly over a letter lying on the snow
          // just past the lip: it rolls off and takes the letter.
          if (gc->showLetters && LetterUnderFlight(view, r.z + r.length)) crouch = false;
        }
        kicker_ = static_cast<int>(k);
        kickerPopped_ = crouch;
      }
    }
  }
  dev->SetKey(pl::Key::Space, crouch);

  // The jump: takeoff draws a plan, the air carries it out.
  const bool air = !view.grounded;
  if (air && !inAir_) {
    airTime_ = 0;
    pickupsAtTakeoff_ = gc->missionPickups;
    airKicker_ = kicker_;
    airPopped_ = kickerPopped_;
    kicker_ = -1;
    ++result_.jumps;
    plan_ = 0;
    if (t.maxTricks >= 1) plan_ |= (skill_ == Skill::Club && Chance(0.4f)) ? kPlanSpin : kPlanGrab;
    if (t.maxTricks >= 2) plan_ |= kPlanSpin | kPlanGrab;
    if (t.maxTricks >= 3) plan_ |= kPlanSecondGrab;
    holdTooLong_ = Chance(t.holdTooLongRate);
    // Its own choices for this jump: which way to spin, which grabs first.
    spinRight_ = Chance(0.5f);
    std::shuffle(std::begin(grabOrder_), std::end(grabOrder_), random_);
    // An expert starts with the mission's bonus grab: it raises the
    // multiplier most.
    if (skill_ == Skill::Expert)
      for (int k = 1; k < 4; ++k)
        if (static_cast<size_t>(grabOrder_[k]) < gc->activeGrabs.size() &&
            gc->activeGrabs[static_cast<size_t>(grabOrder_[k])] == gc->bonusGrab)
          std::swap(grabOrder_[0], grabOrder_[k]);
  }
  if (!air && inAir_ && airKicker_ >= 0 && static_cast<size_t>(airKicker_) < kickerTries_.size()) {
    KickerTries& seen = kickerTries_[static_cast<size_t>(airKicker_)];
    const int way = airPopped_ ? 0 : 1;
    ++seen.tries[way];
    seen.best[way] = std::max(seen.best[way], gc->missionPickups - pickupsAtTakeoff_);
    airKicker_ = -1;
  }
  inAir_ = air;
  // The four grab keys, by the slot of the grab each holds (the keys of
  // slots 0 and 1 cross over, as the pad's face buttons do).
  static constexpr pl::Key kGrabKeys[] = {pl::Key::Y, pl::Key::X, pl::Key::A, pl::Key::B};
  int grab = -1;  // index into grabOrder_, -1 none
  bool spin = false;
  if (air) {
    airTime_ += dt;
    // Seconds to touchdown, from the height above the snow and the climb.
    // The snow falls away ahead at the course's slope, so the climb counts
    // against the snow rather than the level.
    const float slope = course ? course->settings.slope * 3.14159265f / 180.0f : 0.0f;
    const float g = 9.81f, vy = view.velocity.y + view.velocity.z * std::tan(slope);
    const float toLand = (vy + std::sqrt(std::max(0.0f, vy * vy + 2 * g * view.clearance))) / g;
    // A spin is chosen once the jump shows how long it will be: 1.5 s still
    // to fall after 0.45 s is time for a whole turn (a little past it, so
    // the turn surely counts). Otherwise a grab.
    if (airTime_ > 0.45f && airTime_ - dt <= 0.45f && (plan_ & kPlanSpin)) {
      if (toLand > 1.5f)
        spinLeft_ = 372.0f / kSpinRate;
      else
        plan_ = (plan_ & ~kPlanSpin) | kPlanGrab;
    }
    if (spinLeft_ > 0) {
      spin = true;
      spinLeft_ -= dt;
    }
    // Grabs once the jump counts (0.8 s off the snow), let go in time for
    // the landing (unless this is the jump it holds too long). An expert
    // changes grab as soon as the one held has counted (held over 0.6 s):
    // each new grab raises the multiplier.
    const bool grabbing = airTime_ > 0.72f && (toLand > 0.3f || holdTooLong_);
    if (skill_ == Skill::Expert && gc->steerOnly) {
      // With steering only, plain air time pays more a step than a grab
      // and raises the multiplier at 80 and 130 steps off the snow, but
      // only while no grab is held: an expert grabs just after each of
      // those, long enough for the grab to count, and lets go before the
      // next.
      const int steps = rider->myAirCount;
      for (int w = 0; w < 2; ++w) {
        const int from = w == 0 ? 82 : 132;
        if (steps >= from && steps < from + 33) {
          if (steps == from || grabWindow_ != w) grabWindow_ = toLand > 0.95f ? w : -1;
          if (grabWindow_ == w && toLand > 0.25f) grab = w;
        }
      }
    } else if ((plan_ & kPlanGrab) && grabbing) {
      grab = 0;
      if (plan_ & kPlanSecondGrab) grab = std::min(3, static_cast<int>(std::max(0.0f, airTime_ - 0.8f) / 0.64f));
    }
  } else {
    spinLeft_ = 0;
    grabWindow_ = -1;
  }
  // Each trick counts once, when its key goes down.
  const pl::Key spinKey = spinRight_ ? pl::Key::RightShift : pl::Key::LeftShift;
  if (spin && !dev->GetKey(spinKey)) ++result_.tricks;
  if (grab >= 0 && !dev->GetKey(kGrabKeys[grabOrder_[grab]])) ++result_.tricks;
  dev->SetKey(pl::Key::RightShift, spin && spinRight_);
  dev->SetKey(pl::Key::LeftShift, spin && !spinRight_);
  for (int k = 0; k < 4; ++k) dev->SetKey(kGrabKeys[k], grab >= 0 && grabOrder_[grab] == k);
}

}  // namespace powderline
