#pragma once
// On each button of the promo screens: CallMethod("PauseToggle" | "Success" |
// "Skip" | "VisitURL") calls that promo action; any other name does nothing.
// Scene buttons reach it with the by-name message "CallMethod" and the
// method's name as argument.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class PromoButton : public pl::Component {
 public:
  void CallMethod(const std::string& whichMethod);
  void Awake() override;
};

}  // namespace powderline
