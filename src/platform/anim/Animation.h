#pragma once
// Clip animation on a model: a hierarchy of bone transforms below this
// object, posed from named clips (AnimationClip, resources/animations/).
//
// Each frame, in this component's LateUpdate (after every Update, so the
// cross-fades asked for this frame count at once):
//  1. every playing state advances: its weight moves by its fade, then its
//     time by the frame's game time x speed (nothing moves at time scale 0);
//     a "Once" state that reaches its end stops and rewinds, a state that
//     faded out after a CrossFade stops;
//  2. the bones are posed. Per bone, the layers are taken from the highest
//     down: a layer whose playing states animate the bone take their summed
//     weight (at most 1) of what the higher layers left, shared in proportion
//     to their weights; the lower layers get the rest. The result is scaled
//     to a full pose, so a lone state fading in from weight 0 drives the bones
//     fully. Bones no playing state animates are not touched.
//
// CrossFade(name, t) moves the named state's weight towards 1 and the other
// states of its layer towards 0 at 1/t per second; asked again every frame it
// changes nothing, and a state already playing keeps its time.
//
// Scene fields: "clips" (names of the clips to load), "clip" (the default
// clip), "playAutomatically" (play the default clip when enabled), "wrapMode"
// ("Default" keeps each clip's own mode).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {

class GameObject;

class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  std::string clip;  // the default clip's name
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // given to each state as it is added

  // Adds (or replaces) the state `name` playing `c`. Null for a null clip.
  AnimationState* AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name);
  AnimationState* GetState(const std::string& name);
  const AnimationState* GetState(const std::string& name) const;
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // Starts the state at full weight without blending and stops the others of
  // its layer; a state already playing is not rewound. False for an unknown name.
  bool Play(const std::string& name);
  bool Play() { return Play(clip); }
  void CrossFade(const std::string& name, float fadeLength = 0.3f);
  void Rewind(const std::string& name);
  void Rewind();
  void Stop();
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;

  // Advances by `dt` seconds and poses the bones (what LateUpdate does).
  void Step(float dt);

  void Configure(ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Bone {
    std::string path;
    Ref<GameObject> object;
    bool missing = false;  // logged as missing
    // The pose being blended this frame.
    float rotRemaining = 1, posRemaining = 1, rotLayer = 0, posLayer = 0, rotTotal = 0, posTotal = 0;
    Quaternion rot{0, 0, 0, 0};
    Vector3 pos;
  };

  void Advance(float dt);
  void Pose();
  static void StopState(AnimationState& s);
  int BoneIndex(const std::string& path);
  GameObject* Resolve(Bone& b);
  void Unknown(const std::string& name);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<AnimationState*> order_;  // playing states, highest layer first
  std::vector<Bone> bones_;
  std::vector<std::string> clipNames_;
  std::vector<std::string> warned_;
};

}  // namespace pl
