/*
 * Each LateUpdate first picks the target index from the menu and turns the rider, then moves the
 * camera and aims it. Awake records the rest position that every later sway is measured from. The
 * last and current targetID are compared to time the blend between look-at points.
 */
#include "cameras/MenuCamera.h"

#include "game/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Screen.h"
#include "platform/input/DeviceInput.h"

namespace powderline {

int MenuCamera::ChooseTarget(const std::string& menu, int screenHeight) {
  if (menu == "Boards" || menu == "Outfits") return 1;
  if (menu.find("Instruct") != std::string::npos || menu == "Credits") return 2;
  if (menu.find("Grab") != std::string::npos) return 3;
  return screenHeight >= kTallScreen ? 4 : 0;
}

void MenuCamera::Configure(pl::ComponentData& d) {
  d.ReadRefs("targets", targets);
  d.Read("targetID", targetID);
}

void MenuCamera::Awake() { myOrigin = transform().position(); }

void MenuCamera::Start() {
  gameControl = GameControl::Find();
  myPlayer = pl::GameObject::Find("MenuRider");
  GameControl* gc = gameControl.get();
  if (gc && !gc->musicOff)
    if (auto* music = gameObject().GetComponent<pl::AudioSource>()) music->Play();
}

void MenuCamera::LateUpdate() {
  GameControl* gc = gameControl.get();
  pl::GameObject* player = myPlayer.get();
  lastTargetID = targetID;
  targetAngle = kRiderHeading;
  ++changeCount;

  targetID = ChooseTarget(gc ? gc->menu : std::string(), pl::Screen::height());
  if (player && targetID == 3) {
    targetAngle = player->transform().localEulerAngles().y + pl::Time::deltaTime() * kGrabSpin;
  } else if (player && targetID == 0) {
    pl::Vector3 e = player->transform().eulerAngles();
    player->transform().setEulerAngles({e.x, kRiderHeading, e.z});
  }

  if (player) {
    // Game time itself is the blend factor: at 0.25 s the rider covers a quarter of the remaining
    // turn, and from 1 s on takes targetAngle outright.
    float heading = pl::Mathf::LerpAngle(player->transform().localEulerAngles().y, targetAngle,
                                         pl::Mathf::Clamp01(pl::Time::time()));
    player->transform().setLocalRotation(pl::Quaternion::Euler(0, heading, 0));
  }

  if (targetID != lastTargetID) changeTime = pl::Time::realtimeSinceStartup();

  pl::Transform& me = transform();
  pl::Vector3 a;
  if (pl::DeviceInput* input = pl::DeviceInput::Get(); input && input->accelerometerPresent()) a = input->acceleration();
  // With a.x = 0.5 and a.y = -1 the goal is 1 right of and 0.5 above myOrigin; each frame closes a
  // tenth of the gap.
  pl::Vector3 sway = myOrigin + pl::Vector3{2.0f * a.x, -0.5f - a.y, 0};
  me.setPosition(pl::Vector3::Lerp(me.position(), sway, 0.1f));

  // A missing target leaves the rotation alone, though the sway has already been applied.
  if (targetID < 0 || static_cast<size_t>(targetID) >= targets.size() || !targets[static_cast<size_t>(targetID)])
    return;
  // LookAt overwrites the rotation, so the old one is kept to blend from; once the second is over,
  // the camera locks straight onto the target.
  pl::Quaternion before = me.rotation();
  me.LookAt(targets[static_cast<size_t>(targetID)]->transform().position());
  if (pl::Time::realtimeSinceStartup() - changeTime < 1.0f)
    me.setRotation(pl::Quaternion::Slerp(before, me.rotation(), pl::Mathf::Clamp01(pl::Time::deltaTime() * 10.0f)));
}

}  // namespace powderline
