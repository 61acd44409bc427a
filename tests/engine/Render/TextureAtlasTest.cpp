#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Render/TextureAtlas.h"

namespace engine {
namespace {

// width x height pixels, each with its own colour: r = x, g = y.
std::vector<uint8_t> Pattern(int width, int height) {
    // Four bytes for each pixel, row by row. The coordinates wrap at 256, so x = 2999 is stored as
    // 183.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (uint8_t b : {static_cast<uint8_t>(x), static_cast<uint8_t>(y), uint8_t{7}, uint8_t{255}}) rgba.push_back(b);
    return rgba;
}

// Grows both rectangles by the gutter on every side, so two regions count as apart only when at
// least two gutters lie between them.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    int g = AtlasRegion::Gutter;
    return a.x - g < b.x + b.width + g && b.x - g < a.x + a.width + g && a.y - g < b.y + b.height + g &&
           b.y - g < a.y + a.height + g;
}

TEST(TextureAtlas, CopiesThePixelsAndRepeatsTheEdgeInTheGutter) {
    TextureAtlas atlas;
    auto source = Pattern(5, 3);
    auto region = atlas.Pack(5, 3, source.data());
    ASSERT_TRUE(region);
    const Texture2D& page = *region->GetTexture();
    AtlasRect r = region->Rect();
    for (int y = -1; y <= 3; ++y) {
        for (int x = -1; x <= 5; ++x) {
            // Clamping names the nearest source pixel: x = -1 reads column 0 and x = 5 reads
            // column 4, which is what the gutter must repeat.
            int sx = std::clamp(x, 0, 4), sy = std::clamp(y, 0, 2);
            EXPECT_EQ(page.GetPixel(r.x + x, r.y + y), Color::FromBytes(uint8_t(sx), uint8_t(sy), 7, 255)) << x << "," << y;
        }
    }
    // A uv names the same pixel in the page.
    glm::vec2 uv = region->Uv({2.5f, 1.5f});
    // The half in 2.5 and 1.5 aims at the middle of the pixel, so truncating after the scaling
    // lands on pixel (2, 1) despite rounding.
    EXPECT_EQ(page.GetPixel(static_cast<int>(uv.x * page.Width()), static_cast<int>(uv.y * page.Height())),
              Color::FromBytes(2, 1, 7, 255));
}

TEST(TextureAtlas, RegionsNeverOverlapAndFreedSpaceIsReused) {
    TextureAtlas atlas;
    const int sizes[][2] = {{4, 4}, {64, 64}, {192, 128}, {96, 96}, {4, 4}, {300, 20}, {20, 300}, {128, 128}, {1, 1}};
    std::vector<std::shared_ptr<AtlasRegion>> regions;
    for (const auto& s : sizes) {
        auto pixels = Pattern(s[0], s[1]);
        regions.push_back(atlas.Pack(s[0], s[1], pixels.data()));
        ASSERT_TRUE(regions.back());
    }
    EXPECT_EQ(atlas.PageCount(), 1u);
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_FALSE(Overlap(regions[i]->Rect(), regions[j]->Rect())) << i << " and " << j;

    AtlasRect freed = regions[3]->Rect();
    // This was the only pointer to the region, so its space is free again and the next image of
    // the same size must land there.
    regions[3].reset();
    auto pixels = Pattern(96, 96);
    auto again = atlas.Pack(96, 96, pixels.data());
    EXPECT_EQ(again->Rect().x, freed.x);
    EXPECT_EQ(again->Rect().y, freed.y);
}

TEST(TextureAtlas, OpensPagesAsNeeded) {
    TextureAtlas atlas;
    auto big = Pattern(1000, 1000);
    std::vector<std::shared_ptr<AtlasRegion>> regions;
    // Keeping the regions matters: if they were dropped, their space could be reused and one page
    // would do.
    for (int i = 0; i < 5; ++i) regions.push_back(atlas.Pack(1000, 1000, big.data()));
    EXPECT_EQ(atlas.PageCount(), 2u);  // four fit a page
    EXPECT_EQ(regions[0]->GetTexture(), regions[3]->GetTexture());
    EXPECT_NE(regions[0]->GetTexture(), regions[4]->GetTexture());

    auto wide = Pattern(3000, 2);
    auto own = atlas.Pack(3000, 2, wide.data());  // larger than a page: a page of its own
    ASSERT_TRUE(own);
    // An oversized image gets a page just wide enough for itself and a gutter on both sides.
    EXPECT_EQ(own->GetTexture()->Width(), 3000 + 2 * AtlasRegion::Gutter);
    EXPECT_EQ(own->GetTexture()->GetPixel(own->Rect().x + 2999, own->Rect().y + 1), Color::FromBytes(2999 % 256, 1, 7, 255));

    EXPECT_EQ(atlas.Pack(0, 5, big.data()), nullptr);
    EXPECT_EQ(atlas.Pack(5, 5, nullptr), nullptr);
}

// White with alpha = x + y: coverage, as glyphs and tinted shapes are.
std::vector<uint8_t> Coverage(int width, int height) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (uint8_t b : {uint8_t{255}, uint8_t{255}, uint8_t{255}, static_cast<uint8_t>(x + y)}) rgba.push_back(b);
    return rgba;
}

