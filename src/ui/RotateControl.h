#pragma once
// The rotation icon of the ride display: which flip or spin input the rider
// gives in the air (0 front flip, 1 back flip, 2 and 3 the two spins). Shown
// only while a ride runs.
#include "ui/AirIcon.h"

namespace powderline {

class RotateControl : public AirIcon {
 public:
  void Update() override;

 protected:
  int InputID() const override { return myBoarder.myRotateID(); }
};

}  // namespace powderline
