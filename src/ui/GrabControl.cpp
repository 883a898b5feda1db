/*
 * Each frame runs FollowAir and then Draw, or neither while myBoarder.Find() fails.
 */
#include "ui/GrabControl.h"

namespace powderline {

void GrabControl::Update() {
  if (!myBoarder.Find()) return;
  FollowAir();
  Draw();
}

}  // namespace powderline
