/*
 * Routes a button's "CallMethod" message to the static promo actions: Awake subscribes to it, and
 * CallMethod compares its text argument with the known action names.
 */
#include "promo/PromoButton.h"

#include "promo/PromoVideos.h"

namespace powderline {

void PromoButton::Awake() {
  OnMessage("CallMethod", [this](const pl::Message& m) { CallMethod(m.asString()); });
}

void PromoButton::CallMethod(const std::string& whichMethod) {
  if (whichMethod == "PauseToggle")
    PromoVideos::PauseToggle();
  else if (whichMethod == "Success")
    PromoVideos::Success();
  else if (whichMethod == "Skip")
    PromoVideos::Skip();
  else if (whichMethod == "VisitURL")
    PromoVideos::VisitURL();
}

}  // namespace powderline
