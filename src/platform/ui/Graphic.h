#pragma once
// Base of everything the canvas draws: a colour, whether pointer ray casts see
// it, and the quads it adds to the canvas's draw list. Draw order follows the
// hierarchy (parents before children, siblings in order), so later is in front.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class RectTransform;
class UIDrawList;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Pointer ray casts (EventSystem::RaycastAll) see only raycast targets.
  bool raycastTarget = true;

  // The colour drawn: `color` times the tint a button gives its graphic
  // (its disabled or pressed look).
  Color drawColor() const { return color * tint_; }
  void setTint(Color c) { tint_ = c; }
  Color tint() const { return tint_; }

  RectTransform* rectTransform() const;
  // Adds this graphic's quads; `scale` is screen pixels per canvas unit.
  virtual void Draw(UIDrawList& /*list*/, float /*scale*/) {}

  void Configure(ComponentData& d) override;

 protected:
  void ConfigureGraphic(ComponentData& d);

 private:
  Color tint_ = Color::white();
};

}  // namespace pl
