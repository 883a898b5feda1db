/*
 * Copies one image's enabled state to the graphics on its own object each frame, in LateUpdate so
 * that changes made during Update are already in.
 */
#include "ui/ShowWithImage.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace powderline {

void ShowWithImage::Configure(pl::ComponentData& d) { d.ReadRef("image", image); }

void ShowWithImage::LateUpdate() {
  const pl::Image* img = image.get();
  // An unset image counts as off, so the graphics are hidden.
  const bool on = img && img->enabled();
  for (pl::Graphic* g : gameObject().GetComponents<pl::Graphic>())
    if (g->enabled() != on) g->setEnabled(on);
}

}  // namespace powderline
