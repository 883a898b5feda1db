/*
 * Keeps a light registered with the render system while it is enabled and takes its direction from
 * the transform at each call.
 */
#include "platform/render/Light.h"

#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace pl {

Vector3 Light::direction() const { return transform().forward(); }

void Light::Configure(ComponentData& data) {
  data.Read("color", color);
  data.Read("intensity", intensity);
  // Preset to the one accepted value, so scene data may leave lightType out.
  std::string type = "directional";
  data.Read("lightType", type);
  if (type != "directional") data.Fail("lightType", "only \"directional\" lights are drawn");
}

void Light::OnEnable() {
  if (auto* rs = RenderSystem::Get()) rs->Add(this);
}

void Light::OnDisable() {
  if (auto* rs = RenderSystem::Get()) rs->Remove(this);
}

}  // namespace pl
