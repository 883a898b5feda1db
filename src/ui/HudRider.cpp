/*
 * Forwards reads, and one write, to the scene's Boarder through a reference that only Find fills.
 * The getters never search: without a rider they return neutral values, so callers run Find first.
 */
#include "ui/HudRider.h"

#include "game/RiderActions.h"
#include "platform/core/Runtime.h"
#include "rider/Boarder.h"

namespace powderline {

namespace {

// The string getters return references, so the answer without a rider must outlive the call.
const std::string kEmpty;

// The unchecked cast holds because Find stores nothing but a Boarder.
Boarder* As(const pl::Ref<pl::Component>& r) { return static_cast<Boarder*>(r.get()); }

}  // namespace

bool HudRider::Find() {
  if (rider_) return true;
  rider_ = pl::FindObjectOfType<Boarder>();
  return found();
}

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

bool HudRider::airborneLong() const {
  const std::string& a = myAction();
  // The count must pass 40: 40 gives false, 41 true.
  return RiderActions::Airborne(a) && myAirCount() > 40;
}

}  // namespace powderline
