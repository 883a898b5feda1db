#pragma once
// Fills a text label with the translation of a string id, optionally in
// capitals, and gives it the current language's font (unless the label keeps
// its own). Refreshes when created, when shown and on every menu refresh, so
// a language change switches every visible label at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class TranslateUI : public pl::Component {
 public:
  std::string stringID;  // "" leaves the label alone
  bool retainFont = false;
  bool toUpper = false;

  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;

 private:
  pl::Ref<pl::Text> myLabel;
};

}  // namespace powderline
