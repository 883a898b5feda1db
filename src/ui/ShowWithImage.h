#pragma once
// Keeps the graphics on its object (a badge's caption) shown exactly while
// another image is enabled, for screens that switch only the image.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Image;
}

namespace powderline {

class ShowWithImage : public pl::Component {
 public:
  pl::Ref<pl::Image> image;

  void Configure(pl::ComponentData& data) override;
  void LateUpdate() override;
};

}  // namespace powderline
