#pragma once
// Lays the children out in a grid of equal cells, left to right then top to
// bottom. With a fixed column count the grid has that many columns; otherwise
// as many as fit the width (at least one). The block of cells is placed by
// childAlignment inside the padded rectangle.
#include "platform/ui/LayoutGroup.h"

namespace pl {

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int constraintCount = 0;  // 0 = flexible (as many columns as fit)

  void Arrange(RectTransform& self) override;
  void Configure(ComponentData& d) override;
};

}  // namespace pl
