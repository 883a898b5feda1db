#pragma once
// A tween set in scene data on a UI object: animates its scale, its
// anchored position or its graphic's colour from `from` to `to` over
// `duration` seconds of real time (so it runs while game time is stopped),
// after `delay`, with an ease, for `loops` plays (-1 = endless), restarting or
// going back and forth (yoyo). Plays when enabled if autoPlay is set.
//
//   {"type": "TweenAnimation", "animationType": "scale", "from": [0.8, 0.8, 1],
//    "to": [1, 1, 1], "duration": 0.4, "ease": "outElastic"}
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Ease.h"

namespace pl {

class TweenAnimation : public Component {
 public:
  enum class Kind { Scale, Position, Color, Alpha };
  enum class LoopType { Restart, Yoyo };

  Kind animationType = Kind::Scale;
  Vector3 from{0, 0, 0}, to{1, 1, 1};  // scale or position (x, y)
  Color fromColor = Color::white(), toColor = Color::white();
  float duration = 1.0f, delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;

  // Back to the start (the start value applied), paused.
  void Rewind();
  // From the beginning, playing.
  void Restart();
  void Play();
  void Pause();
  bool isPlaying() const { return playing_; }
  float elapsed() const { return time_; }

  void Configure(ComponentData& d) override;
  void OnEnable() override;
  void Update() override;

 private:
  void Apply(float progress);
  float time_ = 0;  // since the start, delay included
  bool playing_ = false;
  bool rewound_ = false;  // Rewind or Restart was asked for since the last enable
};

}  // namespace pl
