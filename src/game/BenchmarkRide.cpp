#include "game/BenchmarkRide.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/World.h"

namespace powderline {

std::string BenchmarkRide::Script(long long first, long long frames) {
  // A six-second pattern: a left turn, straight, a right turn, a crouch and
  // a jump on its release.
  std::string out;
  auto line = [&](long long from, long long to, const char* what) {
    out += std::to_string(from) + "-" + std::to_string(to) + " " + what + "\n";
  };
  for (long long at = first; at < first + frames; at += 360) {
    line(at + 30, at + 90, "Left");
    line(at + 150, at + 210, "Right");
    line(at + 260, at + 290, "Space");
  }
  return out;
}

void BenchmarkRide::AddController(pl::Runtime& runtime) {
  pl::GameObject* obj = runtime.world().CreateObject("GameControl");
  auto* gc = obj->AddComponent<RidingControl>();
  gc->status = 1;
  gc->clock = true;
  gc->steerOnly = false;
  pl::DontDestroyOnLoad(obj);
}

}  // namespace powderline
