#include "course/AnimatedTexture.h"

#include <cmath>

#include "course/FaceCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/render/Renderer.h"

namespace powderline {

void AnimatedTexture::Configure(pl::ComponentData& d) {
  d.Read("alwaysFaceCamera", alwaysFaceCamera);
  d.Read("uvAnimationTileX", uvAnimationTileX);
  d.Read("uvAnimationTileY", uvAnimationTileY);
  d.Read("framesPerSecond", framesPerSecond);
}

void AnimatedTexture::Start() {
  timeOffset = pl::Time::time();
  myRenderer = gameObject().GetComponent<pl::Renderer>();
}

void AnimatedTexture::Update() {
  if (alwaysFaceCamera) FaceCamera::TurnHeading(transform(), origEulerAngles);
  if (uvAnimationTileX <= 0 || uvAnimationTileY <= 0) return;
  mySize = {1.0f / static_cast<float>(uvAnimationTileX), 1.0f / static_cast<float>(uvAnimationTileY)};
  // The game clock is a sum of frame steps, so a moment that should fall on
  // a frame boundary (0.25 s at 24 frames per second) can come out a hair
  // short; the small allowance keeps it on the frame it names.
  double frames = (static_cast<double>(pl::Time::time()) - timeOffset) * framesPerSecond;
  long long whole = static_cast<long long>(std::floor(frames + 1e-4));
  long long count = static_cast<long long>(uvAnimationTileX) * uvAnimationTileY;
  myIndex = static_cast<int>(((whole % count) + count) % count);
  uIndex = myIndex % uvAnimationTileX;
  vIndex = myIndex / uvAnimationTileX;
  offset = {static_cast<float>(uIndex) * mySize.x, 1.0f - mySize.y - static_cast<float>(vIndex) * mySize.y};
  if (pl::Renderer* r = myRenderer.get()) {
    if (pl::Material* m = r->material()) {
      m->mainTextureOffset = offset;
      m->mainTextureScale = mySize;
    }
  }
}

}  // namespace powderline
