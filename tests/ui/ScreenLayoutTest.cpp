// Every menu and the ride display of the real start-up scene, laid out at a
// 4:3, a 16:9 and a 21:9 window in every language, with a letters mission
// loaded so the display shows all it can. Nothing may stand off the screen,
// no two buttons or texts may cover each other, no text may run out of its
// rectangle and no character may lack a font; the promo dialogs likewise.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameControl.h"
#include "localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "promo/PromoVideos.h"
#include "support/TestRuntime.h"
#include "ui/MenuControl.h"

namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o, float slack) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > slack && std::min(y1, o.y1) - std::max(y0, o.y0) > slack;
  }
  bool Empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
};

Box WorldBox(const pl::RectTransform& rt) {
  pl::Vector3 c[4];
  rt.GetWorldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (auto& p : c) {
    b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// The part of a label's rectangle its laid-out text covers, by alignment.
Box InkBox(pl::Text& t, const Box& r, float scale) {
  pl::Vector2 size = t.preferredSize();
  const float w = std::min(size.x * scale, r.x1 - r.x0), h = std::min(size.y * scale, r.y1 - r.y0);
  const int a = static_cast<int>(t.alignment);
  const float fx = (a % 3) * 0.5f, fy = 1.0f - (a / 3) * 0.5f;  // upper rows first
  const float x0 = r.x0 + (r.x1 - r.x0 - w) * fx, y0 = r.y0 + (r.y1 - r.y0 - h) * fy;
  return {x0, y0, x0 + w, y0 + h};
}

std::string PathOf(const pl::GameObject& g, const pl::GameObject& top) {
  std::string p = g.name;
  for (pl::Transform* t = g.transform().parent(); t && &t->gameObject() != &top; t = t->parent())
    p = t->gameObject().name + "/" + p;
  return top.name + "/" + p;
}

bool Inside(const pl::GameObject& g, const pl::GameObject& outer) {
  for (const pl::Transform* t = &g.transform(); t; t = t->parent())
    if (&t->gameObject() == &outer) return true;
  return false;
}

struct Shown {
  std::string path;
  Box box;
  pl::GameObject* obj;
};

class ScreenLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    powderline::Translator::ResetForTests();
    pl::SceneManager& scenes = rt.runtime.scenes();
    ASSERT_TRUE(scenes.LoadSceneNow("startup")) << scenes.lastError();
    rt.Frames(260);  // the start-up sequence has taken the game to the title
    ASSERT_EQ(scenes.activeSceneName(), "title");
    // A letters mission: the display shows its word, the targets and the clock.
    ASSERT_TRUE(scenes.LoadSceneNow("mission23")) << scenes.lastError();
    rt.Frames(2);
    gc = pl::FindObjectOfType<powderline::GameControl>();
    mc = pl::FindObjectOfType<powderline::MenuControl>();
    ASSERT_NE(gc, nullptr);
    ASSERT_NE(mc, nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "mission23");
    powderline::Translator::ResetForTests();
  }

  void ShowOnly(pl::GameObject& menu) {
    // The longest values a ride shows.
    gc->missionScore = 188888;
    gc->bestScore = 288888;
    gc->missionPickups = 4;
    gc->gameClock = 59;
    gc->status = 1;
    gc->hintMessage = "Melon + Back flip + 720 x4  +12400";  // a long trick line in the message box
    gc->hintCounter = 1000;
    for (pl::Transform* c : mc->transform().children()) c->gameObject().SetActive(&c->gameObject() == &menu);
    mc->currentMenu = menu.name;  // the screen that takes the keys
    mc->RefreshUI();
    rt.Frames(45);  // every pop and fade has settled
  }

  // Faults of the menu at one window size, one line each.
  std::vector<std::string> Check(pl::GameObject& menu, int w, int h) {
    rt.runtime.SetScreenSize(w, h);
    pl::Canvas* on = menu.GetComponentInParent<pl::Canvas>();
    on->Layout(w, h);
    const float scale = on->scaleFactor();
    std::vector<std::string> faults;
    std::vector<Shown> buttons, texts;
    const Box screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    Walk(menu, [&](pl::GameObject& g) {
      auto* rect = g.GetComponent<pl::RectTransform>();
      auto* graphic = g.GetComponent<pl::Graphic>();
      if (!rect || !graphic || !graphic->enabled() || graphic->color.a <= 0.01f) return;
      Box b = WorldBox(*rect);
      if (b.Empty()) return;
      const std::string path = PathOf(g, menu);
      if (b.x0 < screen.x0 - 1 || b.y0 < screen.y0 - 1 || b.x1 > screen.x1 + 1 || b.y1 > screen.y1 + 1)
        faults.push_back(path + " off screen");
      if (g.GetComponent<pl::Selectable>()) buttons.push_back({path, b, &g});
      if (auto* t = dynamic_cast<pl::Text*>(graphic); t && !t->text().empty()) {
        pl::Vector2 size = t->preferredSize();
        if (size.x * scale > b.x1 - b.x0 + 2 || size.y * scale > b.y1 - b.y0 + 2)
          faults.push_back(path + " text runs out of its rectangle: \"" + t->text() + "\"");
        if (t->missingGlyphs() > 0) faults.push_back(path + " has characters no font draws");
        // A button's caption stays on its own lines: broken inside, it reads as two captions.
        if (g.GetComponentInParent<pl::Selectable>() &&
            t->lineCount() > 1 + static_cast<int>(std::count(t->text().begin(), t->text().end(), '\n')))
          faults.push_back(path + " caption wraps: \"" + t->text() + "\"");
        texts.push_back({path, InkBox(*t, b, scale), &g});
      }
    });
    // The ride display's panels and icons stand side by side.
    if (menu.name == "Game") {
      std::vector<Shown> parts;
      for (pl::Transform* c : menu.transform().children()) {
        pl::GameObject& g = c->gameObject();
        auto* graphic = g.GetComponent<pl::Graphic>();
        auto* rect = g.GetComponent<pl::RectTransform>();
        if (g.activeInHierarchy() && graphic && graphic->enabled() && rect) parts.push_back({PathOf(g, menu), WorldBox(*rect), &g});
      }
      for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
          if (parts[i].box.Overlaps(parts[j].box, 2)) faults.push_back(parts[i].path + " and " + parts[j].path + " overlap");
    }
    const float slack = 2;
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j)
        if (!Inside(*buttons[j].obj, *buttons[i].obj) && !Inside(*buttons[i].obj, *buttons[j].obj) &&
            buttons[i].box.Overlaps(buttons[j].box, slack))
          faults.push_back(buttons[i].path + " and " + buttons[j].path + " overlap");
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (texts[i].box.Overlaps(texts[j].box, slack))
          faults.push_back(texts[i].path + " and " + texts[j].path + " overlap");
      for (const Shown& b : buttons)
        if (!Inside(*texts[i].obj, *b.obj) && texts[i].box.Overlaps(b.box, slack))
          faults.push_back(texts[i].path + " lies over the button " + b.path);
    }
    return faults;
  }

  template <class F>
  static void Walk(pl::GameObject& g, F&& f) {
    if (!g.activeInHierarchy()) return;
    f(g);
    for (pl::Transform* c : g.transform().children()) Walk(c->gameObject(), f);
  }

  pltest::TestRuntime rt;
  powderline::GameControl* gc = nullptr;
  powderline::MenuControl* mc = nullptr;
};

