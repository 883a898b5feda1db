/*
 * Fades an icon with the rider's air state and picks its picture. FollowAir updates the alpha and
 * idle picture, and Draw then writes them to the image, so FollowAir has to run first for Draw to
 * show this frame's state.
 */
#include "ui/AirIcon.h"

#include <algorithm>

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Image.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void AirIcon::Configure(pl::ComponentData& d) { d.Read("sprites", sprites); }

void AirIcon::Start() {
  gameControl = ScreenRefs::FindGameControl();
  myBoarder.Find();
  gui = GetComponent<pl::Image>();
  if (pl::Image* img = gui.get()) {
    // The scene's alpha must be saved as the fade's ceiling before it is cleared.
    targetAlpha = img->color.a;
    img->color.a = 0;
  }
}

void AirIcon::OnEnable() {
  pl::Image* img = gui.get();
  if (!img) return;  // before the start step
  guiAlpha = 0.1f;
  img->color.a = 0.1f;
}

void AirIcon::FollowAir() {
  const float step = 2.0f * pl::Time::deltaTime();
  if (myBoarder.airborneLong()) {
    guiAlpha = std::min(guiAlpha + step, targetAlpha);
    baseID = 4;
  } else {
    guiAlpha = std::max(guiAlpha - step, 0.1f);
    baseID = 5;
  }
}

void AirIcon::Draw() {
  pl::Image* img = gui.get();
  if (!img) return;
  img->color.a = guiAlpha;
  const int id = InputID();
  const size_t pick = static_cast<size_t>(id == 10 ? baseID : id);
  // The bound check leaves the old picture in place when the list is too short.
  if (pick < sprites.size()) img->setSprite(sprites[pick]);
}

}  // namespace powderline
