#pragma once
// A picture on the canvas: a sprite (a texture by resource name, "textures/NAME"
// without the folder) drawn over the rectangle in `color`. With a border it is
// drawn as nine slices: the corners keep their size (border in texture pixels,
// shown one pixel per canvas unit), the edges and middle stretch. No sprite
// draws a plain coloured rectangle. Hidden with Component::setEnabled(false).
#include <string>

#include "platform/ui/Graphic.h"

namespace pl {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  const std::string& sprite() const { return sprite_; }
  void setSprite(const std::string& textureName) { sprite_ = textureName; }
  Type type = Type::Simple;
  // Left, bottom, right, top, in texture pixels (Sliced only).
  Vector4 border{};
  // Keep the sprite's aspect ratio inside the rectangle (Simple only).
  bool preserveAspect = false;

  void Draw(UIDrawList& list, float scale) override;
  void Configure(ComponentData& d) override;

 private:
  std::string sprite_;
};

}  // namespace pl