TEST_F(ScreenLayoutTest, EveryMenuFitsEveryWindowShapeInEveryLanguage) {
  const std::pair<int, int> windows[] = {{800, 600}, {1280, 720}, {2560, 1080}};
  std::vector<pl::GameObject*> menus;
  for (pl::Transform* c : mc->transform().children()) menus.push_back(&c->gameObject());
  ASSERT_GT(menus.size(), 20u);
  std::map<std::string, std::set<std::string>> faults;  // fault -> languages
  powderline::PromoVideos* ads = powderline::PromoVideos::Instance.get();
  ASSERT_TRUE(ads && ads->pauseDialog && ads->endScreen);
  for (const char* language : powderline::Translator::kLanguages) {
    powderline::Translator::ChangeLanguage(language);
    for (pl::GameObject* menu : menus) {
      ShowOnly(*menu);
      for (auto [w, h] : windows)
        for (const std::string& f : Check(*menu, w, h))
          faults[std::to_string(w) + "x" + std::to_string(h) + " " + f].insert(language);
    }
    // The promo screens' dialogs, each over the ride.
    for (pl::GameObject* screen : {ads->endScreen.get(), ads->pauseDialog.get()}) {
      screen->SetActive(true);
      rt.Frames(5);
      for (auto [w, h] : windows)
        for (const std::string& f : Check(*screen, w, h))
          faults[std::to_string(w) + "x" + std::to_string(h) + " " + f].insert(language);
      screen->SetActive(false);
    }
  }
  std::ostringstream all;
  for (auto& [fault, languages] : faults) {
    all << fault << " in";
    for (auto& l : languages) all << " " << l;
    all << "\n";
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all.str();
}

// The frame stands just outside the button on every side.
bool Around(pl::GameObject& frame, pl::GameObject& button) {
  Box b = WorldBox(*button.GetComponent<pl::RectTransform>()), f = WorldBox(*frame.GetComponent<pl::RectTransform>());
  return f.x0 < b.x0 && f.y0 < b.y0 && f.x1 > b.x1 && f.y1 > b.y1 && f.x1 - f.x0 < b.x1 - b.x0 + 40;
}

// Whatever screen has the focus, the one gold frame stands around the focused
// button, and nowhere while nothing is focused (the ride).
TEST_F(ScreenLayoutTest, TheFocusedButtonIsFramedTheSameWayOnEveryMenu) {
  pl::GameObject* frame = rt.Find("FocusFrame");
  ASSERT_NE(frame, nullptr);
  int framed = 0;
  for (pl::Transform* c : mc->transform().children()) {
    pl::GameObject& menu = c->gameObject();
    ShowOnly(menu);
    rt.Frames(2);
    pl::EventSystem* es = pl::EventSystem::current();
    pl::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
    const bool focused = sel && sel->activeInHierarchy() && Inside(*sel, menu);
    EXPECT_EQ(frame->GetComponent<pl::Image>()->enabled(), focused) << menu.name;
    if (!focused) continue;
    ++framed;
    EXPECT_TRUE(Around(*frame, *sel)) << menu.name << ": the frame is not around " << sel->name;
  }
  EXPECT_GT(framed, 15);
  // The promo end screen, on its own canvas above the menus, wears the same frame.
  powderline::PromoVideos* ads = powderline::PromoVideos::Instance.get();
  ASSERT_TRUE(ads && ads->endScreen);
  ads->endScreen->SetActive(true);
  rt.Frames(3);
  pl::GameObject* sel = pl::EventSystem::current()->currentSelectedGameObject();
  ASSERT_TRUE(sel && Inside(*sel, *ads->endScreen));
  EXPECT_TRUE(frame->GetComponent<pl::Image>()->enabled());
  EXPECT_TRUE(Around(*frame, *sel)) << "the frame is not around " << sel->name;
  ads->endScreen->SetActive(false);
}

}  // namespace
