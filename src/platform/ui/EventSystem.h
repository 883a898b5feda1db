#pragma once
// The UI event system: one current per run (the last enabled that is still
// enabled). Each frame it
// reads DeviceInput and
//  1. moves the focus (selected object) with the arrow keys, the pad's
//     directional pad or left stick, to the nearest interactable selectable in
//     that direction (held: repeats after 0.5 s, then every 0.1 s, real time);
//  2. submits the selected button on Return, Space or the pad's bottom face
//     button (a) going down;
//  3. clicks the button under the mouse (pressed and released on the same
//     button) and under each touch (began and ended on the same button).
// Ray casts see raycast-target graphics of every canvas, front-most first.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {

class GameObject;
class Graphic;
class Selectable;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int depth = 0;  // position in draw order over all canvases (higher = in front)
};

class EventSystem : public Component {
 public:
  // The running one, or null.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* obj);
  Ref<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;

  // Every raycast-target graphic under the screen point (pixels, bottom-left
  // origin), front-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

  // The selectable the focus moves to from `from` in direction `dir` (screen
  // axes), or null.
  static Selectable* FindSelectable(const Selectable& from, Vector2 dir);

  void Configure(ComponentData& d) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Navigate();
  void Submit();
  void Pointer();
  Selectable* ButtonAt(Vector2 screenPoint);

  Ref<GameObject> selected_;
  Ref<Selectable> mousePressed_;
  struct TouchPress {
    int fingerId;
    Ref<Selectable> target;
  };
  std::vector<TouchPress> touchPressed_;
  std::vector<RaycastResult> hits_;  // reused
  Vector2 lastDir_{};
  double nextRepeat_ = 0;
};

}  // namespace pl
