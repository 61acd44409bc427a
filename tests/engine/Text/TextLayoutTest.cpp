#include <gtest/gtest.h>

#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font = Font::Load(kFontPath, &error);
        // A fatal failure here keeps the test body from running, which would otherwise dereference
        // a null font. The font has to be installed at the path above.
        ASSERT_TRUE(font) << error;
    }
    // Rebuilds one line's text from its glyphs. Spaces produce no glyph, so "aaaa aaaa" on one
    // line reads as "aaaaaaaa". The cast to char limits this to ASCII text.
    std::string Text(const TextLayoutResult& layout, int line) const {
        std::string out;
        for (const auto& g : layout.glyphs)
            if (g.line == line) out += static_cast<char>(g.code);
        return out;
    }
    std::shared_ptr<Font> font;
    TextSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    float word = TextLayout::PreferredWidth(*font, "aaaa", settings);
    // A space is as wide as what "a a" measures beyond its two letters.
    float space = TextLayout::PreferredWidth(*font, "a a", settings) - 2 * TextLayout::PreferredWidth(*font, "a", settings);
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aaaa aaaa", word * 2 + space + 1, {"aaaaaaaa"}},        // fits on one line
        {"aaaa aaaa", word * 1.5f, {"aaaa", "aaaa"}},             // second word moves down
        {"aaaa aaaa aaaa", word * 2 + space + 1, {"aaaaaaaa", "aaaa"}},
        {"aaaaaaaa", word, {"aaaa", "aaaa"}},                     // one long word breaks between letters
        {"aa\naa", 1000, {"aa", "aa"}},                           // a newline always breaks
    };
    for (const auto& c : cases) {
        auto layout = TextLayout::Layout(*font, c.text, settings, PixelRect{0, 0, c.width, 100});
        ASSERT_EQ(layout.lines.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Text(layout, static_cast<int>(i)), c.lines[i]) << c.text;
        // The limit holds for wrapped and unwrapped lines alike; 0.01 allows for float rounding.
        for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width + 0.01f) << c.text;
    }
}

TEST_F(TextLayoutTest, WithoutWrappingOnlyNewlinesBreak) {
    settings.wrap = false;
    // Ten pixels are far too narrow for this text, so the line runs past the rectangle instead of
    // breaking.
    auto layout = TextLayout::Layout(*font, "aaaa aaaa aaaa", settings, PixelRect{0, 0, 10, 100});
    EXPECT_EQ(layout.lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    const PixelRect rect{100, 50, 300, 200};
    struct Case {
        TextAnchor anchor;
        float horizontal, vertical;  // fraction of the free space before the text
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},
                          {TextAnchor::MiddleRight, 1, 0.5f}, {TextAnchor::LowerCenter, 0.5f, 1},
                          {TextAnchor::LowerRight, 1, 1}};
    settings.alignment = TextAnchor::UpperLeft;
    // The upper left layout has no free space before the text. Measuring shifts against it cancels
    // the glyphs' own offsets from the line's start and top.
    auto reference = TextLayout::Layout(*font, "Hi", settings, rect);
    for (const auto& c : cases) {
        settings.alignment = c.anchor;
        auto layout = TextLayout::Layout(*font, "Hi", settings, rect);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        float dx = layout.glyphs[0].x0 - reference.glyphs[0].x0;
        float dy = layout.glyphs[0].y0 - reference.glyphs[0].y0;
        // MiddleRight, for example, moves the text by all of the free width and half of the free
        // height. y grows downwards, so lower anchors give a positive dy. One pixel of tolerance
        // leaves room for rounding positions.
        EXPECT_NEAR(dx, (rect.width - layout.width) * c.horizontal, 1.0f);
        EXPECT_NEAR(dy, (rect.height - layout.height) * c.vertical, 1.0f);
    }
}

