/*
 * Renders a line of text into a texture and judges the result by its pixels. InkOf reduces a
 * texture to the box around its non-background pixels, and the tests read centring, size, margins
 * and emptiness from that box. It has to be given the same background that the texture was
 * rendered with, or every pixel would count as ink.
 */
#include "engine/Text/TextTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The box around every pixel that differs from the background; empty when there is none.
struct Ink {
    // The start values lie beyond any pixel on the opposite side, so the first ink pixel sets all
    // four edges through min and max.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
    bool Empty() const { return pixels == 0; }
};

Ink InkOf(const Texture2D& texture, Color background) {
    Ink ink;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) {
            // The background goes through bytes first because the texture stores bytes: 0.9 is
            // 229.5 of 255, so the plain float would not match any stored pixel.
            if (texture.GetPixel(x, y) == Color::FromBytes(ToByte(background.r), ToByte(background.g), ToByte(background.b)))
                continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

class TextTextureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font = Font::Load(kFontPath, &error);
        ASSERT_TRUE(font) << error;
        settings.width = 200;
        settings.height = 50;
        settings.fontSize = 36;
        settings.color = Color::Black();
        settings.background = Color{0.9f, 0.9f, 0.8f, 1};
    }
    std::shared_ptr<Font> font;
    TextTextureSettings settings;
};

TEST_F(TextTextureTest, DrawsTheLineCentredInInkOnTheBackground) {
    auto texture = TextTexture::Render(*font, "AB 123", settings);
    ASSERT_EQ(texture->Width(), 200);
    ASSERT_EQ(texture->Height(), 50);
    const Ink ink = InkOf(*texture, settings.background);
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR((ink.left + ink.right) * 0.5f, 100.0f, 3.0f);
    // The vertical tolerance is wider because a line's height includes room for descenders, which
    // these letters and digits do not use.
    EXPECT_NEAR((ink.top + ink.bottom) * 0.5f, 25.0f, 5.0f);
    EXPECT_GT(ink.bottom - ink.top, 20);  // drawn at the size asked for, not shrunk
    // The strokes are solid ink, not a faint tint.
    int solid = 0;
    // Counts nearly black pixels. The background's red is 0.9, so half-covered edge pixels stay
    // above the limit.
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            if (texture->GetPixel(x, y).r < 0.1f) ++solid;
    EXPECT_GT(solid, 100);
    EXPECT_NE(TextTexture::Render(*font, "AB 124", settings)->Pixels(), texture->Pixels());
}

TEST_F(TextTextureTest, ALineTooWideShrinksUntilItFitsWhole) {
    const std::string line = "WWWWWWWWWWWWWWWW";
    EXPECT_LT(TextTexture::FittingSize(*font, line, settings), settings.fontSize);
    const Ink ink = InkOf(*TextTexture::Render(*font, line, settings), settings.background);
    ASSERT_FALSE(ink.Empty());
    // Strict limits leave an empty column at both sides, which shows that no letter was cut off at
    // the edge.
    EXPECT_GT(ink.left, 0);
    EXPECT_LT(ink.right, settings.width - 1);
    // Text that already fits keeps the size asked for.
    EXPECT_EQ(TextTexture::FittingSize(*font, "AB", settings), settings.fontSize);
}

TEST_F(TextTextureTest, EmptyTextOrNoPixelsGiveThePlainBackground) {
    EXPECT_TRUE(InkOf(*TextTexture::Render(*font, "", settings), settings.background).Empty());
    settings.width = 0;
    auto none = TextTexture::Render(*font, "AB", settings);
    // No pixels still means a texture object of width 0, not null.
    EXPECT_EQ(none->Width(), 0);
    EXPECT_TRUE(none->Pixels().empty());
}

}  // namespace
}  // namespace engine
