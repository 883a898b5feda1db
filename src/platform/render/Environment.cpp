#include "platform/render/Environment.h"

#include "platform/core/SceneData.h"
#include "platform/render/Texture.h"

namespace pl {

void Environment::Configure(ComponentData& d) {
  RenderSettings& s = settings;
  d.Read("ambientLight", s.ambientLight);
  d.Read("fog", s.fog);
  std::string mode = "linear";
  d.Read("fogMode", mode);
  if (mode == "linear") s.fogMode = FogMode::Linear;
  else if (mode == "exp") s.fogMode = FogMode::Exponential;
  else if (mode == "exp2") s.fogMode = FogMode::ExponentialSquared;
  else d.Fail("fogMode", "expected \"linear\", \"exp\" or \"exp2\"");
  d.Read("fogColor", s.fogColor);
  d.Read("fogDensity", s.fogDensity);
  d.Read("fogStartDistance", s.fogStartDistance);
  d.Read("fogEndDistance", s.fogEndDistance);
  d.Read("skyTopColor", s.skyTopColor);
  d.Read("skyHorizonColor", s.skyHorizonColor);
  d.Read("skyBottomColor", s.skyBottomColor);
  std::string panorama;
  d.Read("skyPanorama", panorama);
  if (!panorama.empty()) {
    // The panorama is never shown much smaller than it is (its band spans
    // most of the screen's height), so it is loaded without mip levels: a
    // pixel skips the choice of level and the picture keeps a third less
    // memory.
    s.skyPanorama = Texture::Load(panorama, TextureFilter::Bilinear);
    if (s.skyPanorama) s.skyPanorama->wrapMode = TextureWrap::Repeat;
  }
  d.Read("skyPanoramaHeight", s.skyPanoramaHeight);
}

void Environment::Awake() { RenderSettings::Current() = settings; }

}  // namespace pl
