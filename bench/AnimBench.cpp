// Clip animation per frame: a rider-sized model (20 bones, 25 clips of 20
// tracks) with a cross-fade under a higher-layer clip, advanced and posed.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"

namespace {

// Times one animation step on a chain of twenty nested bones. ClipText writes clip JSON whose
// track paths follow the same nesting that the benchmark builds with CreateObject, so bone names,
// depth and count have to change in both places together. The clips are parsed and added before
// timing starts, and the loop then only calls Step.
std::string ClipText(int bones, float phase) {
  std::ostringstream s;
  s << R"({"wrapMode": "Loop", "tracks": [)";
  std::string path;
  for (int b = 0; b < bones; ++b) {
    // The path gains one name each turn, giving B0, then B0/B1, then B0/B1/B2, because each bone
    // is parented to the one before it.
    path += (b ? "/" : "") + std::string("B") + std::to_string(b);
    s << (b ? "," : "") << R"({"path": ")" << path << R"(", "rotation": [)";
    // For phase 2, bone 3 and k = 4 this writes [1, 30, 3, 0].
    for (int k = 0; k < 5; ++k) s << (k ? "," : "") << "[" << k * 0.25f << ", " << phase + k * 7 << ", " << b << ", 0]";
    s << R"(], "position": [[0, 0, 0.1, 0], [1, 0, 0.2, 0]]})";
  }
  s << "]}";
  return s.str();
}

void BM_AnimationStep(benchmark::State& state) {
  pl::Runtime rt;
  pl::GameObject* model = rt.world().CreateObject("Model");
  pl::Transform* parent = &model->transform();
  for (int b = 0; b < 20; ++b) parent = &rt.world().CreateObject("B" + std::to_string(b), parent)->transform();
  auto* anim = model->AddComponent<pl::Animation>();
  for (int c = 0; c < 25; ++c) {
    std::string name = "clip" + std::to_string(c);
    anim->AddClip(pl::AnimationClip::Parse(name, ClipText(20, static_cast<float>(c)), nullptr), name);
  }
  anim->GetState("clip24")->layer = 3;
  anim->Play("clip0");
  anim->CrossFade("clip1", 1000.0f);  // stays mid-fade for the whole run
  anim->CrossFade("clip24", 1000.0f);
  for (auto _ : state) anim->Step(1.0f / 60.0f);
}
BENCHMARK(BM_AnimationStep);

}  // namespace

BENCHMARK_MAIN();
