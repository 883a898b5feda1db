// The text lookup: reading a whole language (what a language switch costs)
// and the per-frame lookups of labels and HUD texts, found and missing.
#include <benchmark/benchmark.h>

#include "localisation/TranslationParser.h"
#include "localisation/Translator.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace {

// Reads the file once before the loop, so the timing covers parsing and not disk access. Argument
// 0 picks English, 1 Japanese.
void BM_ParseLanguage(benchmark::State& state) {
  const char* language = state.range(0) == 0 ? "English" : "Japanese";
  auto text = pl::ReadFileText(std::string(PL_RESOURCE_DIR) + "/Translations/" + language);
  if (!text) {
    state.SkipWithError("translation resource missing");
    return;
  }
  for (auto _ : state) {
    // A new table each pass, so no parse starts with entries left by the one before.
    powderline::TranslationParser::Table table;
    powderline::TranslationParser::Parse(*text, table);
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
  state.SetLabel(language);
}
BENCHMARK(BM_ParseLanguage)->Arg(0)->Arg(1);

// Translator is driven through static calls, so it is reset before and after: neither this
// benchmark nor the next starts with the other's language.
void BM_ChangeLanguage(benchmark::State& state) {
  pl::Runtime rt;
  powderline::Translator::ResetForTests();
  powderline::Translator::Initialize(nullptr, nullptr, "");
  bool flip = false;
  // flip turns over before it is tested, so the passes go German, English, German: each call names
  // a different language from the call before.
  for (auto _ : state) powderline::Translator::ChangeLanguage((flip = !flip) ? "German" : "English");
  powderline::Translator::ResetForTests();
}
BENCHMARK(BM_ChangeLanguage);

void BM_Translate(benchmark::State& state) {
  pl::Runtime rt;
  powderline::Translator::ResetForTests();
  powderline::Translator::Initialize(nullptr, nullptr, "");
  powderline::Translator::ChangeLanguage("English");
  // Built outside the loop, so making the string is not part of the measured lookup.
  const std::string id = state.range(0) == 0 ? "dont_land_on_head" : "no_such_text_id";
  for (auto _ : state) benchmark::DoNotOptimize(powderline::Translator::Translate(id));
  state.SetLabel(state.range(0) == 0 ? "found" : "missing");
  powderline::Translator::ResetForTests();
}
BENCHMARK(BM_Translate)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
