/*
 * Switches its own image on or off every frame from the ride status and the rider's message.
 */
#include "ui/JumpBase.h"

#include "game/GameControl.h"
#include "platform/ui/Image.h"
#include "ui/ScreenRefs.h"
#include "game/MissionStatus.h"

namespace powderline {

void JumpBase::Start() {
  gameControl = ScreenRefs::FindGameControl();
  boarder.Find();  // once: this image does not look again
  gui = GetComponent<pl::Image>();
}

void JumpBase::Update() {
  GameControl* gc = gameControl.get();
  pl::Image* img = gui.get();
  if (!gc || !img) return;
  // Only the image is disabled, not the object, so Update keeps running and can show it again.
  img->setEnabled(gc->status == MissionStatus::riding && !boarder.jumpMessage().empty());
}

}  // namespace powderline
