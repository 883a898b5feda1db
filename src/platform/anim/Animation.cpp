/*
 * Plays named clips on the bones below an object by blending the states that are running. Play,
 * CrossFade and Stop change only state fields such as the enabled flag, weight and fade target;
 * the bones move later, when Step lets Advance update fades and times and then has Pose blend the
 * result. AddClip maps each clip track to an entry in the shared bones_ list, so clips that
 * animate the same path blend into one bone. A clip must have been added before its name can be
 * played.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"

namespace pl {
namespace {

// State time can run past the clip's end, so it is mapped into the clip here. With length 2 and
// time 2.5, Loop samples at 0.5 and PingPong at 1.5, while the default case holds the last frame.
float SampleTime(const AnimationState& s) {
  float len = s.length();
  switch (s.effectiveWrapMode()) {
    case WrapMode::Loop:
      return len > 0 ? Mathf::Repeat(s.time, len) : 0.0f;
    case WrapMode::PingPong:
      return len > 0 ? Mathf::PingPong(s.time, len) : 0.0f;
    default:
      return std::clamp(s.time, 0.0f, len);
  }
}

}  // namespace

Animation::Animation() = default;
Animation::~Animation() = default;

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name) {
  if (!c) return nullptr;
  auto state = std::make_unique<AnimationState>(name, std::move(c));
  state->wrapMode = wrapMode;
  for (auto& t : state->clip().tracks()) state->trackBones.push_back(BoneIndex(t.path));
  AnimationState* raw = state.get();
  auto it = std::find_if(states_.begin(), states_.end(), [&](auto& s) { return s->name() == name; });
  // Replacing a state destroys the old one, so pointers returned earlier for this name must not be
  // used afterwards.
  if (it != states_.end()) {
    *it = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
  order_.reserve(states_.size());
  return raw;
}

AnimationState* Animation::GetState(const std::string& name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0;
  s.weight = 0;
  s.fadeRate = 0;
  s.stopAtZero = false;
}

void Animation::Unknown(const std::string& name) {
  // Play and CrossFade may be called every frame, so each unknown name is logged once.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.push_back(name);
  Log::Write("Animation on '" + gameObject().name + "': no clip '" + name + "'");
}

bool Animation::Play(const std::string& name) {
  AnimationState* s = GetState(name);
  if (!s) {
    Unknown(name);
    return false;
  }
  for (auto& o : states_)
    if (o.get() != s && o->layer == s->layer) StopState(*o);
  // Time is left alone here, but a state that was stopped starts at 0 because StopState rewound
  // it.
  s->enabled = true;
  s->weight = 1;
  s->fadeTarget = 1;
  s->fadeRate = 0;
  s->stopAtZero = false;
  return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  AnimationState* s = GetState(name);
  if (!s) {
    Unknown(name);
    return;
  }
  // A fadeLength of 0.25 gives 4 per second, so a weight already at 0.5 needs only 0.125 seconds
  // to reach 1.
  float rate = 1.0f / fadeLength;
  for (auto& o : states_) {
    if (o.get() == s || o->layer != s->layer || !o->enabled) continue;
    o->fadeTarget = 0;
    o->fadeRate = rate;
    o->stopAtZero = true;
  }
  // A state that is still fading out keeps its weight and turns back from there without a jump.
  if (!s->enabled) {
    s->enabled = true;
    s->weight = 0;
  }
  s->fadeTarget = 1;
  s->fadeRate = rate;
  s->stopAtZero = false;
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->time = 0;
  } else {
    Unknown(name);
  }
}

void Animation::Rewind() {
  for (auto& s : states_) s->time = 0;
}

void Animation::Stop() {
  for (auto& s : states_) StopState(*s);
}

bool Animation::IsPlaying(const std::string& name) const {
  const AnimationState* s = GetState(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

void Animation::Advance(float dt) {
  for (auto& p : states_) {
    AnimationState& s = *p;
    if (!s.enabled) continue;
    if (s.fadeRate > 0) {
      s.weight = Mathf::MoveTowards(s.weight, s.fadeTarget, s.fadeRate * dt);
      // MoveTowards lands exactly on the target, so the equality test is reliable.
      if (s.weight == s.fadeTarget) s.fadeRate = 0;
    }
    // stopAtZero tells a finished fade-out from a fade-in, which also starts at weight 0.
    if (s.stopAtZero && s.weight <= 0) {
      StopState(s);
      continue;
    }
    s.time += dt * s.speed;
    // The test below 0 ends clips played backwards with a negative speed.
    if (s.effectiveWrapMode() == WrapMode::Once && (s.time >= s.length() || s.time < 0)) StopState(s);
  }
}

// Entries are never removed or reordered, so the indexes kept in trackBones stay valid as bones_
// grows.
int Animation::BoneIndex(const std::string& path) {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].path == path) return static_cast<int>(i);
  bones_.push_back(Bone{path});
  return static_cast<int>(bones_.size() - 1);
}

// Bones are looked up by path when first posed and again whenever the object
// went away (a model rebuilt under the Animation); a path with no bone is
// logged once and looked for again on later frames.
GameObject* Animation::Resolve(Bone& b) {
  if (GameObject* g = b.object.get()) return g;
  Transform* t = b.path.empty() ? &transform() : transform().Find(b.path);
  if (!t) {
    if (!b.missing) Log::Write("Animation on '" + gameObject().name + "': no bone '" + b.path + "' below it");
    b.missing = true;
    return nullptr;
  }
  b.object = &t->gameObject();
  return &t->gameObject();
}

void Animation::Pose() {
  order_.clear();
  for (auto& s : states_)
    if (s->enabled && s->weight > 0) order_.push_back(s.get());
  if (order_.empty()) return;
  // Highest layer first, keeping the order of states within a layer (an
  // insertion sort: a handful of states, and no allocation per frame).
  for (size_t i = 1; i < order_.size(); ++i)
    for (size_t j = i; j > 0 && order_[j - 1]->layer < order_[j]->layer; --j) std::swap(order_[j - 1], order_[j]);
  for (Bone& b : bones_) {
    b.rotRemaining = b.posRemaining = 1;
    b.rotTotal = b.posTotal = 0;
    b.rot = {0, 0, 0, 0};
    b.pos = Vector3::zero();
  }

  for (size_t start = 0; start < order_.size();) {
    size_t end = start;
    while (end < order_.size() && order_[end]->layer == order_[start]->layer) ++end;
    for (Bone& b : bones_) b.rotLayer = b.posLayer = 0;
    // The layer's total weight per bone has to be known before any share can be computed, hence
    // two passes.
    for (size_t i = start; i < end; ++i) {
      const AnimationState& s = *order_[i];
      const auto& tracks = s.clip().tracks();
      for (size_t k = 0; k < tracks.size(); ++k) {
        Bone& b = bones_[static_cast<size_t>(s.trackBones[k])];
        if (!tracks[k].rotation.empty()) b.rotLayer += s.weight;
        if (!tracks[k].position.empty()) b.posLayer += s.weight;
      }
    }
    for (size_t i = start; i < end; ++i) {
      const AnimationState& s = *order_[i];
      float t = SampleTime(s);
      const auto& tracks = s.clip().tracks();
      for (size_t k = 0; k < tracks.size(); ++k) {
        Bone& b = bones_[static_cast<size_t>(s.trackBones[k])];
        if (!tracks[k].rotation.empty() && b.rotRemaining > 0) {
          // Weights 0.25 and 0.5 sum to 0.75, so on the top layer they get shares 0.25 and 0.5 and
          // leave 0.25 for lower layers. Weights 1 and 1 sum to 2, get 0.5 each and leave nothing.
          // rotLayer cannot be 0 here because order_ holds only states with weight above 0.
          float share = std::min(b.rotLayer, 1.0f) * b.rotRemaining * s.weight / b.rotLayer;
          Quaternion q = AnimationClip::SampleRotation(tracks[k].rotation, t);
          if (Quaternion::Dot(b.rot, q) < 0) q = {-q.x, -q.y, -q.z, -q.w};  // blend along the shorter arc
          b.rot = {b.rot.x + q.x * share, b.rot.y + q.y * share, b.rot.z + q.z * share, b.rot.w + q.w * share};
          b.rotTotal += share;
        }
        if (!tracks[k].position.empty() && b.posRemaining > 0) {
          float share = std::min(b.posLayer, 1.0f) * b.posRemaining * s.weight / b.posLayer;
          b.pos += AnimationClip::SamplePosition(tracks[k].position, t) * share;
          b.posTotal += share;
        }
      }
    }
    for (Bone& b : bones_) {
      // Updated only after the whole layer, so its states all share the same remainder.
      b.rotRemaining *= 1.0f - std::min(b.rotLayer, 1.0f);
      b.posRemaining *= 1.0f - std::min(b.posLayer, 1.0f);
    }
    start = end;
  }

  for (Bone& b : bones_) {
    if (b.rotTotal <= 0 && b.posTotal <= 0) continue;
    GameObject* g = Resolve(b);
    if (!g) continue;
    if (b.rotTotal > 0) g->transform().setLocalRotation(Quaternion::Normalize(b.rot));
    // Dividing by the total turns a partial sum into a full pose: a lone state at weight 0.25 adds
    // a quarter of its position, and dividing by 0.25 restores it.
    if (b.posTotal > 0) g->transform().setLocalPosition(b.pos / b.posTotal);
  }
}

void Animation::Step(float dt) {
  Advance(dt);
  Pose();
}

void Animation::Configure(ComponentData& data) {
  data.Read("clips", clipNames_);
  data.Read("clip", clip);
  data.Read("playAutomatically", playAutomatically);
  std::string mode;
  data.Read("wrapMode", mode);
  if (!mode.empty() && !WrapModeFromName(mode, wrapMode))
    data.Fail("wrapMode", "not Default, Once, Loop, PingPong or ClampForever");
}

void Animation::Awake() {
  for (const std::string& name : clipNames_)
    if (!GetState(name)) AddClip(AnimationClip::Load(name), name);
  if (!clip.empty() && !GetState(clip)) AddClip(AnimationClip::Load(clip), clip);
}

void Animation::OnEnable() {
  // Checking GetState first keeps Play from logging a default clip that was never added.
  if (playAutomatically && !clip.empty() && GetState(clip)) Play(clip);
}

void Animation::LateUpdate() { Step(Time::deltaTime()); }

}  // namespace pl
