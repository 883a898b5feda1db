// Reading and writing a full save slot (30 missions, 25 items, 20 grabs), as
// every scene change, purchase and won mission does.
#include <benchmark/benchmark.h>

#include "persistence/SlotDocument.h"

namespace {

powderline::SlotContent FullSlot() {
  powderline::SlotContent c;
  c.tokens = 123456;
  c.missions.assign(30, 1);
  c.scores.assign(30, 98765);
  c.medals.assign(30, 2);
  c.boards.assign(25, 1);
  c.boards[3] = 10;
  c.outfits.assign(25, 1);
  c.outfits[7] = 10;
  c.grabs = {10, 20, 30, 40};
  c.grabs.resize(20, 1);
  return c;
}

void BM_SlotWrite(benchmark::State& state) {
  powderline::SlotContent c = FullSlot();
  for (auto _ : state) benchmark::DoNotOptimize(powderline::SlotDocument::Write(c));
}
BENCHMARK(BM_SlotWrite);

void BM_SlotRead(benchmark::State& state) {
  const std::string text = powderline::SlotDocument::Write(FullSlot());
  powderline::SlotContent c = FullSlot();
  for (auto _ : state) benchmark::DoNotOptimize(powderline::SlotDocument::Read(text, c));
}
BENCHMARK(BM_SlotRead);

}  // namespace

BENCHMARK_MAIN();
