/*
 * Fits a canvas to the screen, lays out its tree and gathers what to draw. Layout settles the root
 * first and then walks down, because children are placed within their parent's rectangle.
 * Collecting is a separate walk that changes nothing and relies on the layout being done.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

namespace pl {

void Canvas::Configure(ComponentData& d) {
  d.Read("sortingOrder", sortingOrder);
  std::string mode;
  d.Read("renderMode", mode);  // screen space is the only mode
  if (!mode.empty() && mode != "screenSpaceOverlay") d.Fail("renderMode", "only \"screenSpaceOverlay\" is supported");
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  Runtime& r = Runtime::Current();
  Layout(r.screenWidth(), r.screenHeight());
}

void Canvas::OnEnable() {
  if (UISystem* ui = UISystem::Get()) ui->Add(this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::Get()) ui->Remove(this);
}

void Canvas::Layout(int screenWidth, int screenHeight) {
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(w, h) : 1.0f;
  // Guards the divisions below against a zero or negative scale.
  if (scaleFactor_ <= 0) scaleFactor_ = 1.0f;
  RectTransform* rt = GetComponent<RectTransform>();
  Transform& t = transform();
  // For 1920 x 1080 at scale 2, the size is 960 x 540 units, centred at (960, 540). A canvas with
  // a parent skips this and keeps its own rectangle.
  if (rt && !t.parent()) {
    // The root covers the screen: its pivot in the middle, one canvas unit
    // scaleFactor pixels, so world positions below it are screen pixels.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({w / scaleFactor_, h / scaleFactor_});
    rt->setAnchoredPosition({w * 0.5f, h * 0.5f});
    t.setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
  }
  for (Transform* c : t.children()) LayoutTree(*c);
}

void Canvas::LayoutTree(Transform& t) {
  GameObject& g = t.gameObject();
  // The object's own flag is enough, since the walk never goes below an inactive object.
  if (!g.activeSelf()) return;
  RectTransform* rt = g.GetComponent<RectTransform>();
  if (rt) {
    // The object's own rectangle must be settled before its group arranges by it, and both come
    // before the children's layout.
    rt->ApplyLayout();
    if (LayoutGroup* lg = g.GetComponent<LayoutGroup>(); lg && lg->enabled()) lg->Arrange(*rt);
  }
  for (Transform* c : t.children()) LayoutTree(*c);
}

void Canvas::Collect(const Transform& t, std::vector<Graphic*>& out) {
  const GameObject& g = t.gameObject();
  // Checks the whole hierarchy, because the walk may start at a canvas below an inactive parent.
  if (!g.activeInHierarchy()) return;
  for (auto& c : g.components())
    if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && !gr->destroyRequested()) out.push_back(gr);
  for (Transform* c : t.children())
    if (!c->gameObject().GetComponent<Canvas>()) Collect(*c, out);  // a nested canvas draws itself
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Collect(transform(), out); }

}  // namespace pl
