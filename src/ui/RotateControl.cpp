/*
 * Drives the rotation icon: during a ride it follows the rider's air input, otherwise it is hidden
 * and its alpha falls.
 */
#include "ui/RotateControl.h"

#include <algorithm>

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "game/MissionStatus.h"

namespace powderline {

void RotateControl::Update() {
  if (!myBoarder.Find()) return;
  GameControl* gc = gameControl.get();
  pl::Image* img = gui.get();
  if (gc && gc->status == MissionStatus::riding) {
    if (img) img->setEnabled(true);
    FollowAir();
  } else {
    if (img) img->setEnabled(false);
    // Falls by 2 per second down to 0.1, so from 1.0 it takes 0.45 seconds.
    guiAlpha = std::max(guiAlpha - 2.0f * pl::Time::deltaTime(), 0.1f);
  }
  Draw();
}

}  // namespace powderline
