/*
 * Lays out text with a real font and checks lines, character boxes, markup, links, carets,
 * fallback fonts and finally the drawn pixels. Lay feeds the fixture's Format and a box to one
 * shared Layout, so a test changes Format first and then lays out again. Results read from Layout
 * belong to the latest call. Y points up, offsets count bytes of the source text, and lines refer
 * to characters by index.
 */
#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/render/RenderTest.h"
#include "engine/text/WorldText.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <random>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

class Text : public RenderTest {
protected:
    // The default box is wide and high enough for the short texts here to stay clear of its edges.
    TextLayout& Lay(std::string_view text, glm::vec2 size = {2000, 500}) {
        Layout.Set(text, Format, {{0, 0}, size});
        return Layout;
    }

    float WidthOf(std::string_view text) const { return TextLayout::Measure(text, Format).x; }

    // Cuts the source text at the line ends. Lines give character indices, which offset turns into
    // byte offsets; an index one past the last character stands for the end of the text.
    std::vector<std::string> LinesOf(std::string_view text, float width) {
        const auto characters = Lay(text, {width, 500}).Characters();
        const auto offset = [&](std::size_t i) { return i < characters.size() ? characters[i].Offset : text.size(); };
        std::vector<std::string> lines;
        for (const TextLine& line : Layout.Lines())
            lines.emplace_back(text.substr(offset(line.First), offset(line.End) - offset(line.First)));
        return lines;
    }

    // The expected sizes below build on 40: half of it is 20 in the markup test, and 0.6 of it is
    // 24 in the fitting test.
    TextFormat Format{.Font = Content::Get().Load<Font>("fonts/body"), .Size = 40};
    TextLayout Layout;
};

} // namespace

