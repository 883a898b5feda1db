#pragma once
// Swaps the main texture of the object's renderer on request: from code with
// changeTexture(texture), or from a scene event as the by-name message
// "changeTexture" carrying a texture name.
#include <memory>

#include "platform/core/Component.h"

namespace pl {
class Texture;
}

namespace powderline {

class ChangeTexture : public pl::Component {
 public:
  void Awake() override;
  void changeTexture(const std::shared_ptr<pl::Texture>& whichTexture);
};

}  // namespace powderline
