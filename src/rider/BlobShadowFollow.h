#pragma once
// A retired kind of shadow: it removes its own object at creation. It keeps
// the fields of ShadowFollow so old scenes still load.
#include "rider/ShadowFollow.h"

namespace powderline {

class BlobShadowFollow : public ShadowFollow {
 public:
  void Awake() override;
  void Start() override {}
  void LateUpdate() override {}
};

}  // namespace powderline
