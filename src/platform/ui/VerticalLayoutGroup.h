#pragma once
// Stacks the children top to bottom with `spacing` between them, each keeping
// its own height; with childControlWidth they take the padded width.
#include "platform/ui/LayoutGroup.h"

namespace pl {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;

  void Arrange(RectTransform& self) override;
  void Configure(ComponentData& d) override;
};

}  // namespace pl
