/*
 * Runs a chooser for outfits, boards or grabs, the kind being set by menuType. Buttons, swipes and
 * shoulder buttons all change selectedID through IncrementID, and UpdateID then redraws the texts,
 * overlays and button from the game controller's lists. Choose buys or uses the selected item, and
 * GoBack leaves without choosing. Start has to find the controller first, since the other steps
 * that need it return early without it.
 */
#include "ui/ChooseUI.h"

#include <cmath>

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"
#include "input/InputState.h"
#include "persistence/ItemState.h"

namespace powderline {

namespace {

constexpr int kRewardItem = 12;  // the all-gold board and outfit
constexpr int kRewardGrab = 15;  // the all-gold grab

void SetText(const pl::Ref<pl::Text>& label, const std::string& text) {
  if (pl::Text* t = label.get()) t->setText(text);
}

void Shoulders(bool& r1, bool& l1) {
  r1 = InputState::R1;
  l1 = InputState::L1;
}

}  // namespace

// A missing menuType leaves the outfit chooser; an unknown one is reported as a failure on that
// field.
void ChooseUI::Configure(pl::ComponentData& d) {
  std::string type = "outfit";
  d.Read("menuType", type);
  if (type == "outfit")
    menuType = MenuType::outfit;
  else if (type == "board")
    menuType = MenuType::board;
  else if (type == "grab")
    menuType = MenuType::grab;
  else
    d.Fail("menuType", "expected \"outfit\", \"board\" or \"grab\"");
  d.ReadRef("pointsText", pointsText);
  d.ReadRef("costText", costText);
  d.ReadRef("nameText", nameText);
  d.ReadRef("dotsText", dotsText);
  d.ReadRef("buttonText", buttonText);
  d.ReadRef("useButton", useButton);
  d.ReadRef("matte", matte);
  d.ReadRef("padlock", padlock);
  d.ReadRef("upsell", upsell);
}

// Messages carry the button presses in; IncrementID takes its direction from the message's
// integer.
void ChooseUI::Awake() {
  OnMessage("Choose", [this](const pl::Message&) { Choose(); });
  OnMessage("GoBack", [this](const pl::Message&) { GoBack(); });
  OnMessage("IncrementID", [this](const pl::Message& m) { IncrementID(m.asInt()); });
}

void ChooseUI::Start() {
  gameControl = ScreenRefs::FindGameControl();
  rectTransform = GetComponent<pl::RectTransform>();
  if (GameControl* gc = gameControl.get()) {
    size_t n = menuType == MenuType::outfit ? gc->outfits.size()
               : menuType == MenuType::board ? gc->boards.size()
                                              : gc->grabs.size();
    // Must be set before Initialise, because UpdateID returns while it is negative. An empty list
    // gives -1 and so nothing is drawn.
    maxID = static_cast<int>(n) - 1;
  }
  Initialise();
}

// Before the start step the controller is unknown and nothing happens.
void ChooseUI::OnEnable() { Initialise(); }

// Opens on the item in use for outfits and boards; the grab list opens at its first entry. Running
// this on each enable discards an earlier browsing position.
void ChooseUI::Initialise() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  selectedID = menuType == MenuType::outfit ? gc->activeOutfit : menuType == MenuType::board ? gc->activeBoard : 0;
  UpdateID();
}

void ChooseUI::ShowOverlays(bool on) {
  for (const pl::Ref<pl::GameObject>* o : {&matte, &padlock, &upsell})
    if (pl::GameObject* g = o->get()) g->SetActive(on);
}

void ChooseUI::Caption(const std::string& id, bool enabled) {
  SetText(buttonText, ScreenRefs::Translate(id));
  if (pl::Button* b = useButton.get()) b->setInteractable(enabled);
}

