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
  bool steers, jumps, collects, grinds;
  float lookAhead;       // how far ahead it picks its line
  float pickupReach;     // how far off its line it goes for a pickup (per unit ahead)
  float lineRefresh;     // seconds between looks ahead (0: every frame)
  float lineNoise;       // world units of error in the line it picks
  float deadZone;        // how far off the line before it steers
  float crouchLead;      // starts crouching this far before a kicker
  float kickerTakeRate;  // share of kickers it jumps
  float holdTooLongRate; // share of jumps it holds a grab into the landing
  int maxTricks;         // grabs and spins a jump
};

SkillTuning TuningOf(RideBot::Skill s) {
  using S = RideBot::Skill;
  switch (s) {
    case S::Passive: return {false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    case S::Blind: return {false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0.15f, 1};
    case S::Novice: return {true, true, false, false, 30, 0, 0.8f, 1.6f, 1.4f, 7, 0.5f, 0.25f, 1};
    case S::Club: return {true, true, true, false, 45, 0.18f, 0.25f, 0.5f, 0.9f, 20, 0.9f, 0.03f, 1};
    case S::Expert: return {true, true, true, true, 55, 0.8f, 0, 0, 0.6f, 24, 1.0f, 0, 3};
  }
  return {};
}

constexpr int kPlanGrab = 1, kPlanSecondGrab = 2, kPlanSpin = 4;
constexpr float kSpinRate = 270;  // degrees a second the rider turns while the spin key is held

bool Airborne(const std::string& action) { return action == "inair" || action == "grab"; }

}  // namespace

struct RiderView {
  pl::Vector3 position, velocity;
  bool grounded = false;
  float clearance = 0;  // snow below the board, world units
};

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

