#pragma once
// The root of a screen-space UI tree. Every frame, before drawing, the canvas
// sizes itself to the screen (divided by its scale factor, which a
// CanvasScaler on the same object decides), lays its tree out top down
// (rect transforms, then layout groups) and collects its graphics in
// hierarchy order. Canvases draw after the 3D cameras, in sortingOrder.
#include <vector>

#include "platform/core/Component.h"

namespace pl {

class Graphic;
class Selectable;
class Transform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  // Screen pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }

  // Sizes the canvas for a screen of w x h pixels and lays out its tree.
  void Layout(int screenWidth, int screenHeight);
  // Active, enabled graphics of the tree, back to front.
  void CollectGraphics(std::vector<Graphic*>& out) const;

  void Configure(ComponentData& d) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayoutTree(Transform& t);
  static void Collect(const Transform& t, std::vector<Graphic*>& out);
  float scaleFactor_ = 1.0f;
};

}  // namespace pl
