// The rider's action state machine and everything a jump is made of:
// crouch and jump, grabs, spins and flips, the judgement at touchdown, the
// jump's points, its multiplier and the trick message; and easing the model
// back to straight on the ground.
#include <cmath>

#include "game/GameControl.h"
#include "game/RiderActions.h"
#include "input/InputState.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"

namespace powderline {

namespace {

// The trick message of a jump under way: its points, a line feed, the trick.
std::string ScoreLine(int score, const std::string& text) { return std::to_string(score) + "\n" + text; }

// The landing's trick line: "Melon + 360 x3" and a line feed; "" for a
// jump without tricks.
std::string LandingLine(const std::vector<std::string>& tricks, int mult) {
  if (tricks.empty()) return "";
  std::string line;
  for (const std::string& t : tricks) line += (line.empty() ? "" : " + ") + t;
  if (mult > 1) line += " x" + std::to_string(mult);
  return line + "\n";
}

// Puts `value` in place of the first "{0}", three characters long. A pattern without the mark
// comes back unchanged.
std::string Fill(std::string pattern, const std::string& value) {
  size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

}  // namespace

// The push runs along the body's own up axis, so on a slope it follows the rider's tilt rather
// than the world's vertical.
void Boarder::Kick(float size) { rigidbody_->AddRelativeForce({0, size, 0}, pl::ForceMode::Acceleration); }

bool Boarder::ActionStateUpdate() {
  myActionLast = myAction;
  if (myAction == RiderActions::kWipeout) {
    EasePlayerModel();
    if (myWipeCount < 0) {
      myAction = RiderActions::kStand;
      jumpMessage.clear();  // the fall's message no longer applies
      resetGrab();
    }
    return false;
  }

  if (airborne()) {
    myGrabID = 10;
    if (InputState::rightPadLeft) myGrabID = 0;
    if (InputState::rightPadUp) myGrabID = 1;
    if (InputState::rightPadDown) myGrabID = 2;
    if (InputState::rightPadRight) myGrabID = 3;

    // A late jump: the jump button released early in the air still kicks.
    if (myAirCount <= tuning.lateJumpSteps) {
      if (InputState::rightPadDown) {
        squatCounter += kTicksPerStep;
      } else if (squatCounter >= tuning.jumpCharge) {
        Kick(tuning.jumpKick);
        squatCounter = 0;
      }
    }

    if (!mySurface.empty()) {
      if (myAirCount > tuning.judgedAirSteps) {
        JudgeLanding();
      } else {
        jumpMessage = "";
        myAction = RiderActions::kStand;
      }
      myAirCount = 0;
      squatCounter = 0;
    } else if (GrabName(myGrabID).empty()) {
      myAction = RiderActions::kInAir;
      if (myAirCount > tuning.judgedAirSteps) {
        const char* word = flip == -1 ? "back_flip" : flip == 1 ? "front_flip" : spin != 0 ? "spin" : "jump";
        jumpMessage = ScoreLine(jumpScore, Translate(word));
      }
    } else if (myAirCount <= tuning.judgedAirSteps) {
      myAction = RiderActions::kInAir;
    } else {
      myAction = RiderActions::kGrab;
      checkGrab();
      jumpMessage = ScoreLine(jumpScore, Translate(myGrab));
    }
    return false;
  }

  // "stand", "squat", "land", "grind".
  EasePlayerModel();
  if (myAction == RiderActions::kGrind) {
    jumpMessage = ScoreLine(jumpScore, Translate("grind"));
    if (mySurface != "Grind") {
      myAirCount = tuning.judgedAirSteps + 2;
      myAction = RiderActions::kInAir;
      Kick(tuning.railLeaveKick);
      return true;
    }
    GrindSparks();
    return false;
  }
  if (!InputState::rightPadDown) {
    if (squatCounter >= tuning.jumpCharge) {
      Kick(tuning.jumpKick);
      myAction = RiderActions::kInAir;
      myAirCount = 20;
      squatCounter = 0;
      mySurface = "";
      return true;
    }
    squatCounter = 0;
    myAction = RiderActions::kStand;
  } else {
    squatCounter += kTicksPerStep;
    myAction = RiderActions::kSquat;
  }
  // Rolled off an edge without a jump.
  if (myAirCount >= tuning.rollOffSteps && mySurface.empty()) myAction = RiderActions::kInAir;
  return false;
}

void Boarder::JudgeLanding() {
  bool bad = false;
  float yaw = playerModel ? playerModel->transform().localEulerAngles().y : 0.0f;
  if ((yaw > tuning.sidewaysFrom && yaw < tuning.sidewaysTo) ||
      (yaw > tuning.sidewaysFrom + 180 && yaw < tuning.sidewaysTo + 180)) {
    bad = true;
    jumpMessage = Translate("straighten_up");
  }
  flipAngle = std::fmod(flipAngle, 360.0f);
  float f = flipAngle;
  if ((f > tuning.headFrom && f < tuning.headTo) || (f > tuning.backHeadFrom && f < tuning.backHeadTo)) {
    bad = true;
    jumpMessage = Translate("dont_land_on_head");
  }
  AdjustSpinFlip();
  // Only a grab really held (a button of a slot with a grab in it) is a
  // grab to let go of: the jump button held for the next jump is not.
  if (!GrabName(myGrabID).empty()) {
    jumpMessage = Translate("release_grab");
    Wipeout();
  } else if (bad) {
    Wipeout();
  } else {
    myAction = RiderActions::kLand;
    ++tally.cleanLandings;
    ShakeCamera(kLandShake);
    GameControl* gc = control();
    gc->PlayAudioClipPitch(soundLand, 0.5f, 1.0f);
    const int mult = myGrabMult;
    jumpScore *= myGrabMult;
    gc->updateScore(jumpScore);
    jumpMessage = LandingLine(tricks_, mult) + Fill(Translate("score_landed"), std::to_string(jumpScore));
    resetGrab();
  }
}

void Boarder::AirborneRotationInput() {
  flip = 0;
  spin = 0;
  myVolume = 0.1f;
  myRotateID = 10;
  if (InputState::leftJoyY > 0.75f || InputState::leftPadUp) myRotateID = 0;
  if (InputState::leftJoyY < -0.75f || InputState::leftPadDown) myRotateID = 1;
  if (InputState::R1) myRotateID = 2;
  if (InputState::L1) myRotateID = 3;
  switch (myRotateID) {
    case 0: flip = 1; break;
    case 1: flip = -1; break;
    case 2: spin = 1; break;
    case 3: spin = -1; break;
    default: break;
  }
  if (!playerModel) return;
  pl::Transform& model = playerModel->transform();
  float dt = pl::Time::fixedDeltaTime();
  if (spin != 0) {
    float deg = dt * tuning.spinRate * static_cast<float>(spin);
    model.RotateAround(transform().position(), transform().up(), deg);
    spinAngle += deg;
    if (spinAngle > 360 || spinAngle < -360) {
      spinAngle = std::fmod(spinAngle, 360.0f);
      ++myGrabMult;
      myGrabList += "Rotate";
      tricks_.push_back("360");
    }
  }
  if (flip != 0) {
    float deg = dt * tuning.spinRate * static_cast<float>(flip);
    model.RotateAround(transform().position(), transform().right(), deg);
    flipAngle += deg;
    if (flipAngle > 360 || flipAngle < -360) {
      flipAngle = std::fmod(flipAngle, 360.0f);
      ++myGrabMult;
      myGrabList += "Flip";
      tricks_.push_back(Translate(flip > 0 ? "front_flip" : "back_flip"));
    }
  }
}

void Boarder::AirTimeScoring() {
  if (myAirCount == tuning.judgedAirSteps) jumpScore = 0;
  if (myAirCount <= tuning.judgedAirSteps) return;
  if (myAction == RiderActions::kInAir) {
    if (spin != 0) jumpScore += 2;
    if (flip != 0) jumpScore += 3;
    if (gameControl && gameControl->steerOnly) {
      jumpScore += 7;
      if (myAirCount == 80 || myAirCount == 130) ++myGrabMult;
    } else {
      jumpScore += 1;
    }
  } else if (myAction == RiderActions::kGrab) {
    jumpScore += 5;
  } else if (myAction == RiderActions::kGrind) {
    ++grindMult;
    jumpScore += 5;
    if (grindMult == 20) ++myGrabMult;
  }
}

void Boarder::checkGrab() {
  myGrabLast = myGrab;
  myGrab = GrabName(myGrabID);
  if (myGrab != myGrabLast) myGrabCount = 0;
  if (myGrab.empty()) return;  // an empty slot is no grab
  const std::string& bonus = gameControl->bonusGrab;
  if (myGrabMult == 1 && myGrab == bonus) {
    firstGrabBonus = true;
    myGrabMult = 2;
  }
  if (myGrabList.find(myGrab) == std::string::npos && myGrabCount > tuning.grabHoldSteps) {
    ++myGrabMult;
    if (myGrab == bonus && !firstGrabBonus) ++myGrabMult;
    myGrabList += myGrab;
    tricks_.push_back(Translate(myGrab));
  }
}

void Boarder::resetGrab() {
  jumpScore = 0;
  grindMult = 0;
  spinAngle = 0;
  flipAngle = 0;
  grindObject = &gameObject();
  firstGrabBonus = false;
  myGrab = "";
  myGrabLast = "";
  myGrabList = "";
  tricks_.clear();
  myGrabMult = gameControl ? gameControl->bonusStartMultiplier : 1;
}

std::string Boarder::GrabName(int id) const {
  const std::vector<std::string>* grabs = gameControl ? &gameControl->activeGrabs : nullptr;
  return grabs && id >= 0 && static_cast<size_t>(id) < grabs->size() ? (*grabs)[static_cast<size_t>(id)] : "";
}

void Boarder::AdjustSpinFlip() {
  float yaw = playerModel ? playerModel->transform().localEulerAngles().y : 0.0f;
  // Picks the shorter way back to yaw 0: from 90 it turns down, from 270 it turns up through 360.
  spinFix = yaw < 180 ? -1 : 1;
  flipAngle = std::fmod(flipAngle, 360.0f);
}

void Boarder::EasePlayerModel() {
  if (!playerModel) return;
  pl::Transform& model = playerModel->transform();
  float yaw = model.localEulerAngles().y;
  // Compared round the circle: a yaw of 359.9 is 0.1 from a start yaw of 0.
  if (std::abs(pl::Mathf::DeltaAngle(origPlayerModelEuler.y, yaw)) > tuning.straightenSnap) {
    // A hop too short to be judged never set the direction: take the short way now.
    int dir = spinFix != 0 ? spinFix : (yaw < 180 ? -1 : 1);
    float deg = pl::Time::fixedDeltaTime() * tuning.spinRate * static_cast<float>(dir);
    model.RotateAround(transform().position(), transform().up(), deg);
  } else {
    model.setLocalPosition(origPlayerModelPosition);
    model.setLocalRotation(origPlayerModelRotation);
  }
}

}  // namespace powderline
