#include "ui/FadeInOut.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/render/GUI.h"
#include "platform/render/Texture.h"

namespace powderline {

void FadeInOut::Configure(pl::ComponentData& d) {
  std::string texture = "fade";
  d.Read("fadeOutTexture", texture);
  fadeOutTexture = pl::Texture::Load(texture);
  d.Read("fadeSpeed", fadeSpeed);
  d.Read("drawDepth", drawDepth);
}

// The object has to outlive the scene load it starts, or nothing would be left to fade the new
// scene in.
void FadeInOut::Awake() { pl::DontDestroyOnLoad(&gameObject()); }

void FadeInOut::Start() {
  ResizeGUI();
  fadeIn();
}

void FadeInOut::fadeIn() {
  alpha = 1;
  fadeDir = -1;
}

void FadeInOut::fadeOut(const std::string& whichScene) {
  nextScene = whichScene;
  alpha = 0;
  fadeDir = 1;
}

void FadeInOut::ResizeGUI() {
  screenScale = static_cast<float>(pl::Screen::width()) / 480.0f;
  // A 1920 x 1080 screen gives scale 4 and offset (1080 - 1280) / 2 = -100, so 100 pixels of the
  // design area fall outside at top and bottom.
  offsetHeight = (static_cast<float>(pl::Screen::height()) - screenScale * 320.0f) / 2.0f;
  scaledMatrix = pl::Matrix4x4::TRS({offsetWidth, offsetHeight, 0}, pl::Quaternion::identity(),
                                    {screenScale, screenScale, screenScale});
}

void FadeInOut::OnGUI() {
  pl::GUI::matrix = scaledMatrix;
  pl::GUI::color.a = alpha;  // the value before this pass's step
  pl::GUI::depth = drawDepth;
  // fadeSpeed x 0.1 every sixtieth of a second of real time (fades run while
  // the game clock stands), so a fade lasts as long at any frame rate.
  float sixtieths = pl::Time::unscaledDeltaTime() * 60.0f;
  alpha = pl::Mathf::Clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * 0.1f * sixtieths);
  // 50 units beyond the design area left and right, 20 above and below.
  pl::GUI::DrawTexture(pl::Rect{-50, -20, 580, 360}, fadeOutTexture);
  if (fadeDir == 1 && alpha >= 1.0f) {
    fadeDir = -1;
    pl::Scenes().LoadScene(nextScene);
  }
}

}  // namespace powderline
