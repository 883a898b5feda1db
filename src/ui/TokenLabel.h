#pragma once
// A label with the player's token balance ("your_points"), re-read when it
// is shown and on every menu refresh.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class TokenLabel : public pl::Component {
 public:
  void UpdateUI();
  void Awake() override;
  void OnEnable() override;

 private:
  pl::Ref<pl::Text> label;
};

}  // namespace powderline
