/*
 * Subscribes to the menu controller's change event and switches one object by looking the new
 * menu's name up in hideMenus.
 */
#include "ui/UIMenuHide.h"

#include <algorithm>

#include "platform/core/SceneData.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void UIMenuHide::Configure(pl::ComponentData& d) {
  d.ReadRef("objectToHide", objectToHide);
  d.Read("hideMenus", hideMenus);
}

void UIMenuHide::Awake() {
  menuControl = ScreenRefs::FindMenuControl();
  if (MenuControl* mc = menuControl.get()) {
    // The callback holds a Ref and checks it on each call, so it does not rely on a raw pointer to
    // this component.
    pl::Ref<UIMenuHide> self(this);
    subscription_ = mc->SubscribeMenuChanged([self](const std::string& menu) {
      if (UIMenuHide* h = self.get()) h->OnMenuChanged(menu);
    });
  }
}

void UIMenuHide::OnDestroy() {
  if (MenuControl* mc = menuControl.get()) mc->UnsubscribeMenuChanged(subscription_);
}

void UIMenuHide::OnMenuChanged(const std::string& menu) {
  pl::GameObject* obj = objectToHide.get();
  if (!obj) return;
  // Names must match exactly; with an empty list the object is shown on every change.
  const bool hide = std::find(hideMenus.begin(), hideMenus.end(), menu) != hideMenus.end();
  obj->SetActive(!hide);
}

}  // namespace powderline
