/*
 * Overrides the ride's default numbers with those in a scene's "tuning" block, each key matching
 * its field name.
 */
#include "rider/RideTuning.h"

#include "platform/core/SceneData.h"

namespace powderline {

void RideTuning::Read(pl::ComponentData& d) {
  if (!d.Has("tuning")) return;
  pl::ComponentData t = d.Child("tuning");
  // A new field needs its own line here, or scene data cannot set it.
  t.Read("jumpCharge", jumpCharge);
  t.Read("jumpKick", jumpKick);
  t.Read("lateJumpSteps", lateJumpSteps);
  t.Read("judgedAirSteps", judgedAirSteps);
  t.Read("rollOffSteps", rollOffSteps);
  t.Read("spinRate", spinRate);
  t.Read("grabHoldSteps", grabHoldSteps);
  t.Read("straightenSnap", straightenSnap);
  // JudgeLanding looks for a yaw strictly between these two, so the first must be the smaller; it
  // adds 180 to both for the opposite side, 225 to 315 by default.
  t.Read("sidewaysFrom", sidewaysFrom);
  t.Read("sidewaysTo", sidewaysTo);
  t.Read("headFrom", headFrom);
  t.Read("headTo", headTo);
  t.Read("backHeadFrom", backHeadFrom);
  t.Read("backHeadTo", backHeadTo);
  t.Read("wipeoutSteps", wipeoutSteps);
  t.Read("wipeoutSpeed", wipeoutSpeed);
  t.Read("airTurnScale", airTurnScale);
  t.Read("slowSpeed", slowSpeed);
  t.Read("slowTurnScale", slowTurnScale);
  t.Read("turnDeadZone", turnDeadZone);
  t.Read("turnBrake", turnBrake);
  t.Read("airPush", airPush);
  t.Read("snowReach", snowReach);
  t.Read("railReach", railReach);
  t.Read("railLift", railLift);
  t.Read("railHold", railHold);
  t.Read("railLeaveKick", railLeaveKick);
}

}  // namespace powderline
