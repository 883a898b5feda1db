#pragma once
// A timed chain of tweens built in code, played in real time (it runs while
// game time is stopped). Steps run one after another: a scale to a value over
// a time with an ease, or a rest. Each scale step takes its start value the
// first time it is reached and keeps it for later loops. With loops = -1 the
// sequence restarts from the beginning for ever.
//
//   seq = TweenSequence::Create();
//   seq->AppendInterval(1).AppendScale(obj, {0.9f, 0.9f, 0.9f}, 0.01f)
//      .AppendScale(obj, Vector3::one(), 0.99f, Ease::OutElastic).AppendInterval(1).SetLoops(-1);
//
// Create registers the sequence with the running UI service, which advances
// it once per frame by the real frame time until it ends or is killed; a
// sequence whose target was destroyed ends.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Ease.h"

namespace pl {

class GameObject;

class TweenSequence {
 public:
  static std::shared_ptr<TweenSequence> Create();

  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendScale(GameObject* target, Vector3 to, float seconds, Ease ease = Ease::Linear);
  // loops: number of plays (1 = once), -1 = endless restarts.
  TweenSequence& SetLoops(int loops);

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  // From the very beginning (first step, first loop), playing.
  void Restart();
  void Kill() { killed_ = true; }
  bool isPlaying() const { return playing_ && !killed_ && !complete_; }
  bool isComplete() const { return complete_; }
  bool killed() const { return killed_; }
  float duration() const;  // one loop, seconds
  float elapsed() const { return time_; }  // in the current loop

  // Advances by `dt` real seconds (the UI service calls it).
  void Advance(float dt);

 private:
  struct Step {
    float start = 0, length = 0;
    bool scale = false;
    Ref<GameObject> target;
    Vector3 from, to;
    bool hasFrom = false;
    Ease ease = Ease::Linear;
  };

  std::vector<Step> steps_;
  float total_ = 0;
  float time_ = 0;
  int loops_ = 1, loopsDone_ = 0;
  bool playing_ = true, complete_ = false, killed_ = false;
};

}  // namespace pl
