// The local game service: what the main thread pays for the reports that end
// a mission (two scores and ten achievements) on a database file, and for
// reading a board for the leaderboard screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "platform/services/LocalGameService.h"

namespace {

std::filesystem::path TempDb() {
  auto dir = std::filesystem::temp_directory_path() / ("powderline_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / "services.db";
}

const char* const kAchievements[] = {"grp.vb_3star10", "grp.vb_3star20", "grp.vb_3star30", "grp.vb_time1",
                                     "grp.vb_time2",   "grp.vb_time3",   "grp.vb_tokenssaved", "grp.vb_unlock10",
                                     "grp.vb_unlock20", "grp.vb_unlock30"};

void BM_MissionEndReports(benchmark::State& state) {
  auto path = TempDb();
  auto service = pl::LocalGameService::Open(path.string());
  service->Authenticate(nullptr);
  long long score = 0;
  for (auto _ : state) {
    service->ReportScore(++score, "grp.vb_1", nullptr);
    service->ReportScore(score * 3, "grp.vb_tokens", nullptr);
    for (const char* a : kAchievements) service->ReportProgress(a, static_cast<double>(score % 101), nullptr);
    service->PollPlatform();
  }
  service.reset();
  std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_MissionEndReports)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardScreenData(benchmark::State& state) {
  auto service = pl::LocalGameService::Open("");
  service->Authenticate(nullptr);
  for (int i = 0; i < 200; ++i) service->ReportScore(i * 37 % 1000, "grp.vb_1", nullptr);
  for (auto _ : state) {
    benchmark::DoNotOptimize(service->TopScores("grp.vb_1", 10));
    benchmark::DoNotOptimize(service->RecentScores("grp.vb_1", 10));
  }
}
BENCHMARK(BM_LeaderboardScreenData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
