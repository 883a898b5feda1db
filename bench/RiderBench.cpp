// The rider riding the test slope headless: the cost of one frame of all
// rider work (physics steps included, the board trail rebuilt every frame on
// the snow), and a check that the trail rebuild allocates nothing once its
// arrays have grown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/GameControl.h"
#include "app/GameModule.h"
#include "input/InputState.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DeviceInput.h"
#include "rider/Boarder.h"
#include "rider/Skidmarks.h"

namespace {

std::atomic<long long> gAllocations{0};

class BenchControl : public powderline::GameControl {
 public:
  void Awake() override {}
  void Start() override {}
  void Update() override {}
};

struct Ride {
  pl::Runtime runtime{pl::Runtime::Options{true, 1}};
  powderline::Boarder* rider = nullptr;
  Ride() {
    pl::Log::SetSink([](std::string_view) {});
    pl::EngineOptions options;
    std::string error;
    pl::Engine::Setup(runtime, options, &error);
    powderline::GameModule::Register(runtime.registry());
    powderline::InputState::ResetState();
    powderline::InputState::Initialize();
    pl::GameObject* gc = runtime.world().CreateObject("GameControl");
    auto* control = gc->AddComponent<BenchControl>();
    pl::DontDestroyOnLoad(gc);
    control->status = 1;
    control->activeGrabs = {"indy", "melon", "mute", "tail_grab"};
    runtime.scenes().LoadSceneNow("rider_test");
    runtime.RunFrame();
    rider = pl::FindObjectOfType<powderline::Boarder>();
  }
  ~Ride() {
    powderline::InputState::ResetState();
    pl::Log::SetSink(nullptr);
  }
  // A carve left and right every two seconds, so the trail and spray work.
  void Frame(long long i) {
    auto* dev = pl::DeviceInput::Get();
    bool left = (i / 120) % 2 == 0;
    dev->SetKey(pl::Key::Left, left && (i % 120) < 60);
    dev->SetKey(pl::Key::Right, !left && (i % 120) < 60);
    runtime.RunFrame();
  }
};

// 36,000 frames (ten minutes of riding); reports the median frame.
void BM_RiderFrame(benchmark::State& state) {
  for (auto _ : state) {
    Ride ride;
    std::vector<double> us;
    us.reserve(36000);
    for (long long i = 0; i < 36000; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      ride.Frame(i);
      us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["rider_z"] = ride.rider ? ride.rider->transform().position().z : 0;
  }
}
BENCHMARK(BM_RiderFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The full ring rebuilt: 512 quads, counting allocations after warm-up.
void BM_TrailRebuild(benchmark::State& state) {
  Ride ride;
  auto* trail = pl::FindObjectOfType<Skidmarks>();
  int last = -1;
  for (int i = 0; i < 600; ++i)
    last = trail->AddSkidMark2({}, {0, 1, 0}, 0.5f, last, {-0.2f, 0, i * 0.3f}, {0.2f, 0, i * 0.3f});
  trail->UpdateMesh();
  long long before = gAllocations.load();
  for (auto _ : state) {
    last = trail->AddSkidMark2({}, {0, 1, 0}, 0.5f, last, {-0.2f, 0, 0}, {0.2f, 0, 0});
    trail->UpdateMesh();
  }
  state.counters["allocations"] = static_cast<double>(gAllocations.load() - before);
}
BENCHMARK(BM_TrailRebuild);

}  // namespace

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The replacements pair malloc with free; GCC cannot see that through new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

BENCHMARK_MAIN();
