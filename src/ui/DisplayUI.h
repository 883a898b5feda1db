#pragma once
// The Display page of the settings: fullscreen, vertical sync, the frame-rate
// cap, the render scale and the window size, each button showing its current
// value. Buttons reach it by message: "ToggleFullscreen", "ToggleVsync",
// "NextFrameRateCap" (30, 60, 120, none), "NextRenderScale" (50-100 %).
// Every change is saved at once.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class DisplayUI : public pl::Component {
 public:
  pl::Ref<pl::Text> fullscreenText, vsyncText, frameRateText, renderScaleText, windowText;

  void UpdateUI();
  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  int shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace powderline
