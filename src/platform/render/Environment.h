#pragma once
// Puts a scene's sky, ambient light and fog into the RenderSettings when it
// wakes. Scene data:
//   {"type": "Environment", "ambientLight": [r,g,b], "fog": true, "fogMode": "linear"|"exp"|"exp2",
//    "fogColor": [r,g,b], "fogDensity": 0.01, "fogStartDistance": 30, "fogEndDistance": 300,
//    "skyTopColor": [..], "skyHorizonColor": [..], "skyBottomColor": [..],
//    "skyPanorama": "sky_day", "skyPanoramaHeight": 0.25}
#include "platform/core/Component.h"
#include "platform/render/RenderSettings.h"

namespace pl {

class Environment : public Component {
 public:
  RenderSettings settings;
  void Configure(ComponentData& data) override;
  void Awake() override;
};

}  // namespace pl
