/*
 * Each frame the rider is looked up, its air state followed and the icon drawn, in that order;
 * without a rider the icon stays as it was.
 */
#include "ui/GrabControl.h"

namespace Orvane {

void GrabControl::Update() {
  if (!myBoarder.Find()) return;
  FollowAir();
  Draw();
}

}  // namespace Orvane