TEST_F(TextLayoutTest, TagsChangeColourAndSize) {
    settings.color = Color::Black();
    auto layout = TextLayout::Layout(*font, "a<color=#FF0000>b</color><color=blue>c</color><size=40>d</size>e",
                                     settings, PixelRect{0, 0, 1000, 100});
    // Tags take up no glyphs, so only the letters a to e remain.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].color, Color::Black());
    EXPECT_EQ(layout.glyphs[1].color, Color::Red());
    EXPECT_EQ(layout.glyphs[2].color, Color::Blue());
    EXPECT_EQ(layout.glyphs[3].size, 40);
    // The closing tag brings back the size in force before it was opened.
    EXPECT_EQ(layout.glyphs[4].size, settings.fontSize);
    EXPECT_GT(layout.glyphs[3].y1 - layout.glyphs[3].y0, layout.glyphs[4].y1 - layout.glyphs[4].y0);
    // Each size has its own glyph images, sampled 1:1, in the one shared atlas page.
    EXPECT_EQ(layout.glyphs[3].texture, layout.glyphs[4].texture);
    for (const TextGlyph& g : {layout.glyphs[3], layout.glyphs[4]}) {
        ASSERT_TRUE(g.texture);
        // The UV span times the texture's width is the number of texels covered. It has to equal
        // the quad's width in pixels, or the glyph would be scaled and blurred.
        EXPECT_NEAR((g.uv1.x - g.uv0.x) * static_cast<float>(g.texture->Width()), g.x1 - g.x0, 0.01f) << g.size;
        EXPECT_NEAR((g.uv1.y - g.uv0.y) * static_cast<float>(g.texture->Height()), g.y1 - g.y0, 0.01f) << g.size;
    }
    // The tall glyph makes its line taller than a plain one.
    EXPECT_GT(layout.height, TextLayout::PreferredHeight(*font, "ae", settings, 1000));
}

TEST(RichText, UnknownOrUnmatchedTagsStayAsText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A tag vanishes only when its name is known, its value is valid and, for a closing tag, one
    // is open. Otherwise its characters are shown as typed: "#12345" has one digit too few for a
    // colour, and a size of 0 is refused.
    const Case cases[] = {
        {"<b>x</b>", "<b>x</b>"},
        {"<color=nocolor>x", "<color=nocolor>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"x</color>", "x</color>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=0>x", "<size=0>x"},
        {"a < b", "a < b"},
        {"<color=#00FF00>x</color>", "x"},
        {"<size=20>x</size>", "x"},
        {"<size=200%>x</size>", "x"},
        {"<size=%>x", "<size=%>x"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& ch : ParseRichText(c.text, Color::White(), 14)) shown += static_cast<char>(ch.code);
        EXPECT_EQ(shown, c.shown) << c.text;
    }
    // Rich text off: every tag is text.
    EXPECT_EQ(ParseRichText("<size=20>x", Color::White(), 14, false).size(), 10u);
}

TEST(RichText, PercentSizeScalesTheSizeInForce) {
    // 200% of 14 is 28, and 50% of that is 14 again; taken from the base size it would be 7. Each
    // closing tag steps back one level, so d returns to 14.
    auto chars = ParseRichText("a<size=200%>b<size=50%>c</size></size>d", Color::White(), 14);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].size, 14);
    EXPECT_EQ(chars[1].size, 28);
    EXPECT_EQ(chars[2].size, 14);
    EXPECT_EQ(chars[3].size, 14);
}

TEST(RichText, DecodesUtf8AndColourForms) {
    // The letters take two, two and three bytes. 0xFF never occurs in UTF-8 and becomes one
    // replacement character, so a bad byte neither ends the text nor disappears.
    auto chars = ParseRichText("\xC3\xA4\xC3\x9F\xE2\x82\xAC\xFF", Color::White(), 14);  // ä ß € and a bad byte
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].code, U'\u00E4');
    EXPECT_EQ(chars[1].code, U'\u00DF');
    EXPECT_EQ(chars[2].code, U'\u20AC');
    EXPECT_EQ(chars[3].code, U'\uFFFD');
    Color color;
    // Eight digits include alpha in the last two: hexadecimal 80 is 128 of 255.
    ASSERT_TRUE(ParseTagColor("#FF000080", color));
    EXPECT_NEAR(color.a, 128.0f / 255.0f, 1e-6f);
    // Colour names are accepted in quotes and in any mix of capitals shown here.
    ASSERT_TRUE(ParseTagColor("\"Yellow\"", color));
    EXPECT_EQ(color, (Color{1, 1, 0, 1}));
}