TEST_F(Text, WrapsBetweenWordsAndInsideThemOnlyWhenItMust) {
    // The width is measured without the space after "two", yet that space stays on the first line:
    // a space at the end may hang over the edge.
    EXPECT_THAT(LinesOf("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    // There is room for the first syllable of the third word, but the word moves down whole.
    EXPECT_THAT(LinesOf("물약을 던져서 성을 지켜요", WidthOf("물약을 던져서 성")),
                ElementsAre("물약을 던져서 ", "성을 지켜요"));
    // A single word wider than the box has to be broken inside. The extra 1 keeps rounding from
    // pushing the second syllable down.
    EXPECT_THAT(LinesOf("가가가가가", WidthOf("가가") + 1), ElementsAre("가가", "가가", "가"));
    EXPECT_THAT(LinesOf("well-known", WidthOf("well-kno")), ElementsAre("well-", "known"));
    EXPECT_THAT(LinesOf("at ~/.local/share/save.db", WidthOf("at ~/.local/sh")),
                ElementsAre("at ~/.local/", "share/", "save.db"));
    // A newline belongs to the line it ends, and a text that ends in one has an empty last line.
    EXPECT_THAT(LinesOf("a\n\nb\n", 500), ElementsAre("a\n", "\n", "b\n", ""));
    // Even without any width a line takes one character, so the layout always gets to the end.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
}

TEST_F(Text, AlignsInItsBox) {
    Format.Alignment = TextAlignment::Right;
    Format.VerticalAlignment = VerticalAlignment::Bottom;
    EXPECT_NEAR(Lay("Hi").Characters().back().Right, 2000, 0.01);
    EXPECT_NEAR(Layout.Lines()[0].Bottom, 0, 0.01);

    // Back to the default alignment, keeping just the font. Corners 0 and 2 lie opposite each
    // other, so their mean is the middle of the letter, here that of the 2000 by 500 box.
    Format = {.Font = Format.Font};
    const auto corners = Lay("H").Characters()[0].Corners;
    EXPECT_NEAR(glm::distance((corners[0] + corners[2]) / 2.f, {1000, 250}), 0, 0.5);
}

TEST_F(Text, ShrinksToFitOrReportsOverflow) {
    const glm::vec2 box(WidthOf("Congratulations") * 0.6f, 100);
    Format.Wrap = false;
    EXPECT_TRUE(Lay("Congratulations", box).Overflows());

    // Wrapping is allowed as well, but the word is shrunk before it is broken: 0.6 of the width at
    // size 40 gives size 24 on one line.
    Format.Wrap = Format.AutoSize = true;
    EXPECT_FALSE(Lay("Congratulations", box).Overflows());
    EXPECT_EQ(Layout.Lines().size(), 1u);
    EXPECT_NEAR(Layout.FontSize(), 24, 0.3);

    // Too small even at the minimum size, where shrinking stops and the overflow is reported.
    EXPECT_TRUE(Lay("Congratulations", {20, 20}).Overflows());
    EXPECT_EQ(Layout.FontSize(), Format.MinSize);
}

TEST_F(Text, ReadsNestedMarkup) {
    // The bold tag closes while the colour opened inside it goes on, so "d" is coloured but not
    // bold. The last size tag is never closed and holds to the end.
    const auto characters = Lay("a<b>b<color=#ff0000><size=50%>c</size></b>d</color><size=80>e").Characters();
    ASSERT_EQ(Layout.PlainText(), "abcde");
    EXPECT_TRUE(!characters[0].Bold && characters[1].Bold && characters[2].Bold && !characters[3].Bold);
    EXPECT_EQ(characters[3].Color, Color::FromHex(0xff0000));
    EXPECT_FALSE(characters[4].Color);
    EXPECT_EQ(characters[2].Size, 20);
    EXPECT_EQ(characters[4].Size, 80);
}

TEST_F(Text, ShowsWhatIsNotMarkupAsTyped) {
    // A tag with an unknown name or a value that cannot be read stays in the text as a whole,
    // brackets included.
    for (const char* text :
         {"1 < 2 > 0", "<size=big>", "<size=nan>", "<color=red>", "<color=#12345>", "<i>", "<<b", "<>"})
        EXPECT_EQ(Lay(text).PlainText(), text);
    Format.RichText = false;
    EXPECT_EQ(Lay("<b>Kim</b>").PlainText(), "<b>Kim</b>");
}

TEST_F(Text, SurvivesAnyInput) {
    // Broken and cut-off UTF-8, a combining mark, a joiner, split Hangul and right-to-left text
    // among half-open tags. The zero byte needs its length given, or the literal would count as
    // empty.
    const std::string_view pieces[] = {
        "<b>", "</b>", "<u>",    "</size>", "<size=1e30>",  "<size=0>", "<link=", "</link>",
        ">",   "<",    "\n",     "\xff",    "\xe1\x84",     {"\0", 1},  " ",      "\t",
        "-",   "가",   "\u0301", "\u200d",  "\u1100\u1161", "😀",       "א",      "W"};
    // Serves both as font size and as box width, so each of them can be zero, negative or not a
    // number.
    const float lengths[] = {0, -5, 1, 40, 300, std::nanf("")};
    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::minstd_rand random(3);
    DrawList list;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        // Stops with a chance of one in sixteen per step, which gives about fifteen pieces on
        // average and at times an empty text.
        while (random() % 16 != 0)
            text += pieces[random() % std::size(pieces)];
        Format.AutoSize = round % 2;
        Format.Size = lengths[random() % std::size(lengths)];
        Lay(text, {lengths[random() % std::size(lengths)], 100});

        list.Reset({{-100, -100}, {100, 100}});
        Layout.Draw(list, {}, {.OutlineWidth = 0.1f});
        // The results of these calls do not matter; they just have to return for any input.
        Layout.LinkAt({1, 50});
        Layout.CaretRect(random() % 20);
        ASSERT_LE(Layout.CaretAt({10, 50}), text.size());
        // Needs at least one line even for an empty text, and the last line must reach the last
        // character.
        ASSERT_EQ(Layout.Lines().back().End, Layout.Characters().size());
    }
}

TEST_F(Text, FindsLinksAndCarets) {
    const std::string text = "See <link=\"terms\">약관</link>\nand <link=privacy>more</link>";
    const auto characters = Lay(text).Characters();
    const auto middle = [&](int i) { return (characters[i].Corners[0] + characters[i].Corners[2]) / 2.f; };
    // Indices count shown characters, without the tags: 5 is the second syllable of the first link
    // and 11 the "m" of "more". The quotes around a link's name are not part of it.
    EXPECT_EQ(Layout.LinkAt(middle(5)), "terms");
    EXPECT_EQ(Layout.LinkAt(middle(11)), "privacy");
    EXPECT_EQ(Layout.LinkAt(middle(0)), std::nullopt);

    Lay("a가\nb ");
    // Byte offsets where a character starts, plus the end. The Hangul syllable takes bytes 1 to 3,
    // so 2 and 3 are no places for a caret.
    for (const std::size_t offset : {0, 1, 4, 5, 6, 7})
        EXPECT_EQ(Layout.CaretAt(Layout.CaretRect(offset).Center()), offset);
    // Far above and to the right is the end of the first line, before its newline at byte 4.
    EXPECT_EQ(Layout.CaretAt({5000, 5000}), 4u);
    EXPECT_EQ(Lay("").CaretRect(0).Center(), glm::vec2(1000, 250));
}

TEST_F(Text, FallsBackUntilAFontHasInk) {
    Format.Font = Content::Get().Load<Font>("fonts/title");
    for (const TextCharacter& character : Lay("A가똠뷁😀").Characters())
        EXPECT_TRUE(character.Visible) << character.Offset;
    // The emoji was visible above, although Has does not find it for this font.
    EXPECT_FALSE(Format.Font->Has(U'😀'));
}

TEST_F(Text, AMissingFallBackIsPassedOver) {
    LogCapture log;
    const auto font = std::make_shared<Font>();
    font->File = Content::Get().Load<Font>("fonts/body")->File;
    font->Fallbacks = {AssetRef{"fonts/none"}, AssetRef{"fonts/title"}};
    // The title font falls back on the body font, which falls back on the Hangul ones.
    EXPECT_TRUE(font->Has(U'가'));
    EXPECT_FALSE(font->Has(U'😀'));
    // Two lookups went past the missing font, but it was reported once.
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(Text, ADamagedFontIsReportedOnce) {
    LogCapture log;
    Format.Font = std::make_shared<Font>();
    Format.Font->File = std::make_shared<TextAsset>();
    Format.Font->File->Text = "not a font";
    // The character keeps its place in the layout but is not visible.
    EXPECT_FALSE(Lay("Hello").Characters()[0].Visible);
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(Text, MovedCornersLastUntilARebuild) {
    const glm::vec2 corner = Lay("Hi").Characters()[0].Corners[0];
    const std::size_t shaped = TextLayout::ShapedCount();
    Layout.Characters()[0].Corners[0] = {};
    // Setting the same text, format and box again leaves the characters alone, so corners moved by
    // hand survive.
    EXPECT_EQ(Lay("Hi").Characters()[0].Corners[0], glm::vec2(0));
    Layout.Rebuild();
    EXPECT_EQ(Layout.Characters()[0].Corners[0], corner);
    // Rebuilding puts the corners back from what was already shaped, without shaping the text
    // again.
    EXPECT_EQ(TextLayout::ShapedCount(), shaped);
}

TEST_F(Text, IsDrawnWithItsOutlineAndShadowWhereItWasLaidOut) {
    Format.Size = 2;
    Layout.Set("LL", Format, {{-2.5, -1}, {2.5, 1}});
    Node::Create().Add<Sketch>(
        [&](DrawList& list) { Layout.Draw(list, {}, {Color::White(), 0.15f, {1, 0, 0, 1}, {0, -0.1}, {0, 0, 1, 1}}); });
    Shoot();

    const auto corners = Layout.Characters()[0].Corners;
    // The middle of the lower edge of the first "L", from where the checks below step downwards.
    // Outline and shadow fit shares of the font size of 2: the outline reaches 0.15 * 2 = 0.3
    // down, and the shadow, another 0.1 * 2 lower, ends at 0.5.
    const glm::vec2 foot((corners[0].x + corners[3].x) / 2, corners[0].y);
    EXPECT_TRUE(Shows(foot + glm::vec2(0, 0.04), White));
    EXPECT_TRUE(Shows(foot - glm::vec2(0, 0.04), Red));
    EXPECT_TRUE(Shows(foot - glm::vec2(0, 0.26), Red));
    EXPECT_TRUE(Shows(foot - glm::vec2(0, 0.4), Blue));
    EXPECT_TRUE(Shows(foot - glm::vec2(0, 0.56), Black));
    // The next letter's outline reaches here, and stays beneath.
    EXPECT_TRUE(Shows(corners[3] + glm::vec2(-0.06, 0.12), White));
    // Fill, outline and shadow of both letters go out together.
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Text, WorldTextHangsFromItsAnchor) {
    auto& text = Node::Create().Add<WorldText>();
    text.Text = "Hello\nHi";
    text.Anchor = TextAnchor::LowerRight;
    RunFrames();
    Shoot();

    // Starts inside out, so the first lit point sets both corners.
    Rect ink{glm::vec2(9), glm::vec2(-9)};
    for (float y = -2; y < 2; y += 0.02f)
        for (float x = -2; x < 2; x += 0.02f)
            if (At({x, y}) != Black)
                ink = {glm::min(ink.Min, {x, y}), glm::max(ink.Max, {x, y})};
    // The lower right corner of the text sits at the origin. "Hi" has nothing below its baseline,
    // so the ink starts a little above zero.
    EXPECT_NEAR(ink.Max.x, 0, 0.06);
    EXPECT_NEAR(ink.Min.y, 0.08, 0.06);
    EXPECT_NEAR(ink.Height(), 0.7, 0.1);
}
