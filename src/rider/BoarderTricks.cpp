// The rider's action state machine and everything a jump is made of:
// crouch and jump, grabs, spins and flips, the judgement at touchdown, the
// jump's points, its multiplier and the trick message; and easing the model
// back to straight on the ground.
#include <cmath>

#include "game/GameControl.h"
#include "input/InputState.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"

namespace powderline {

namespace {

// The trick message of a jump under way: its points, a line feed, the trick.
std::string ScoreLine(int score, const std::string& text) { return std::to_string(score) + "\n" + text; }

std::string Fill(std::string pattern, const std::string& value) {
  size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

}  // namespace

void Boarder::Kick(float size) { rigidbody_->AddRelativeForce({0, size, 0}, pl::ForceMode::Acceleration); }

bool Boarder::ActionStateUpdate() {
  myActionLast = myAction;
  if (myAction == "wipeout") {
    EasePlayerModel();
    if (myWipeCount < 0) {
      myAction = "stand";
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
    if (myAirCount <= 29) {
      if (InputState::rightPadDown) {
        ++squatCounter;
      } else if (squatCounter >= 16) {
        Kick(250);
        squatCounter = 0;
      }
    }

    if (!mySurface.empty()) {
      if (myAirCount > 40) {
        JudgeLanding();
      } else {
        jumpMessage = "";
        myAction = "stand";
      }
      myAirCount = 0;
      squatCounter = 0;
    } else if (myGrabID == 10) {
      myAction = "inair";
      if (myAirCount > 40) {
        const char* word = flip == -1 ? "back_flip" : flip == 1 ? "front_flip" : spin != 0 ? "spin" : "jump";
        jumpMessage = ScoreLine(jumpScore, Translate(word));
      }
    } else if (myAirCount <= 40) {
      myAction = "inair";
    } else {
      myAction = "grab";
      checkGrab();
      jumpMessage = ScoreLine(jumpScore, Translate(myGrab));
    }
    return false;
  }

  // "stand", "squat", "land", "grind".
  EasePlayerModel();
  if (myAction == "grind") {
    jumpMessage = ScoreLine(jumpScore, Translate("grind"));
    if (mySurface != "Grind") {
      myAirCount = 42;
      myAction = "inair";
      Kick(50);
      return true;
    }
    GrindSparks();
    return false;
  }
  if (!InputState::rightPadDown) {
    if (squatCounter >= 16) {
      Kick(250);
      myAction = "inair";
      myAirCount = 20;
      squatCounter = 0;
      mySurface = "";
      return true;
    }
    squatCounter = 0;
    myAction = "stand";
  } else {
    ++squatCounter;
    myAction = "squat";
  }
  // Rolled off an edge without a jump.
  if (myAirCount >= 11 && mySurface.empty()) myAction = "inair";
  return false;
}

void Boarder::JudgeLanding() {
  bool bad = false;
  float yaw = playerModel ? playerModel->transform().localEulerAngles().y : 0.0f;
  if ((yaw > 45 && yaw < 135) || (yaw > 225 && yaw < 315)) {
    bad = true;
    jumpMessage = Translate("straighten_up");
  }
  flipAngle = std::fmod(flipAngle, 360.0f);
  float f = flipAngle;
  if ((f > 45 && f < 260) || (f > -315 && f < -90)) {
    bad = true;
    jumpMessage = Translate("dont_land_on_head");
  }
  AdjustSpinFlip();
  if (myGrabID != 10) {
    jumpMessage = Translate("release_grab");
    Wipeout();
  } else if (bad) {
    Wipeout();
  } else {
    myAction = "land";
    GameControl* gc = control();
    gc->PlayAudioClipPitch(soundLand, 0.5f, 1.0f);
    jumpScore *= myGrabMult;
    gc->updateScore(jumpScore);
    jumpMessage = Fill(Translate("score_landed"), std::to_string(jumpScore));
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
  float dt = pl::Time::deltaTime();
  if (spin != 0) {
    float deg = dt * 360.0f * static_cast<float>(spin) * 0.75f;
    model.RotateAround(transform().position(), transform().up(), deg);
    spinAngle += deg;
    if (spinAngle > 360 || spinAngle < -360) {
      spinAngle = std::fmod(spinAngle, 360.0f);
      ++myGrabMult;
      myGrabList += "Rotate";
    }
  }
  if (flip != 0) {
    float deg = dt * 360.0f * static_cast<float>(flip) * 0.75f;
    model.RotateAround(transform().position(), transform().right(), deg);
    flipAngle += deg;
    if (flipAngle > 360 || flipAngle < -360) {
      flipAngle = std::fmod(flipAngle, 360.0f);
      ++myGrabMult;
      myGrabList += "Flip";
    }
  }
}

void Boarder::AirTimeScoring() {
  if (myAirCount == 40) jumpScore = 0;
  if (myAirCount <= 40) return;
  if (myAction == "inair") {
    if (spin != 0) jumpScore += 2;
    if (flip != 0) jumpScore += 3;
    if (gameControl && gameControl->steerOnly) {
      jumpScore += 7;
      if (myAirCount == 80 || myAirCount == 130) ++myGrabMult;
    } else {
      jumpScore += 1;
    }
  } else if (myAction == "grab") {
    jumpScore += 5;
  } else if (myAction == "grind") {
    ++grindMult;
    jumpScore += 5;
    if (grindMult == 20) ++myGrabMult;
  }
}

void Boarder::checkGrab() {
  myGrabLast = myGrab;
  const std::vector<std::string>* grabs = gameControl ? &gameControl->activeGrabs : nullptr;
  myGrab = grabs && myGrabID >= 0 && static_cast<size_t>(myGrabID) < grabs->size() ? (*grabs)[myGrabID] : "";
  if (myGrab != myGrabLast) myGrabCount = 0;
  if (myGrab.empty()) return;  // an empty slot is no grab
  const std::string& bonus = gameControl->bonusGrab;
  if (myGrabMult == 1 && myGrab == bonus) {
    firstGrabBonus = true;
    myGrabMult = 2;
  }
  if (myGrabList.find(myGrab) == std::string::npos && myGrabCount > 30) {
    ++myGrabMult;
    if (myGrab == bonus && !firstGrabBonus) ++myGrabMult;
    myGrabList += myGrab;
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
  myGrabMult = gameControl ? gameControl->bonusStartMultiplier : 1;
}

void Boarder::AdjustSpinFlip() {
  float yaw = playerModel ? playerModel->transform().localEulerAngles().y : 0.0f;
  spinFix = yaw < 180 ? -1 : 1;
  flipAngle = std::fmod(flipAngle, 360.0f);
}

void Boarder::EasePlayerModel() {
  if (!playerModel) return;
  pl::Transform& model = playerModel->transform();
  float yaw = model.localEulerAngles().y;
  // Compared round the circle: a yaw of 359.9 is 0.1 from a start yaw of 0.
  if (std::abs(pl::Mathf::DeltaAngle(origPlayerModelEuler.y, yaw)) > 10.0f) {
    // A hop too short to be judged never set the direction: take the short way now.
    int dir = spinFix != 0 ? spinFix : (yaw < 180 ? -1 : 1);
    float deg = pl::Time::deltaTime() * 360.0f * static_cast<float>(dir) * 0.75f;
    model.RotateAround(transform().position(), transform().up(), deg);
  } else {
    model.setLocalPosition(origPlayerModelPosition);
    model.setLocalRotation(origPlayerModelRotation);
  }
}

}  // namespace powderline
