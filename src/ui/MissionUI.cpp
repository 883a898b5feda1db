/*
 * Keeps one mission tile in step with the game controller's mission and medal lists. SetID gives
 * the tile its index, after which each enable or "UpdateUI" message redraws it from those lists. A
 * press notes the mission menu as the place to return to and then loads the mission.
 */
#include "ui/MissionUI.h"

#include "game/GameControl.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/FirstSelected.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void MissionUI::Configure(pl::ComponentData& d) {
  d.ReadRef("button", button);
  d.ReadRef("missionNumber", missionNumber);
  d.ReadRef("starDisplay", starDisplay);
  d.Read("starSprites", starSprites);
  d.ReadRef("padlock", padlock);
}

void MissionUI::Awake() {
  gameControl = ScreenRefs::FindGameControl();
  menuControl = ScreenRefs::FindMenuControl();
  OnMessage("SetID", [this](const pl::Message& m) { SetID(m.asInt()); });
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
  OnMessage("PressIt", [this](const pl::Message&) { PressIt(); });
}

void MissionUI::OnEnable() {
  // The index is -1 until SetID arrives, and a tile can be enabled before that.
  if (id != -1) UpdateUI();
}

void MissionUI::SetID(int whichID) {
  id = whichID;
  if (pl::Text* t = missionNumber.get()) t->setText(std::to_string(whichID + 1));
  UpdateUI();
}

void MissionUI::UpdateUI() {
  GameControl* gc = gameControl.get();
  if (!gc || id < 0 || id >= static_cast<int>(gc->missions.size())) return;
  const size_t i = static_cast<size_t>(id);
  const bool unlocked = gc->missions[i] != 0;
  if (pl::Button* b = button.get()) {
    b->setInteractable(unlocked);
    // The keys' and pad's first focus is the newest unlocked mission.
    const bool newest = unlocked && (i + 1 >= gc->missions.size() || gc->missions[i + 1] == 0);
    // Every refresh passes here, so the mark is touched only when its state changes. With missions
    // {1, 1, 0} the mark belongs to index 1.
    if (FirstSelected* mark = b->GetComponent<FirstSelected>(); mark && mark->active() != newest) mark->Activate(newest);
  }
  // A locked mission, or one beyond the end of the medal list, uses picture 0.
  size_t sprite = unlocked && i < gc->medals.size() ? static_cast<size_t>(gc->medals[i]) : 0;
  if (pl::Image* img = starDisplay.get()) {
    if (sprite < starSprites.size()) img->setSprite(starSprites[sprite]);
    img->setEnabled(unlocked);  // a locked tile shows its padlock in place of the stars
  }
  if (pl::Image* lock = padlock.get()) lock->setEnabled(!unlocked);
}

void MissionUI::PressIt() {
  GameControl* gc = gameControl.get();
  // Checked again here because the "PressIt" message can arrive without going through the button's
  // disabled state.
  if (!gc || id < 0 || id >= static_cast<int>(gc->missions.size()) || gc->missions[static_cast<size_t>(id)] <= 0) return;
  if (MenuControl* mc = menuControl.get()) mc->SelectMission();
  gc->LoadMission(id);
}

}  // namespace powderline
