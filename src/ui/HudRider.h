#pragma once
// What the ride display reads from the rider of a course (and the one thing
// it writes: the trick message box clears the rider's message). A handle to
// the scene's rider that reads as empty until one exists and after its scene
// is gone.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class HudRider {
 public:
  // Looks the scene's rider up; false while there is none.
  bool Find();
  bool found() const { return static_cast<bool>(rider_); }

  const std::string& jumpMessage() const;
  void setJumpMessage(const std::string& text);
  const std::string& myAction() const;
  int myAirCount() const;
  int jumpScore() const;
  int myGrabMult() const;
  int myGrabID() const;
  int myRotateID() const;
  // "inair" or "grab" for more than 40 physics steps.
  bool airborneLong() const;

 private:
  pl::Ref<pl::Component> rider_;
};

}  // namespace powderline