float RideBot::ChooseLine(const RiderView& view) {
  const SkillTuning t = TuningOf(skill_);
  auto* course = pl::FindObjectOfType<CourseGenerator>();
  auto* gc = pl::FindObjectOfType<GameControl>();
  const pl::Vector3 p = view.position;
  float target = 0;
  float best = 1e9f;
  if (course) {
    const CourseLayout& layout = course->layout();
    // The next kicker or table on the way: its middle.
    for (const auto& r : layout.ramps) {
      const float dz = r.z - p.z;
      if (r.z + r.length > p.z && dz < t.lookAhead && dz < best) best = dz, target = r.x;
    }
    // Rails: an expert lines up with the start of the next one.
    if (t.grinds)
      for (const auto& g : layout.grinds) {
        const float dz = g.start.z - p.z;
        if (dz > 3 && dz < t.lookAhead && dz - 5 < best) best = dz - 5, target = g.start.x;
      }
  }
  if (t.collects)
    for (Pickup* pk : pl::FindObjectsOfType<Pickup>()) {
      if (pk->pickupStatus() != 1) continue;
      const pl::Vector3 q = pk->transform().position();
      float dz = q.z - p.z;
      // What the mission asks for is worth a detour and more than the next kicker.
      const bool wanted = pk->missionPickup && gc && (gc->showLetters || gc->targetPickups > 0);
      const float reach = wanted ? std::max(t.pickupReach, 0.6f) : t.pickupReach;
      if (dz < 2 || dz > t.lookAhead || std::abs(q.x - lineX_) > dz * reach + 2) continue;
      if (wanted) dz -= 40;
      if (dz < best) best = dz, target = q.x;
    }
  // Keep clear of the trees ahead.
  if (course)
    for (const auto& tree : course->layout().trees) {
      const float dz = tree.base.z - p.z;
      if (tree.trigger && dz > 0 && dz < 16 && std::abs(tree.base.x - target) < 3.0f)
        target = tree.base.x + (p.x < tree.base.x ? -3.5f : 3.5f);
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

  // Steering, on the ground only.
  if (t.steers) {
    if (t.lineRefresh <= 0 || now >= lineRefreshAt_) {
      lineRefreshAt_ = now + t.lineRefresh;
      noise_ = t.lineNoise > 0 ? std::uniform_real_distribution<float>(-t.lineNoise, t.lineNoise)(random_) : 0;
      lineX_ = ChooseLine(view) + noise_ + lineBias_;
    }
    const float dx = lineX_ - view.position.x - 0.6f * view.velocity.x;
    dev->SetKey(pl::Key::Left, view.grounded && dx < -t.deadZone);
    dev->SetKey(pl::Key::Right, view.grounded && dx > t.deadZone);
  }

  // Crouch before a kicker, let go at its lip: the jump.
  bool crouch = false;
  if (skill_ == Skill::Blind) {
    blindBeat_ += dt;
    crouch = view.grounded && std::fmod(blindBeat_, 3.0f) < 1.2f;
  } else if (t.jumps && course && view.grounded) {
    for (const auto& r : course->layout().ramps)
      if (r.kind == CourseLayout::RampKind::Kicker && view.position.z > r.z - t.crouchLead &&
          view.position.z < r.z + r.length - 1.5f) {
        // One decision per kicker, drawn from its place so it stays the same
        // while the bot rolls up it.
        std::seed_seq s{seed_, static_cast<unsigned>(r.z * 10), static_cast<unsigned>(std::abs(r.x) * 10)};
        std::mt19937 pick(s);
        crouch = std::uniform_real_distribution<float>(0, 1)(pick) < t.kickerTakeRate;
      }
  }
  dev->SetKey(pl::Key::Space, crouch);

  // The jump: takeoff draws a plan, the air carries it out.
  const bool air = !view.grounded;
  if (air && !inAir_) {
    airTime_ = 0;
    ++result_.jumps;
    plan_ = 0;
    if (t.maxTricks >= 1) plan_ |= (skill_ == Skill::Club && Chance(0.4f)) ? kPlanSpin : kPlanGrab;
    if (t.maxTricks >= 2) plan_ |= kPlanSpin | kPlanGrab;
    if (t.maxTricks >= 3) plan_ |= kPlanSecondGrab;
    holdTooLong_ = Chance(t.holdTooLongRate);
    // Its own choices for this jump: which way to spin, which grabs first.
    spinRight_ = Chance(0.5f);
    std::shuffle(std::begin(grabOrder_), std::end(grabOrder_), random_);
  }
  inAir_ = air;
  // The four grab keys, in the order this jump will use them.
  static constexpr pl::Key kGrabKeys[] = {pl::Key::X, pl::Key::Y, pl::Key::A, pl::Key::B};
  int grab = -1;  // index into grabOrder_, -1 none
  bool spin = false;
  if (air) {
    airTime_ += dt;
    // Seconds to touchdown, from the height above the snow and the climb.
    const float g = 9.81f, vy = view.velocity.y;
    const float toLand = (vy + std::sqrt(std::max(0.0f, vy * vy + 2 * g * view.clearance))) / g;
    // A spin is chosen once the jump shows how long it will be: a whole
    // turn where there is time for it, half a turn otherwise.
    if (airTime_ > 0.1f && airTime_ - dt <= 0.1f && (plan_ & kPlanSpin)) {
      const float total = airTime_ + toLand;
      spinLeft_ = total > 1.75f ? 360.0f / kSpinRate : total > 1.0f ? 180.0f / kSpinRate : 0.0f;
    }
    if (spinLeft_ > 0) {
      spin = true;
      spinLeft_ -= dt;
    }
    // Grabs once the jump counts, let go in time for the landing (unless
    // this is the jump it holds too long). An expert changes grab every
    // 0.65 seconds: each new grab held for over 0.6 s raises the multiplier.
    const bool grabbing = airTime_ > 0.72f && (toLand > 0.3f || holdTooLong_);
    if ((plan_ & kPlanGrab) && grabbing) {
      grab = 0;
      if (plan_ & kPlanSecondGrab) grab = std::min(3, static_cast<int>((airTime_ - 0.72f) / 0.65f));
    }
  } else {
    spinLeft_ = 0;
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
