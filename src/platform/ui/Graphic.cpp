/*
 * Finds the sibling RectTransform afresh on each call and reads the common fields through
 * ConfigureGraphic, which derived classes can call from their own Configure.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/RectTransform.h"

namespace pl {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::ConfigureGraphic(ComponentData& d) {
  d.Read("color", color);
  d.Read("raycastTarget", raycastTarget);
}

void Graphic::Configure(ComponentData& d) { ConfigureGraphic(d); }

}  // namespace pl
