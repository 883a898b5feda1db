#pragma once
// Makes its element pop at a fixed rhythm: `duration` seconds still, a snap
// to 90 % size in 0.01 s, an elastic spring back to full size over the rest
// of `duration`, then still until `loopDelay` seconds after the pop began;
// over and over (3 s a loop with the defaults), in real time. Showing the
// element again starts the loop over from its rest; hiding it pauses it.
#include <memory>

#include "platform/core/Component.h"

namespace pl {
class TweenSequence;
}

namespace powderline {

class UIPulse : public pl::Component {
 public:
  float duration = 1;
  float loopDelay = 2;

  const std::shared_ptr<pl::TweenSequence>& sequence() const { return mySequence; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartPulse();
  std::shared_ptr<pl::TweenSequence> mySequence;
};

}  // namespace powderline
