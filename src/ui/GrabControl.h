#pragma once
// The grab icon of the ride display: which grab button the rider holds in
// the air. Its image stays enabled outside the ride.
#include "ui/AirIcon.h"

namespace powderline {

class GrabControl : public AirIcon {
 public:
  void Update() override;

 protected:
  int InputID() const override { return myBoarder.myGrabID(); }
};

}  // namespace powderline
