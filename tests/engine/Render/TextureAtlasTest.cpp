/*
 * Packs generated pixel patterns into a TextureAtlas and reads them back from the page textures.
 * Pack returns a shared region that knows its page, its rectangle and its uv mapping, and the
 * region's lifetime holds the space: dropping the last pointer gives it back. The tests therefore
 * keep their regions in a vector for as long as the space must stay taken. They also cover images
 * that need a further page and input that cannot be packed.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