TEST_F(TextLayoutTest, PreferredHeightGrowsWithLines) {
    // The width holds exactly two words, so three words need two lines and five words need three.
    float width = TextLayout::PreferredWidth(*font, "word word", settings);
    float one = TextLayout::PreferredHeight(*font, "word", settings, width);
    float two = TextLayout::PreferredHeight(*font, "word word word", settings, width);
    float three = TextLayout::PreferredHeight(*font, "word word word word word", settings, width);
    EXPECT_GT(one, 0.0f);
    EXPECT_NEAR(two, 2 * one, 0.01f);
    EXPECT_NEAR(three, 3 * one, 0.01f);
    // Empty text has no lines and therefore no height, not the height of one blank line.
    EXPECT_EQ(TextLayout::PreferredHeight(*font, "", settings, width), 0.0f);
    settings.lineSpacing = 2.0f;
    // Line spacing scales a single line too, not just the gaps between lines.
    EXPECT_NEAR(TextLayout::PreferredHeight(*font, "word", settings, width), 2 * one, 0.01f);
}

TEST_F(TextLayoutTest, AtlasHoldsGermanLettersAndIsBuiltOncePerSize) {
    EXPECT_EQ(font->AtlasCount(), 0u);
    const GlyphAtlas& atlas = font->Atlas(24);
    for (char32_t code : {U'A', U'z', U'\u00E4', U'\u00F6', U'\u00FC', U'\u00C4', U'\u00D6', U'\u00DC', U'\u00DF',
                          U'\u20AC'})
        EXPECT_NE(atlas.Find(code), nullptr) << static_cast<uint32_t>(code);
    EXPECT_EQ(&font->Atlas(24), &atlas);
    EXPECT_EQ(font->AtlasCount(), 1u);
    EXPECT_EQ(&atlas.Get(U'\u4E2D'), atlas.Find(U'?'));  // missing glyphs show as '?'
    ASSERT_TRUE(atlas.GetTexture());
    EXPECT_GT(atlas.GetTexture()->Width(), 0);
    EXPECT_EQ(atlas.GetTexture()->Format(), TextureFormat::Alpha8);  // coverage only, a byte a pixel
}

// Small sizes fit the first sheet tried, large ones need taller sheets: either way each glyph's
// box on the page holds its drawing.
TEST_F(TextLayoutTest, EveryGlyphIsDrawnIntoItsBoxAtSmallAndLargeSizes) {
    for (int size : {8, 24, 64, 160}) {
        const GlyphAtlas& atlas = font->Atlas(size);
        const Texture2D& page = *atlas.GetTexture();
        for (char32_t code : {U'A', U'g', U'~', U'\u00DF', U'\u20AC'}) {
            const Glyph* glyph = atlas.Find(code);
            ASSERT_NE(glyph, nullptr) << size << " " << static_cast<uint32_t>(code);
            const int x0 = static_cast<int>(glyph->uv0.x * page.Width()), x1 = static_cast<int>(glyph->uv1.x * page.Width());
            const int y0 = static_cast<int>(glyph->uv0.y * page.Height()), y1 = static_cast<int>(glyph->uv1.y * page.Height());
            int inked = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) inked += page.GetPixel(x, y).a > 0.5f ? 1 : 0;
            EXPECT_GT(inked, (x1 - x0) * (y1 - y0) / 10) << "size " << size << ", code " << static_cast<uint32_t>(code);
        }
    }
}

TEST_F(TextLayoutTest, QuadsCarryTheAtlasAndTheClip) {
    auto layout = TextLayout::Layout(*font, "Ab", settings, PixelRect{0, 0, 100, 20});
    std::vector<UiQuad> quads;
    PixelRect clip{0, 0, 50, 10};
    TextLayout::AppendQuads(layout, quads, &clip, 0.5f);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].isText);
    EXPECT_TRUE(quads[0].clipped);
    EXPECT_EQ(quads[0].texture, layout.glyphs[0].texture);
    // The alpha passed to AppendQuads reaches the corner colours, so a layout can be faded without
    // laying it out again.
    EXPECT_NEAR(quads[0].corners[0].color.a, 0.5f, 1e-6f);
}

TEST(Font, BadFilesAreReported) {
    std::string error;
    // A failed load gives null and puts the reason in the error string.
    EXPECT_EQ(Font::Load("/no/such/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_EQ(Font::FromBytes({1, 2, 3}, "junk", &error), nullptr);
    EXPECT_NE(error.find("not a TrueType"), std::string::npos);
}

}  // namespace
}  // namespace engine
