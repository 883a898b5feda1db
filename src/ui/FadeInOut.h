#pragma once
// The full-screen fade, one for the whole run: a texture drawn over the
// screen in every immediate-mode GUI pass. It fades in after a scene has
// loaded and fades out before the next one; when a fade-out reaches opaque it
// loads `nextScene` and turns round, so the new scene fades in by itself.
//
// The GUI is laid out in a 480 x 320 design area, scaled so 480 units fill
// the screen's width and centred vertically. Each pass moves alpha by
// fadeSpeed x 0.1 per sixtieth of a second of real time since the last pass
// (0.03 by default: 34 sixtieths for a full fade, at any frame rate).
#include <memory>
#include <string>

#include "game/ScreenFader.h"
#include "platform/core/Math.h"

namespace pl {
class Texture;
}

namespace powderline {

class FadeInOut : public ScreenFader {
 public:
  std::shared_ptr<pl::Texture> fadeOutTexture;
  float fadeSpeed = 0.3f;
  int drawDepth = 1;

  void fadeIn() override;
  void fadeOut(const std::string& whichScene) override;
  void ResizeGUI();

  float currentAlpha() const { return alpha; }
  int direction() const { return fadeDir; }
  const std::string& sceneToLoad() const { return nextScene; }
  float designScale() const { return screenScale; }
  float designOffsetHeight() const { return offsetHeight; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void Start() override;
  void OnGUI() override;

 private:
  std::string nextScene = "title";
  float alpha = 1;
  int fadeDir = -1;  // +1 towards opaque, -1 towards transparent
  pl::Matrix4x4 scaledMatrix{};
  float offsetWidth = 0;
  float offsetHeight = 0;
  float screenScale = 1;  // screen pixels per design unit
};

}  // namespace powderline
