// Shaping, bidi order, font fallback, rich text and line breaking of labels.
// Headless: fonts come from fontconfig, nothing needs GL.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/TestRuntime.h"

namespace {

using pltest::TestRuntime;

class TextShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.Scene(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
        {"type": "Text", "font": "international", "fontSize": 30}]}]}]})");
    label = rt.Find("Label")->GetComponent<pl::Text>();
    ASSERT_NE(label->font(), nullptr);
  }
  const pl::TextLayout& Shape(const std::string& s) {
    label->setText(s);
    return label->layout();
  }
  TestRuntime rt;
  pl::Text* label = nullptr;
};

// The chain opens a face only when a character first needs it: Latin text
// leaves the large CJK collection closed.
TEST(FontChainTest, OpensAFallbackFaceOnlyWhenACharacterNeedsIt) {
  auto font = pl::Font::FromFamilies("lazy", {"Noto Sans", "Noto Sans CJK SC"});
  ASSERT_NE(font, nullptr);
  ASSERT_EQ(font->faceCount(), 2u);
  EXPECT_EQ(font->family(1), "Noto Sans CJK SC");
  EXPECT_TRUE(font->opened(0));
  EXPECT_FALSE(font->opened(1));
  EXPECT_EQ(font->FaceFor(U'A'), 0);
  EXPECT_FALSE(font->opened(1));
  EXPECT_EQ(font->FaceFor(U'\u6C34'), 1);  // water
  EXPECT_TRUE(font->opened(1));
}

TEST_F(TextShapingTest, ArabicIsJoinedAndLaidOutRightToLeft) {
  // Kaf, teh, beh: one right-to-left run whose glyphs come in display
  // order (the first letter rightmost), with joining forms.
  const pl::TextLayout& l = Shape("كتب");
  ASSERT_EQ(l.runs().size(), 1u);
  const pl::ShapedRun& run = l.runs()[0];
  EXPECT_EQ(run.level % 2, 1);
  EXPECT_EQ(label->font()->family(static_cast<size_t>(run.face)), "Noto Sans Arabic");
  ASSERT_EQ(run.glyphs.size(), 3u);
  for (size_t i = 1; i < run.glyphs.size(); ++i) EXPECT_LT(run.glyphs[i].cluster, run.glyphs[i - 1].cluster);
  ASSERT_EQ(l.glyphs.size(), 3u);
  for (size_t i = 1; i < l.glyphs.size(); ++i) EXPECT_GT(l.glyphs[i].x, l.glyphs[i - 1].x);
  // The initial kaf and the final beh are not the letters standing alone.
  uint32_t initialKaf = run.glyphs.back().glyph, finalBeh = run.glyphs.front().glyph;
  EXPECT_NE(initialKaf, Shape("ك").runs()[0].glyphs[0].glyph);
  EXPECT_NE(finalBeh, Shape("ب").runs()[0].glyphs[0].glyph);
}

TEST_F(TextShapingTest, MixedDirectionsKeepEachRunsOrder) {
  // An English word inside Arabic text: the paragraph is right to left, so
  // the Arabic word read first stands rightmost, the Latin run keeps its order.
  const pl::TextLayout& l = Shape("مرحبا OK");
  ASSERT_GE(l.runs().size(), 2u);
  float arabicX = 0, latinX = 0;
  for (const pl::ShapedRun& r : l.runs()) (r.level % 2 ? arabicX : latinX) = 1;
  EXPECT_EQ(arabicX + latinX, 2);
  // "O" before "K" from left to right, both left of the Arabic glyphs.
  const auto& g = l.glyphs;
  ASSERT_GE(g.size(), 3u);
  EXPECT_EQ(g[0].face, &label->font()->face(0));
  EXPECT_EQ(g[1].face, &label->font()->face(0));
  EXPECT_LT(g[0].x, g[1].x);
  EXPECT_NE(g.back().face, &label->font()->face(0));
}

TEST_F(TextShapingTest, DevanagariConjunctShapesToFewerGlyphs) {
  // Ka + virama + ssa form the conjunct kssa; the virama is not drawn alone.
  const pl::TextLayout& l = Shape("क्ष");
  ASSERT_EQ(l.runs().size(), 1u);
  EXPECT_EQ(label->font()->family(static_cast<size_t>(l.runs()[0].face)), "Noto Sans Devanagari");
  EXPECT_LT(l.runs()[0].glyphs.size(), 3u);
  EXPECT_EQ(l.missing, 0);
}

struct FallbackCase {
  const char* fontAsset;
  const char* text;
  const char* family;  // face of the first character
  int missing;
};

