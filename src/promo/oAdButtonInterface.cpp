/*
 * Turns a button's text message into a static oAds call: Awake installs the handler, and
 * CallMethod compares the name exactly, including case.
 */
#include "promo/oAdButtonInterface.h"

#include "promo/oAds.h"

void oAdButtonInterface::Awake() {
  OnMessage("CallMethod", [this](const pl::Message& m) { CallMethod(m.asString()); });
}

void oAdButtonInterface::CallMethod(const std::string& whichMethod) {
  if (whichMethod == "PauseToggle")
    oAds::PauseToggle();
  else if (whichMethod == "Success")
    oAds::Success();
  else if (whichMethod == "Skip")
    oAds::Skip();
  else if (whichMethod == "VisitURL")
    oAds::VisitURL();
}
