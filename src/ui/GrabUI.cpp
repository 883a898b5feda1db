/*
 * Shows the grab slots in one of two modes, chosen by GameControl's grabAssignName. While it is
 * empty, picking a slot shows that slot's grab; while it holds a name, picking a slot puts that
 * grab there, saves and returns to viewing. Screen buttons and pad buttons both end in DoGrab, and
 * UpdateUI switches between the two prompts.
 */
#include "ui/GrabUI.h"

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"
#include "input/InputState.h"

namespace powderline {

namespace {

struct FaceButtons {
  bool up = false, right = false, down = false, left = false;
};

FaceButtons ReadFaceButtons() {
  FaceButtons f;
  f.up = InputState::rightPadUp;
  f.right = InputState::rightPadRight;
  f.down = InputState::rightPadDown;
  f.left = InputState::rightPadLeft;
  return f;
}

void Show(const pl::Ref<pl::TweenAnimation>& tween, bool on) {
  if (pl::TweenAnimation* t = tween.get()) t->gameObject().SetActive(on);
}

}  // namespace

void GrabUI::Configure(pl::ComponentData& d) {
  d.ReadRefs("buttons", buttons);
  d.Read("activeGrabName", activeGrabName);
  d.ReadRef("change", change);
  d.ReadRef("assign", assign);
}

void GrabUI::Awake() {
  OnMessage("DoGrab", [this](const pl::Message& m) { DoGrab(m.asInt()); });
  OnMessage("GrabAssign", [this](const pl::Message&) { GrabAssign(); });
  OnMessage("GrabAssignCancel", [this](const pl::Message&) { GrabAssignCancel(); });
  OnMessage("GoBack", [this](const pl::Message&) { GoBack(); });
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void GrabUI::Start() {
  gameControl = ScreenRefs::FindGameControl();
  UpdateUI();
}

void GrabUI::OnEnable() {
  // Pad buttons are ignored for two seconds of real time after the screen opens; DoGrab messages
  // still work.
  delayTimer = pl::Time::realtimeSinceStartup() + 2.0f;
  UpdateUI();
}

void GrabUI::UpdateUI() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  // Stops at the shorter list, so spare labels or spare slots are left alone.
  for (size_t i = 0; i < gc->activeGrabs.size() && i < buttons.size(); ++i)
    if (pl::Text* t = buttons[i].get()) t->setText(ScreenRefs::Translate(gc->activeGrabs[i]));
  if (lastGrabViewed.empty() && !gc->activeGrabs.empty()) lastGrabViewed = gc->activeGrabs[0];
  gc->showGrabByName(lastGrabViewed);
  if (gc->grabAssignName.empty()) {
    // This goes back to the first slot. With no name to assign, DoGrab returns without calling
    // UpdateUI, so the two do not call each other endlessly.
    DoGrab(0);
    Show(assign, false);
    Show(change, true);
    if (pl::TweenAnimation* t = change.get()) {
      t->Rewind();
      t->Play();
    }
  } else {
    Show(change, false);
    Show(assign, true);
    if (pl::TweenAnimation* t = assign.get())
      if (pl::Text* label = t->gameObject().GetComponentInChildren<pl::Text>())
        label->setText(ScreenRefs::Format("choose_slot", ScreenRefs::Translate(gc->grabAssignName)));
  }
}

// tempID is the slot, counted from 0; a number outside activeGrabs is ignored.
void GrabUI::DoGrab(int tempID) {
  GameControl* gc = gameControl.get();
  if (!gc || tempID < 0 || tempID >= static_cast<int>(gc->activeGrabs.size())) return;
  if (gc->grabAssignName.empty()) {
    lastGrabViewed = gc->activeGrabs[static_cast<size_t>(tempID)];
    gc->showGrabByName(lastGrabViewed);
    return;
  }
  lastGrabViewed = gc->grabAssignName;
  // updateGrab takes the grab's index in grabNames, not its name, so the first match is looked up
  // here.
  int whichID = 0;
  for (size_t i = 0; i < gc->grabNames.size(); ++i) {
    if (gc->grabNames[i] == gc->grabAssignName) {
      whichID = static_cast<int>(i);
      break;
    }
  }
  gc->updateGrab(whichID, tempID);
  // Must be cleared before UpdateUI, which would otherwise still show the assign prompt.
  gc->grabAssignName.clear();
  gc->SavePrefs();
  UpdateUI();
}

void GrabUI::GrabAssign() {
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction("GrabAssign");
}

void GrabUI::GrabAssignCancel() {
  // Cleared first, because DoGrab(0) would otherwise assign the waiting grab to slot 0 instead of
  // showing that slot.
  if (GameControl* gc = gameControl.get()) gc->grabAssignName.clear();
  DoGrab(0);
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction("Grabs");
}

void GrabUI::GoBack() {
  if (GameControl* gc = gameControl.get()) {
    // Leaving drops a pending assignment, so the next visit does not start in assign mode by
    // accident.
    gc->grabAssignName.clear();
    gc->showIntro();
  }
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction("Bonus");
}

void GrabUI::Update() {
  if (!ScreenRefs::Gamepad()) return;
  if (pl::Time::realtimeSinceStartup() < delayTimer) {
    // Forgetting the buttons here means that one released during the delay does nothing, while one
    // held past it still counts when let go.
    lastUp = lastRight = lastDown = lastLeft = false;
    return;
  }
  FaceButtons now = ReadFaceButtons();
  // A button acts on release: up now, down in the last frame. Left, up, down and right are slots
  // 0, 1, 2 and 3. Only one acts per frame, tested in the order up, right, left, down.
  if (!now.up && lastUp)
    DoGrab(1);
  else if (!now.right && lastRight)
    DoGrab(3);
  else if (!now.left && lastLeft)
    DoGrab(0);
  else if (!now.down && lastDown)
    DoGrab(2);
  // Stored after the tests, which need the state of the frame before.
  lastUp = now.up;
  lastRight = now.right;
  lastDown = now.down;
  lastLeft = now.left;
}

}  // namespace powderline
