#pragma once
// The sun: a directional light shining along its object's forward axis.
// Only the first enabled light is used. Scene data:
//   {"type": "Light", "color": [r,g,b], "intensity": 1}
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;

  // The direction the light travels, in world space.
  Vector3 direction() const;

  void Configure(ComponentData& data) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pl
