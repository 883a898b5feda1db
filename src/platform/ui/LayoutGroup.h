#pragma once
// Base of the layout groups: places the active children of its object inside
// its rectangle after the rectangle itself is laid out. Padding and spacing in
// canvas units.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace pl {

class RectTransform;

class LayoutGroup : public Component {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions the children (anchors and pivot set to the upper-left corner).
  virtual void Arrange(RectTransform& self) = 0;

 protected:
  void ConfigureLayout(ComponentData& d);
};

}  // namespace pl
