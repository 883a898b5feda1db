// Grinding along rails and edges with its sparks, the snow spray and the
// board trail laid on the snow behind the board, and the shadow's layer.
//
// A grind object is any object whose name contains "Grind"; its pivot is the
// start of the rail and its forward axis the rail's direction, along which
// the rider is always sent, whichever way it arrived.
#include "game/GameControl.h"
#include "game/RiderActions.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "rider/Boarder.h"
#include "rider/Skidmarks.h"

namespace powderline {

using pl::Vector3;

// Puts the rider on a rail. The first block runs only on entry from another action; the alignment
// after it is skipped while the pivot matches the current rail's.
void Boarder::AdjustGrind(pl::Transform& newTransform) {
  if (myAction != RiderActions::kGrind) {
    AdjustSpinFlip();
    flipAngle = 0;
    // With judgedAirSteps at 40 this gives 42, past the step at which AirTimeScoring zeroes
    // jumpScore, so points from the jump before survive and the grind can score.
    myAirCount = tuning.judgedAirSteps + 2;
    myAction = RiderActions::kGrind;
  }
  mySurface = "Grind";
  if (newTransform.position() == grindTransform().position()) return;  // the same rail
  grindMult = 0;
  grindObject = &newTransform.gameObject();
  grindVector = newTransform.forward();
  // Taken before heading and velocity are replaced, so the rider's speed carries over onto the
  // rail.
  float v = speed();
  SetForward(grindVector);
  SetVelocity(grindVector * v);
  // A distance has no sign, so the rider lands at or past the pivot: 5 units away becomes 5 units
  // along forward.
  float d = Vector3::Distance(transform().position(), newTransform.position());
  SetPosition(newTransform.position() + newTransform.forward() * d);
  SetPosition(transform().position() + transform().up() * tuning.railLift);
}

void Boarder::GrindHold() {
  pl::Transform& rail = grindTransform();
  float d = Vector3::Distance(transform().position(), rail.position());
  SetPosition(rail.position() + rail.forward() * d);
  SetForward(grindVector);
  SetVelocity(grindVector * speed());
  SetPosition(transform().position() + transform().up() * tuning.railHold);
}

// Takes off 2 per tick against the 10 that GrindSparks adds. The emitter is switched off only
// after 31 ticks at rate zero; a rate above zero restarts that count.
void Boarder::SparkDecay() {
  if (!grindParticles) return;
  sparkRate = pl::Mathf::Clamp(sparkRate - 2.0f * kTicksPerStep, 0.0f, maxSparkRate);
  pl::GameObject& emitter = grindParticles->gameObject();
  if (sparkRate <= 0 && emitter.activeSelf()) {
    sparkCounter += kTicksPerStep;
    if (sparkCounter >= 31) emitter.SetActive(false);
  } else {
    sparkCounter = 0;
  }
  grindParticles->emission.rateOverTime = sparkRate;
}

void Boarder::GrindSparks() {
  if (!grindParticles) return;
  sparkRate = pl::Mathf::Clamp(sparkRate + 10.0f * kTicksPerStep, 0.0f, maxSparkRate);
  pl::GameObject& emitter = grindParticles->gameObject();
  if (!emitter.activeSelf()) emitter.SetActive(true);
  grindParticles->emission.rateOverTime = sparkRate;
}

void Boarder::SetSprayRate(float rate) {
  if (sprayPS) sprayPS->emission.rateOverTime = rate;
}

float Boarder::SprayRate() const { return sprayPS ? sprayPS->emission.rateOverTime : 0.0f; }

void Boarder::SprayShow(bool attach) {
  if (!sprayParticles) return;
  if (attach && turnCount >= 10) {
    pl::Transform& t = sprayParticles->transform();
    t.setLocalPosition({0, 0.3f, 0.6f});
    t.setLocalEulerAngles({0, myTurnInput > 0 ? -110.0f : 110.0f, 180});
    SetSprayRate(100);
  } else {
    SetSprayRate(0);
  }
}

// Runs after Update, so myAction already carries the landing hold that BoarderAnimation writes
// there.
void Boarder::LateUpdate() {
  SprayAndTrail();
  ShadowLayer();
}

void Boarder::SprayAndTrail() {
  // Without skidmarks the spray is left untouched as well.
  if (!skidmarks) return;
  bool spray = static_cast<bool>(sprayParticles);
  if (myAction == RiderActions::kGrind || airborne()) {
    // Dropping the index breaks the chain, so the next mark on the snow does not join up across
    // the gap.
    lastTrailIndex = -1;
    if (spray) SprayShow(false);
  } else if (myAction == RiderActions::kWipeout || myAction == RiderActions::kLand) {
    lastTrailIndex = -1;
    if (spray) {
      // SprayShow needs a turnCount of at least 10, so 20 forces the spray on without a turn; the
      // rate of 100 it sets is then halved.
      turnCount = 20;
      SprayShow(true);
      SetSprayRate(50);
    }
  } else {
    if (spray) SprayShow(std::abs(myTurnInput) > 0.2f);
    Vector3 edge[2];
    for (int i = 0; i < 2; ++i) {
      // Marker 1 is the left edge, marker 0 the right one.
      Vector3 marker = myTrail[1 - i]->transform().position();
      pl::RaycastHit hit;
      // A hit is raised by 0.1 above the surface; a marker with nothing below it is used as it
      // stands.
      edge[i] = pl::Physics::Raycast(marker, Vector3::down(), pl::Mathf::Infinity, kTrailMask, hit)
                    ? hit.point + Vector3{0, 0.1f, 0}
                    : marker;
    }
    lastTrailIndex = skidmarks->AddSkidMark2(transform().position(), transform().up(), speed() / maxVelocity,
                                             lastTrailIndex, edge[0], edge[1]);
    skidmarks->UpdateMesh();
  }
  if (spray) SetSprayRate(pl::Mathf::Clamp(SprayRate(), 0.0f, 100.0f));
}

void Boarder::ShadowLayer() {
  if (!myShadow) return;
  // Both conditions must hold: an air count of 50 still leaves the shadow on layer 8.
  myShadow->setLayer(airborne() && myAirCount >= 51 ? 1 : 8);
}

}  // namespace powderline
