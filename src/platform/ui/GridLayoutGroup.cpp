/*
 * Lays out children in equal cells, row by row from the upper left, and aligns the whole block
 * inside the padding. Arrange counts the active children that have a RectTransform, derives
 * columns and rows, then places them. Both loops must apply the same filter, or the cell index
 * would not fit the count.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace pl {

void GridLayoutGroup::Arrange(RectTransform& self) {
  Transform& t = self.transform();
  int n = 0;
  for (Transform* c : t.children())
    if (c->gameObject().activeSelf() && c->gameObject().GetComponent<RectTransform>()) ++n;
  if (n == 0) return;
  Rect r = self.rect();
  float innerW = r.width - paddingLeft - paddingRight;
  float innerH = r.height - paddingTop - paddingBottom;
  int cols = constraintCount;
  // Adding one spacing makes up for the last column having none: inner width 320, cell 100 and
  // spacing 10 give 330 / 110 = 3 columns. The 0.001 absorbs rounding error.
  if (cols <= 0) cols = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  cols = std::min(cols, n);
  // Division rounded up: 7 children in 3 columns need 3 rows.
  int rows = (n + cols - 1) / cols;
  float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  int a = static_cast<int>(childAlignment);
  // Value 5 gives fx = 1 and fy = 0.5, so right and middle.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
  // Offsets of the block's upper-left corner from the rectangle's upper-left corner.
  float ox = paddingLeft + (innerW - blockW) * fx;
  float oy = paddingTop + (innerH - blockH) * fy;
  int i = 0;
  for (Transform* c : t.children()) {
    GameObject& g = c->gameObject();
    RectTransform* rt = g.GetComponent<RectTransform>();
    if (!g.activeSelf() || !rt) continue;
    int col = i % cols, row = i / cols;
    ++i;
    // With both anchors on the parent's upper-left corner, the size delta is the full cell size
    // and positions count from that corner.
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    rt->setSizeDelta(cellSize);
    Vector2 p = rt->pivot();
    float x = ox + col * (cellSize.x + spacing.x) + p.x * cellSize.x;
    // Y points up, so rows go negative. A 100 x 50 first cell with a centred pivot and zero
    // offsets lands at (50, -25).
    float y = -(oy + row * (cellSize.y + spacing.y)) - (1 - p.y) * cellSize.y;
    rt->setAnchoredPosition({x, y});
  }
}

void GridLayoutGroup::Configure(ComponentData& d) {
  ConfigureLayout(d);
  d.Read("cellSize", cellSize);
  d.Read("spacing", spacing);
  d.Read("constraintCount", constraintCount);
}

}  // namespace pl