TEST_F(TextShapingTest, MissingCharactersComeFromTheNextFontOfTheChain) {
  const FallbackCase cases[] = {
      {"international", "Tokyo 東京", "Noto Sans", 0},
      {"international", "東京", "Noto Sans CJK SC", 0},
      {"international", "서울", "Noto Sans CJK SC", 0},
      {"international", "Москва", "Noto Sans", 0},
      {"english", "東京", "Noto Sans", 2},
  };
  for (const FallbackCase& c : cases) {
    label->setFont(pl::Font::Load(c.fontAsset));
    const pl::TextLayout& l = Shape(c.text);
    ASSERT_FALSE(l.runs().empty()) << c.text;
    EXPECT_EQ(label->font()->family(static_cast<size_t>(l.runs()[0].face)), c.family) << c.text;
    EXPECT_EQ(l.missing, c.missing) << c.text;
  }
  // The Latin part of mixed text stays in the Latin font; the CJK part falls back.
  label->setFont(pl::Font::Load("international"));
  const pl::TextLayout& l = Shape("Tokyo 東京");
  EXPECT_EQ(label->font()->family(static_cast<size_t>(l.runs().back().face)), "Noto Sans CJK SC");
}

TEST_F(TextShapingTest, ColourTagColoursItsSpanAndIsNotShown) {
  const pl::TextLayout& l = Shape("a<color=#FF0000>b</color>c<color=#00ff0080>d");
  ASSERT_EQ(l.chars(), U"abcd");
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_FALSE(l.glyphs[0].colored);
  EXPECT_TRUE(l.glyphs[1].colored);
  EXPECT_EQ(l.glyphs[1].color, (pl::Color{1, 0, 0, 1}));
  EXPECT_FALSE(l.glyphs[2].colored);
  EXPECT_NEAR(l.glyphs[3].color.a, 128 / 255.0f, 1e-4f);
  // Without rich text the tag is text.
  label->richText = false;
  EXPECT_EQ(Shape("<color=#FF0000>b</color>").chars().size(), 24u);
}

TEST_F(TextShapingTest, UpperCaseCoversLatinAccentsAndCyrillic) {
  label->upperCase = true;
  EXPECT_EQ(Shape("élan ñandú ğüş привет").chars(), U"ÉLAN ÑANDÚ ĞÜŞ ПРИВЕТ");
}

TEST_F(TextShapingTest, LinesBreakAtSpacesAndBetweenCJKCharacters) {
  label->setText("one two three four five six seven eight nine ten");
  EXPECT_GT(label->lineCount(), 1);
  EXPECT_LE(label->preferredSize().x, 400.0f);
  label->setText(std::string(60, 'x'));  // one word wider than the label breaks inside it
  EXPECT_GT(label->lineCount(), 1);
  label->setText("今日は良い天気です。今日は良い天気です。今日は良い天気です。");
  EXPECT_GT(label->lineCount(), 1);
  EXPECT_LE(label->preferredSize().x, 400.0f);
  label->setText("a\nb\nc");
  EXPECT_EQ(label->lineCount(), 3);
}

// French puts a no-break space before ! ? : ; so the mark never starts a line
// of its own: a label too narrow for "Aïe !" breaks at a plain space but has
// to shrink the text when the space is a no-break one.
TEST_F(TextShapingTest, NoBreakSpacesHoldTheirNeighboursOnOneLine) {
  struct Case {
    const char* space;
    bool breaks;
  };
  const Case cases[] = {{" ", true}, {"\u00A0", false}, {"\u202F", false}};
  pl::TextLayout whole;
  whole.Analyse("Aïe !", *label->font(), false, false);
  whole.Layout(30, 0, 0, pl::TextAnchor::UpperLeft, 1, false);
  const float narrow = whole.size.x * 0.8f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.breaks ? "plain space" : "no-break space");
    pl::TextLayout t;
    t.Analyse(std::string("Aïe") + c.space + "!", *label->font(), false, false);
    t.Layout(30, narrow, 1000, pl::TextAnchor::UpperLeft, 1, true);
    if (c.breaks) EXPECT_EQ(t.lines, 2);
    EXPECT_EQ(t.BestFit(10, 30, narrow, 1000, 1) == 30, c.breaks);
  }
}

TEST_F(TextShapingTest, BestFitShrinksToFitAndStopsAtTheMinimum) {
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 10;
  label->resizeTextMaxSize = 60;
  label->setText("short");
  EXPECT_EQ(label->resolvedFontSize(), 60);
  label->setText("a much longer sentence that cannot stay at sixty units per em in four hundred units");
  int fitted = label->resolvedFontSize();
  EXPECT_LT(fitted, 60);
  EXPECT_GE(fitted, 10);
  EXPECT_LE(label->preferredSize().y, 200.0f);
  label->setText(std::string(2000, 'w'));
  EXPECT_EQ(label->resolvedFontSize(), 10);
  // Unwrapped (a button caption): it shrinks until its one line fits the width.
  label->wrap = false;
  label->setText("PAGINA PRECEDENTE PAGINA");
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_LT(label->resolvedFontSize(), 60);
  EXPECT_LE(label->preferredSize().x, 400.0f);
}

TEST_F(TextShapingTest, ShapedRunsAreCachedUntilTheTextOrFontChanges) {
  label->setText("cached");
  rt.Frames(3);
  uint64_t shaped = label->shapeCount();
  label->GetComponent<pl::RectTransform>()->setSizeDelta({300, 200});  // new width: lay out again, no new shaping
  rt.Frames(3);
  EXPECT_EQ(label->shapeCount(), shaped);
  label->setText("changed");
  rt.Frames(1);
  EXPECT_EQ(label->shapeCount(), shaped + 1);
}

}  // namespace
