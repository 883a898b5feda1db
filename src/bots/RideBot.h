#pragma once
// A rider who plays a mission by itself, for tuning the campaign. It presses
// the same keys a player would, through the device input, so everything
// downstream (input state, rider, scoring, judging) is the real game.
//
// Each frame, in this order:
//   1. until the mission's course is running: wait for the briefing, then
//      start the countdown as the Go button would;
//   2. while the clock runs: plan a line through what lies ahead (the
//      chain of kickers and pickups it can reach, each worth what it
//      pays, what the mission asks for most; round the trees), steer for
//      it by sideways speed (hands off on a rail, which steers the board
//      itself), crouch before kickers, and in the air choose
//      grabs and spins, letting go before touchdown;
//   3. once the run is judged: note the result and end the program.
//
// Skills, from nothing to everything:
//   passive  never touches a key;
//   blind    crouches and jumps on a beat and grabs in the air, never steers;
//   novice   looks a short way ahead and seldom, steers loosely and only on
//            the snow, takes half the kickers, holds a grab too long now
//            and then;
//   club     looks further, a little off its line, pops most kickers, one
//            grab or one spin a jump, goes only for what lies near its line;
//   expert   plans the longest chain without error, goes far across for
//            what the mission asks for, learns for each kicker whether
//            popping or rolling off takes more, rides the rails that
//            lead on to its next kicker or pickups, chains grabs (the
//            bonus grab first) with a whole turn when the jump is long
//            enough.
#include <random>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace pl {
class Runtime;
}

namespace powderline {

class RideBot : public pl::Component {
 public:
  enum class Skill { Passive, Blind, Novice, Club, Expert };

  // Parses a skill name; false for an unknown one.
  static bool ParseSkill(const std::string& name, Skill* skill);
  // Puts a bot on a persistent object of the running world.
  static RideBot* Install(pl::Runtime& runtime, Skill skill, unsigned seed);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // What the run came to, also written into the report's "bot" object.
  struct Result {
    std::string mission;
    bool judged = false;
    bool won = false;
    int score = 0, pickups = 0, medal = 0;
    float clock = 0;          // the mission's clock, seconds
    float targetMetAt = -1;   // seconds into the ride the target was met, -1 never
    float wordTimeLeft = -1;  // letters missions: seconds left when the word was complete
    int jumps = 0, grinds = 0, tricks = 0, wipeouts = 0;
    std::vector<int> scoreBySecond, pickupsBySecond;
  };
  const Result& result() const { return result_; }

 private:
  enum class Phase { Waiting, Counting, Riding, Judged };
  void Ride();
  void ReleaseAll();
  // The x to steer for; *toRail when that is the start of a rail.
  float ChooseLine(const struct RiderView& view, bool* toRail);
  bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random_) < p; }

  Skill skill_ = Skill::Passive;
  unsigned seed_ = 1;
  std::mt19937 random_;
  Phase phase_ = Phase::Waiting;
  int waitFrames_ = 0;
  double rideStart_ = 0;
  float lineX_ = 0;
  float lineRefreshAt_ = 0;  // novice: seconds into the ride of the next look ahead
  float noise_ = 0;
  float lineBias_ = 0;  // world units this ride keeps beside its line
  // What the expert has learnt of each kicker: rides off it popped (0) and
  // rolled (1), and the most pickups one such jump took.
  struct KickerTries {
    int tries[2] = {0, 0};
    int best[2] = {0, 0};
  };
  std::vector<KickerTries> kickerTries_;
  // A thing ahead worth riding through, with what it is worth (ChooseLine's
  // plan; the lists are kept so a plan each frame allocates nothing).
  struct Node {
    float x, z, value, reach;
    bool wanted = false;  // what the mission asks for: worth riding harder for
    bool ramp = false;
    bool air = false;  // high over the snow: only a jump off a kicker gets there
    bool rail = false;  // met square on a few units before its start
    float endX = x, endZ = z;  // where the rider is once past it: a rail's end
    float flightEnd = 0;  // a kicker's or table's: the snow before this lies under its flight
  };
  std::vector<Node> nodes_;
  std::vector<float> ahead_;  // the most each node leads on to
  std::vector<float> inWay_;  // x of the trees ahead
  int kicker_ = -1;  // the kicker under the board, index into the course's ramps
  bool kickerPopped_ = false;
  int airKicker_ = -1;  // the kicker this jump left from
  bool airPopped_ = false;
  int pickupsAtTakeoff_ = 0;
  bool speedCheck_ = false;  // which way the last speed-checking turn went
  int grabWindow_ = -1;       // expert, steering only: the grab window this jump is in, -1 none
  // The jump under way, as the bot sees it.
  bool inAir_ = false;
  float airTime_ = 0;  // seconds since takeoff
  int plan_ = 0;       // what to do in this jump (bits of kPlan*)
  bool holdTooLong_ = false;
  float spinLeft_ = 0;
  bool spinRight_ = true;
  int grabOrder_[4] = {0, 1, 2, 3};  // seconds of spin key still to hold in this jump
  float blindBeat_ = 0;
  std::string lastAction_;
  Result result_;
};

}  // namespace powderline
