#pragma once
// The numbers that make the ride feel as it does, in one place with their
// units. A rider's scene data may set any of them under "tuning" (the
// field names below); what it leaves out keeps these values.
namespace pl {
class ComponentData;
}

namespace powderline {

struct RideTuning {
  // Jumping.
  float jumpCharge = 16;       // sixtieths of a second the jump button is held before a jump
  float jumpKick = 250;        // units/s^2 upward for one physics step (5 units/s)
  int lateJumpSteps = 29;      // physics steps off the snow in which a late jump still kicks
  int judgedAirSteps = 40;     // physics steps off the snow after which a touchdown is judged
  int rollOffSteps = 11;       // physics steps off the snow that make a roll off an edge a jump
  float spinRate = 270;        // degrees a second of a spin or flip (and of easing back)
  int grabHoldSteps = 30;      // physics steps a grab is held before it counts
  float straightenSnap = 10;   // degrees from straight at which the board snaps back
  // Landing judgement, degrees of the board's yaw and of the flip.
  float sidewaysFrom = 45, sidewaysTo = 135;   // yaw landing sideways (and 180 more)
  float headFrom = 45, headTo = 260;           // a forward flip landing on the head
  float backHeadFrom = -315, backHeadTo = -90;  // a back flip landing on the head
  // Falling.
  int wipeoutSteps = 30;       // physics steps a wipeout slides
  float wipeoutSpeed = 10;     // units/s of the slide
  // Steering.
  float airTurnScale = 0.5f;   // turn input kept in the air
  float slowSpeed = 5;         // units/s below which the turn input is cut
  float slowTurnScale = 0.2f;  // turn input kept below slowSpeed
  float turnDeadZone = 0.1f;   // turn input below this is none
  float turnBrake = 5;         // units/s^2 of braking at full turn
  float airPush = 5;           // units/s^2 of forward push off the snow
  // Ground reach, world units from 2 above the rider down its up axis.
  float snowReach = 2.85f;
  float railReach = 3.5f;
  // Grinding.
  float railLift = 0.9f;       // world units above a rail on entry
  float railHold = 1.3f;       // world units above a rail while grinding
  float railLeaveKick = 50;    // units/s^2 upward for one step on leaving a rail

  // Reads any of the fields given under "tuning".
  void Read(pl::ComponentData& d);
};

}  // namespace powderline
