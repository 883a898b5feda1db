#pragma once
// Base of every component that draws something: mesh renderers, 3D text
// labels and particle systems. Disabling the component (enabled = false)
// hides it; its object's layer decides which cameras see it.
//
// material() is this renderer's own copy, made from the shared material on
// first use, so changing it (a rider's outfit texture) touches no other object;
// sharedMaterial() is the shared one.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace pl {

class Renderer : public Component {
 public:
  Renderer() = default;
  ~Renderer() override;

  Material* material();
  const std::shared_ptr<Material>& sharedMaterial() const;
  void setMaterial(std::shared_ptr<Material> m);
  void setSharedMaterial(std::shared_ptr<Material> m) { setMaterial(std::move(m)); }
  // One material per sub-mesh; entry 0 is material().
  std::vector<std::shared_ptr<Material>>& materials() { return materials_; }

  // Level of detail: the band of distances (camera to the centre of the
  // bounds, metres) in which this renderer is drawn; drawUntil 0 = no far
  // limit. A detailed tree until 60 m beside a flat picture of it from 60 m
  // swap as the camera nears. Renderers with a band are never merged into
  // the static batches. Scene fields "drawFrom", "drawUntil".
  float drawFrom = 0;
  float drawUntil = 0;
  bool hasDrawBand() const { return drawFrom > 0 || drawUntil > 0; }
  bool InDrawBand(float distance) const {
    return distance >= drawFrom && (drawUntil <= 0 || distance < drawUntil);
  }

  // World-space bounds of what this renderer draws (for culling).
  virtual Bounds worldBounds() const = 0;
  // Drawn by this camera? (enabled, active, has something to draw).
  bool visible() const { return isActiveAndEnabled() && HasContent(); }

  // Settings shared by every renderer: "material" (see Material.h).
  void Configure(ComponentData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool HasContent() const = 0;
  // Called after the material in slot 0 was replaced or copied.
  virtual void MaterialChanged() {}

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterial_ = false;
  bool registered_ = false;
};

}  // namespace pl
