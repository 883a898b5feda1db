// Canvas cost per frame: a menu of 60 labels and 20 captioned buttons, laid
// out and drawn into the canvas batch with shaped runs cached; and a
// language change of the 60 labels in one frame (every label shaped again).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

namespace {

// One sentence per language, as the menus show them.
const char* kSentences[] = {
    "Free ride! No clock, no targets. Show us your best trick.",
    "Freie Fahrt! Keine Uhr, keine Ziele. Zeig uns deinen besten Trick.",
    "Свободный спуск! Ни времени, ни целей.",
    "تزلج حر! لا وقت ولا أهداف. أرنا أفضل حركاتك.",
    "फ़्री राइड! न घड़ी, न लक्ष्य।",
    "フリーライド！時間制限も目標もなし。最高のトリックを見せよう。",
    "프리 라이드! 시간 제한도 목표도 없어요.",
    "自由滑行！没有时间限制，也没有目标。",
};

// A headless runtime holding the whole menu. The constructor writes the scene as JSON text, loads
// it, looks up the labels and runs a few frames, so both benchmarks start timing on a menu that
// has already been drawn.
struct Menu {
  Menu() : runtime(pl::Runtime::Options{true, 1}) {
    pl::Log::SetSink([](std::string_view) {});
    pl::EngineOptions opt;
    std::string error;
    pl::Engine::Setup(runtime, opt, &error);
    powderline::GameModule::Register(runtime.registry());
    std::string children;
    for (int i = 0; i < 60; ++i) {
      // Four columns, filled row by row: label 7 falls in column 3, row 1, at x = 20 + 930 = 950
      // and y = -10 - 44 = -54.
      int col = i % 4, row = i / 4;
      children += std::string(children.empty() ? "" : ",") + R"({"name": "L)" + std::to_string(i) +
                  R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
          "sizeDelta": [300, 40], "anchoredPosition": [)" + std::to_string(20 + col * 310) + ", " + std::to_string(-10 - row * 44) +
                  R"(]}, {"type": "Text", "font": "international", "fontSize": 16, "text": ")" + kSentences[i % 8] + R"("}]})";
    }
    // The labels come first in the list, so each button can start with a comma. Ten to a row:
    // button 13 sits at x = -570 + 375 = -195, y = -300 + 45 = -255.
    for (int i = 0; i < 20; ++i)
      children += R"(,{"name": "B)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform", "sizeDelta": [120, 40],
          "anchoredPosition": [)" + std::to_string(-570 + (i % 10) * 125) + ", " + std::to_string(-300 + (i / 10) * 45) +
                  R"(]}, {"type": "Image", "color": "#2E7BD6"}, {"type": "Button", "action": "B"}],
          "children": [{"name": "Caption", "components": [{"type": "RectTransform", "stretch": true},
            {"type": "Text", "font": "english", "fontSize": 20, "alignment": "middleCenter", "text": "Button"}]}]})";
    std::string scene = R"({"objects": [{"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)" + children + "]}]}";
    runtime.scenes().LoadSceneFromText("bench", scene, "bench.json");
    // The names must match the ones written into the scene text above, as the result of Find is
    // used directly.
    for (int i = 0; i < 60; ++i) labels.push_back(runtime.world().Find("L" + std::to_string(i))->GetComponent<pl::Text>());
    for (int i = 0; i < 3; ++i) runtime.RunFrame();  // warm: shaped, glyphs in the atlas
  }
  ~Menu() { pl::Log::SetSink(nullptr); }
  pl::Runtime runtime;
  // Plain pointers to components living in the runtime's world; Menu does not own them.
  std::vector<pl::Text*> labels;
};

// Nothing changes between passes, so this is the cost of a menu standing still.
void BM_MenuFrame(benchmark::State& state) {
  Menu menu;
  for (auto _ : state) menu.runtime.RunFrame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

void BM_ChangeLanguageOf60Labels(benchmark::State& state) {
  Menu menu;
  int lang = 0;
  for (auto _ : state) {
    // Moves on before the first use, so each label gets a sentence other than the one it holds:
    // label 7 starts with sentence 7 and takes (1 + 7) % 8 = 0 on the first pass.
    lang = (lang + 1) % 8;
    for (size_t i = 0; i < menu.labels.size(); ++i) menu.labels[i]->setText(kSentences[(static_cast<size_t>(lang) + i) % 8]);
    // Inside the timed loop, so work that a text change leaves for the frame is counted too.
    menu.runtime.RunFrame();
  }
}
BENCHMARK(BM_ChangeLanguageOf60Labels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
