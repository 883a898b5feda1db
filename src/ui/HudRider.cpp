#include "ui/HudRider.h"

#include "platform/core/Runtime.h"
#if __has_include("rider/Boarder.h")
#include "rider/Boarder.h"
#define POWDERLINE_HUD_HAS_RIDER 1
#endif

namespace Orvane {

namespace {

const std::string kEmpty;

#ifdef POWDERLINE_HUD_HAS_RIDER
Boarder* As(const pl::Ref<pl::Component>& r) { return static_cast<Boarder*>(r.get()); }
#endif

}  // namespace

bool HudRider::Find() {
  if (rider_) return true;
#ifdef POWDERLINE_HUD_HAS_RIDER
  rider_ = pl::FindObjectOfType<Boarder>();
#endif
  return found();
}

#ifdef POWDERLINE_HUD_HAS_RIDER
const std::string& HudRider::jumpMessage() const { return rider_ ? As(rider_)->jumpMessage : kEmpty; }
void HudRider::setJumpMessage(const std::string& text) {
  if (rider_) As(rider_)->jumpMessage = text;
}
const std::string& HudRider::myAction() const { return rider_ ? As(rider_)->myAction : kEmpty; }
int HudRider::myAirCount() const { return rider_ ? As(rider_)->myAirCount : 0; }
int HudRider::jumpScore() const { return rider_ ? As(rider_)->jumpScore : 0; }
int HudRider::myGrabMult() const { return rider_ ? As(rider_)->myGrabMult : 1; }
int HudRider::myGrabID() const { return rider_ ? As(rider_)->myGrabID : 10; }
int HudRider::myRotateID() const { return rider_ ? As(rider_)->myRotateID : 10; }
#else
const std::string& HudRider::jumpMessage() const { return kEmpty; }
void HudRider::setJumpMessage(const std::string&) {}
const std::string& HudRider::myAction() const { return kEmpty; }
int HudRider::myAirCount() const { return 0; }
int HudRider::jumpScore() const { return 0; }
int HudRider::myGrabMult() const { return 1; }
int HudRider::myGrabID() const { return 10; }
int HudRider::myRotateID() const { return 10; }
#endif

bool HudRider::airborneLong() const {
  const std::string& a = myAction();
  return (a == "inair" || a == "grab") && myAirCount() > 40;
}

}  // namespace Orvane
