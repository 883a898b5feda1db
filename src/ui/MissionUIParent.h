#pragma once
// The mission grid ("Missions"): before its first frame it makes one button
// per mission from `buttonPrefab` as its own children and sends each the
// message "SetID" with its mission index; the grid's layout group places
// them. While R1 is held the grid slides 20 units left per frame, while L1 is
// held 20 units right (no limit).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneData.h"

namespace pl {
class RectTransform;
}

namespace powderline {

class GameControl;

class MissionUIParent : public pl::Component {
 public:
  pl::Template buttonPrefab;

  void Configure(pl::ComponentData& data) override;
  void Start() override;
  void Update() override;

 private:
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::RectTransform> rectTransform;
};

}  // namespace powderline