// Every pixel of the region, gutter included, and the uv of its centre match the source.
void ExpectHolds(const AtlasRegion& region, const std::vector<uint8_t>& rgba, int width, int height) {
    const Texture2D& page = *region.GetTexture();
    const AtlasRect r = region.Rect();
    ASSERT_EQ(r.width, width);
    ASSERT_EQ(r.height, height);
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const int sx = std::clamp(x, 0, width - 1), sy = std::clamp(y, 0, height - 1);
            const uint8_t* p = &rgba[static_cast<size_t>(sy * width + sx) * 4];
            ASSERT_EQ(page.GetPixel(r.x + x, r.y + y), Color::FromBytes(p[0], p[1], p[2], p[3])) << x << "," << y;
        }
    const glm::vec2 uv = region.Uv({width - 0.5f, height - 0.5f});
    EXPECT_EQ(static_cast<int>(uv.x * static_cast<float>(page.Width())), r.x + width - 1);
    EXPECT_EQ(static_cast<int>(uv.y * static_cast<float>(page.Height())), r.y + height - 1);
}

TEST(TextureAtlas, CoverageGoesToAlphaPagesAndColourToRgbaPages) {
    TextureAtlas atlas;
    const auto white = Coverage(20, 10), coloured = Pattern(20, 10);
    auto a = atlas.Pack(20, 10, white.data());
    auto b = atlas.Pack(20, 10, coloured.data());
    std::vector<uint8_t> alpha(6 * 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(i * 10);
    auto c = atlas.PackAlpha(6, 4, alpha.data());
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GetTexture()->Format(), TextureFormat::Alpha8);
    EXPECT_EQ(b->GetTexture()->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(a->GetTexture(), c->GetTexture());  // glyphs and shapes share a page
    EXPECT_EQ(a->GetTexture()->Pixels().size(), static_cast<size_t>(TextureAtlas::PageSize) * TextureAtlas::PageSize);
    ExpectHolds(*a, white, 20, 10);
    ExpectHolds(*b, coloured, 20, 10);
    EXPECT_EQ(c->GetTexture()->GetPixel(c->Rect().x + 5, c->Rect().y + 3), Color::FromBytes(255, 255, 255, 230));

    // White with a transparent black pixel is colour: filtering would blend the black in.
    auto edge = Coverage(4, 4);
    edge[0] = edge[1] = edge[2] = edge[3] = 0;
    EXPECT_EQ(atlas.Pack(4, 4, edge.data())->GetTexture()->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(atlas.PackAlpha(0, 4, alpha.data()), nullptr);
}

TEST(TextureAtlas, AColourPageGrowsAndKeepsEveryRegion) {
    TextureAtlas atlas;
    struct Packed {
        std::shared_ptr<AtlasRegion> region;
        std::vector<uint8_t> pixels;
        int width, height;
    };
    std::vector<Packed> packed;
    auto pack = [&](int w, int h) {
        auto pixels = Pattern(w, h);
        packed.push_back({atlas.Pack(w, h, pixels.data()), pixels, w, h});
        ASSERT_TRUE(packed.back().region);
    };
    pack(30, 20);
    const auto& page = packed[0].region->GetTexture();
    EXPECT_EQ(page->Width(), AtlasPage::FirstGrownSide);  // small at first
    EXPECT_EQ(page->Height(), AtlasPage::FirstGrownSide);
    for (int i = 0; i < 8; ++i) pack(300, 200);  // past the first side both ways
    pack(100, 400);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_GT(page->Width(), AtlasPage::FirstGrownSide);
    EXPECT_GT(page->Height(), AtlasPage::FirstGrownSide);
    EXPECT_LE(page->Width(), TextureAtlas::PageSize);
    EXPECT_LE(page->Height(), TextureAtlas::PageSize);
    EXPECT_EQ(page->Pixels().size(), static_cast<size_t>(page->Width()) * static_cast<size_t>(page->Height()) * 4);
    for (const Packed& p : packed) {
        EXPECT_EQ(p.region->GetTexture(), page);
        ExpectHolds(*p.region, p.pixels, p.width, p.height);
    }
}

TEST(Texture2D, Alpha8KeepsCoverageAndGrowKeepsPixelsAtTheTopLeft) {
    Texture2D alpha(3, 2, Color{0.2f, 0.4f, 0.6f, 0.5f}, TextureFormat::Alpha8);
    EXPECT_EQ(alpha.Pixels().size(), 6u);
    EXPECT_EQ(alpha.GetPixel(2, 1), Color::FromBytes(255, 255, 255, ToByte(0.5f)));  // read as white
    alpha.SetPixel(1, 0, Color{0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(alpha.Pixels()[1], 255);
    const uint32_t version = alpha.Version();
    alpha.Grow(5, 4);
    EXPECT_GT(alpha.Version(), version);
    EXPECT_EQ(alpha.Width(), 5);
    EXPECT_EQ(alpha.Height(), 4);
    EXPECT_EQ(alpha.GetPixel(1, 0).a, 1.0f);
    EXPECT_EQ(alpha.GetPixel(2, 1), Color::FromBytes(255, 255, 255, ToByte(0.5f)));
    EXPECT_EQ(alpha.GetPixel(4, 3).a, 0.0f);  // new pixels are transparent
    alpha.Grow(2, 2);                         // never shrinks
    EXPECT_EQ(alpha.Width(), 5);

    Texture2D rgba(2, 2, Color::FromBytes(1, 2, 3, 4));
    rgba.Grow(3, 2);
    EXPECT_EQ(rgba.GetPixel(1, 1), Color::FromBytes(1, 2, 3, 4));
    EXPECT_EQ(rgba.GetPixel(2, 0), Color::Clear());
}

}  // namespace
}  // namespace engine
