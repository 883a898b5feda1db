#pragma once
// Builds the visible snowboarder below its object at creation: a bone
// hierarchy (RiderSkeleton) of procedural meshes, the board on "Board" and
// the body parts, which all share the outfit material of "SnowBoarder" so
// that dressing "SnowBoarder" dresses the whole body.
//
// The outfit texture is an atlas (jacket above, trousers below, helmet,
// goggles and skin in the top-right corner); each part's texture
// coordinates point into its own region.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class RiderModel : public pl::Component {
 public:
  std::string outfitTexture = "outfit0";
  std::string boardTexture = "board0";

  void Configure(pl::ComponentData& d) override;
  void Awake() override;

 private:
  bool built_ = false;
};

}  // namespace powderline
