#pragma once
// The Controls page of the settings: every action of the ride with its key
// and its game-pad button. Pressing an action's key button ("Rebind" with the
// action's number) waits for the new key; Escape cancels. "ResetControls"
// brings back the default keys. Every change is saved at once.
//
// While it waits, menu navigation and the Escape-for-back key are held off,
// and they come back only once every key is released, so the key that was
// bound does not also press a button.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class ControlsUI : public pl::Component {
 public:
  std::vector<pl::Ref<pl::Text>> nameTexts, keyTexts, padTexts;  // one per action
  pl::Ref<pl::Text> promptText;

  void Rebind(int action);
  void ResetControls();
  // The action waiting for its key, or -1.
  int waiting() const { return waiting_; }
  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HoldMenus(bool hold);
  int waiting_ = -1;
  long long since_ = 0;
  bool holding_ = false;
};

}  // namespace powderline