// Redraws everything that depends on selectedID. An item ends in one of three states: owned,
// locked behind the all-gold reward, or for sale. Each state sets both texts, the overlays and the
// button, so nothing remains from the item shown before.
void ChooseUI::UpdateID() {
  GameControl* gc = gameControl.get();
  if (!gc || maxID < 0) return;

  std::string dots;
  // One dot per item, with the selected one in black: maxID 2 and selectedID 1 give three dots,
  // the middle one black.
  for (int i = 0; i <= maxID; ++i) dots += i == selectedID ? "<color=#000000>• </color>" : "• ";
  SetText(dotsText, dots);

  const std::string tokens = std::to_string(gc->tokens);
  if (menuType != MenuType::grab) {
    const bool outfit = menuType == MenuType::outfit;
    SetText(nameText, ScreenRefs::Translate(gc->outfitNames.at(static_cast<size_t>(selectedID))));
    if (outfit)
      gc->previewOutfit(selectedID);
    else
      gc->previewBoard(selectedID);
    const std::vector<int>& owned = outfit ? gc->outfits : gc->boards;
    const int price = (outfit ? gc->outfitPrices : gc->boardPrices).at(static_cast<size_t>(selectedID));
    canAfford = gc->tokens >= price;
    if (owned.at(static_cast<size_t>(selectedID)) != ItemState::notOwned) {
      ShowOverlays(false);
      SetText(pointsText, "");
      SetText(costText, "");
      Caption(outfit ? "use_dude" : "use_board", true);
    } else {
      ShowOverlays(true);
      // The reward stays locked however many tokens the player holds, so canAfford is cleared
      // again. Once allGold is set it takes the for-sale branch below at its listed price.
      if (selectedID == kRewardItem && !gc->allGold) {
        canAfford = false;
        SetText(pointsText, ScreenRefs::Translate("earn_90_stars"));
        SetText(costText, ScreenRefs::Translate(outfit ? "to_unlock_this_dude" : "to_unlock_this_board"));
        Caption("locked", false);
      } else {
        SetText(pointsText, ScreenRefs::Format("your_points", tokens));
        SetText(costText, ScreenRefs::Format("cost", std::to_string(price)));
        Caption(outfit ? "buy_dude" : "buy_board", canAfford);
      }
    }
  } else {
    const std::string& name = gc->grabNames.at(static_cast<size_t>(selectedID));
    SetText(nameText, ScreenRefs::Translate(name));
    const int price = gc->grabPrices.at(static_cast<size_t>(selectedID));
    canAfford = gc->tokens >= price;
    if (gc->grabs.at(static_cast<size_t>(selectedID)) != ItemState::notOwned) {
      ShowOverlays(false);
      SetText(pointsText, "");
      SetText(costText, "");
      bool inUse = false;
      // A slot counts when it contains the grab's name anywhere, so a slot text may hold more than
      // the bare name.
      for (const std::string& slot : gc->activeGrabs)
        if (slot.find(name) != std::string::npos) inUse = true;
      Caption(inUse ? "in_use" : "use_grab", !inUse);
    } else {
      ShowOverlays(true);
      if (selectedID == kRewardGrab && !gc->allGold) {
        canAfford = false;
        SetText(pointsText, ScreenRefs::Translate("earn_90_stars"));
        SetText(costText, ScreenRefs::Translate("to_unlock_this_grab"));
        Caption("locked", false);
      } else {
        SetText(pointsText, ScreenRefs::Format("your_points", tokens));
        SetText(costText, ScreenRefs::Format("cost", std::to_string(price)));
        Caption("buy_grab", canAfford);
      }
    }
    gc->showGrabByName(name);
  }
  // Comes last, after Caption may have switched the button on or off.
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->CheckGamepadButton();
}

void ChooseUI::Choose() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  const size_t id = static_cast<size_t>(selectedID);
  MenuControl* mc = ScreenRefs::FindMenuControl();
  switch (menuType) {
    case MenuType::grab:
      // A grab is not put in a slot here. Its name is left in grabAssignName and the "Grabs"
      // screen opens, both for a grab just bought and for one already owned.
      if (gc->grabs.at(id) == ItemState::notOwned) gc->buyGrab(selectedID);
      gc->grabAssignName = gc->grabNames.at(id);
      if (mc) mc->DoAction("Grabs");
      break;
    case MenuType::board:
      if (gc->boards.at(id) != ItemState::notOwned) {
        gc->updateBoard(selectedID);
        if (mc) mc->DoAction("Bonus");
      } else {
        gc->buyBoard(selectedID);  // equips it and shows "Bonus"
      }
      break;
    case MenuType::outfit:
      if (gc->outfits.at(id) != ItemState::notOwned) {
        gc->updateOutfit(selectedID);
        if (mc) mc->DoAction("Bonus");
      } else {
        gc->buyOutfit(selectedID);
      }
      break;
  }
}

// Browsing has previewed other boards or outfits, so leaving passes the active one to the update
// call again. For grabs it clears the pending name instead, so that none is left waiting for a
// slot.
void ChooseUI::GoBack() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  MenuControl* mc = ScreenRefs::FindMenuControl();
  if (menuType == MenuType::grab) {
    gc->grabAssignName.clear();
    if (mc) mc->DoAction("Grabs");
  } else {
    if (menuType == MenuType::board)
      gc->updateBoard(gc->activeBoard);
    else
      gc->updateOutfit(gc->activeOutfit);
    if (mc) mc->DoAction("Bonus");
  }
}

// Steps with wrap-around: with maxID 12, a step of 1 from 12 goes to 0, and a step back from 0
// goes to 12. Any value other than 1 steps back.
void ChooseUI::IncrementID(int whichWay) {
  if (whichWay == 1)
    selectedID = selectedID >= maxID ? 0 : selectedID + 1;
  else
    selectedID = selectedID <= 0 ? maxID : selectedID - 1;
  UpdateID();
  // Restarts the swipe average, so a drag that goes on has to build up again before it causes
  // another step.
  deltaX = 0;
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->PlayPressSound();
}

void ChooseUI::Update() {
  if (pl::DeviceInput* in = pl::DeviceInput::Get()) {
    bool down = in->touchCount() > 0 || in->pointerHeld();
    if (down) {
      float x = in->touchCount() > 0 ? in->GetTouch(0).position.x : in->pointerPosition().x;
      // The -2000 marks that nothing was held last frame. Taking the current x as the start makes
      // the first movement 0 instead of a huge jump.
      if (lastX < -1999.0f) lastX = x;
      // A running average that gives the newest movement 5 percent: a steady 20 per frame first
      // exceeds 10 on the 14th moving frame, while a single movement of 201 gives 10.05 and steps
      // at once.
      deltaX = 0.95f * deltaX + 0.05f * (x - lastX);
      lastX = x;
      if (std::fabs(deltaX) > 10.0f) IncrementID(deltaX < 0 ? -1 : 1);
    } else {
      lastX = -2000.0f;
      deltaX = 0;
    }
  }
  bool r1 = false, l1 = false;
  Shoulders(r1, l1);
  // Acts on release, when the button was down last frame and is up now, so holding it does not
  // repeat. If both are released in the same frame, only R1 counts.
  if (!r1 && lastR1)
    IncrementID(1);
  else if (!l1 && lastL1)
    IncrementID(-1);
  lastR1 = r1;
  lastL1 = l1;
}

}  // namespace powderline
