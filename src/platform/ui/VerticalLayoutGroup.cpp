/*
 * Places the active children of a rect in a column, with one pass to add up their heights and a
 * second to position them, so that the whole stack can be aligned inside the padding.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace pl {

void VerticalLayoutGroup::Arrange(RectTransform& self) {
  Transform& t = self.transform();
  Rect r = self.rect();
  float innerW = r.width - paddingLeft - paddingRight;
  float innerH = r.height - paddingTop - paddingBottom;
  float total = 0;
  int n = 0;
  for (Transform* c : t.children()) {
    GameObject& g = c->gameObject();
    if (RectTransform* rt = g.GetComponent<RectTransform>(); rt && g.activeSelf()) {
      total += rt->sizeDelta().y;
      ++n;
    }
  }
  if (n == 0) return;
  total += (n - 1) * spacing;
  int a = static_cast<int>(childAlignment);
  // The alignment counts row by row, three to a row: 5 gives fx 1 and fy 0.5, the right edge at
  // middle height.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  float y = paddingTop + (innerH - total) * fy;  // down from the top edge
  for (Transform* c : t.children()) {
    GameObject& g = c->gameObject();
    RectTransform* rt = g.GetComponent<RectTransform>();
    if (!rt || !g.activeSelf()) continue;
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    Vector2 size = rt->sizeDelta();
    if (childControlWidth) size.x = innerW;
    rt->setSizeDelta(size);
    Vector2 p = rt->pivot();
    float x = paddingLeft + (innerW - size.x) * fx + p.x * size.x;
    // Positions the pivot, with y negative downwards: at y 10, a child 40 high with pivot 0.5 goes
    // to -30.
    rt->setAnchoredPosition({x, -y - (1 - p.y) * size.y});
    y += size.y + spacing;
  }
}

void VerticalLayoutGroup::Configure(ComponentData& d) {
  ConfigureLayout(d);
  d.Read("spacing", spacing);
  d.Read("childControlWidth", childControlWidth);
}

}  // namespace pl
