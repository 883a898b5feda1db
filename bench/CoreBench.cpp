// The runtime's own costs: an idle frame, a scene load, a settings write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace {

// Times an idle frame, a scene load and a settings write, each in its own benchmark. The first two
// share SceneText, whose JSON refers to components by the name Idle, so that name has to be
// registered before the text is loaded. The Idle callbacks do almost nothing, which leaves the
// runtime's own work as the main cost.
class Idle : public pl::Component {
 public:
  float v = 0;
  void Update() override { v += 1.0f; }
  void FixedUpdate() override { v -= 0.5f; }
  void Configure(pl::ComponentData& d) override { d.Read("v", v); }
};

std::string SceneText(int objects) {
  std::ostringstream s;
  s << "{\"objects\": [";
  // The remainder keeps layers within 0 to 31, so Obj33 stands at x = 33 on layer 1.
  for (int i = 0; i < objects; ++i) {
    if (i) s << ",";
    s << "{\"name\": \"Obj" << i << "\", \"position\": [" << i << ", 0, 0], \"layer\": " << (i % 32)
      << ", \"components\": [{\"type\": \"Idle\", \"v\": 1}, {\"type\": \"Idle\"}, {\"type\": \"Idle\", \"v\": 2}]}";
  }
  s << "]}";
  return s.str();
}

// An empty frame: 1000 objects with 3 components each, all stepping.
void BM_Frame1000Objects(benchmark::State& state) {
  pl::Runtime rt;
  rt.registry().Register<Idle>("Idle");
  rt.scenes().LoadSceneFromText("bench", SceneText(1000), "bench.json");
  // One frame runs untimed after the load, so work done only in the first frame stays out of the
  // result.
  rt.RunFrame();
  for (auto _ : state) rt.RunFrame();
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// Parsing and building a 1000-object scene file.
void BM_LoadScene1000Objects(benchmark::State& state) {
  pl::Runtime rt;
  rt.registry().Register<Idle>("Idle");
  std::string text = SceneText(1000);
  for (auto _ : state) {
    rt.scenes().LoadSceneFromText("bench", text, "bench.json");
  }
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

// One committed write to the settings database.
void BM_SettingsWrite(benchmark::State& state) {
  // The process id keeps two runs at the same time from sharing, or deleting, one directory.
  auto dir = std::filesystem::temp_directory_path() / ("pl-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner block ends the store's lifetime before remove_all deletes the directory under it.
    auto store = pl::SqliteSettingsStore::Open((dir / "settings.db").string());
    int i = 0;
    // Counting up gives every write a new value, so none repeats the one before.
    for (auto _ : state) store->SetInt("counter", ++i);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
