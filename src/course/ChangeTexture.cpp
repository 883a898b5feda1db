/*
 * Messages and direct calls share one swap; the message path loads the texture by name first.
 */
#include "course/ChangeTexture.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace powderline {

void ChangeTexture::Awake() {
  OnMessage("changeTexture", [this](const pl::Message& m) { changeTexture(pl::Texture::Load(m.asString())); });
}

void ChangeTexture::changeTexture(const std::shared_ptr<pl::Texture>& whichTexture) {
  pl::Renderer* r = gameObject().GetComponent<pl::Renderer>();
  // Without a renderer or a material the request is dropped silently.
  if (!r) return;
  if (pl::Material* m = r->material()) m->mainTexture = whichTexture;
}

}  // namespace powderline
