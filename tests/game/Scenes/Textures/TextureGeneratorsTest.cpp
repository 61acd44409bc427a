// Every texture generator paints the same pixels for the same seed and size, something else for
// another seed, and a pattern that runs the way the meshes map it. The pixels are the ones the
// scenery has always had: faster painting must not change a single byte (the caches on players'
// disks hold them).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes/Textures/AsphaltTexture.h"
#include "game/Scenes/Textures/CarPaintTexture.h"
#include "game/Scenes/Textures/CorrugatedMetalTexture.h"
#include "game/Scenes/Textures/SceneTextures.h"
#include "game/Scenes/Textures/TextureNoise.h"
#include "game/Scenes/Textures/WoodPlanksTexture.h"

namespace {

std::vector<std::shared_ptr<TextureGenerator>> AllGenerators() {
    std::vector<std::shared_ptr<TextureGenerator>> all;
    for (int s = 0; s < SurfaceTextureCount; ++s) all.push_back(SceneTextures::GeneratorOf(static_cast<SurfaceTexture>(s)));
    return all;
}

// FNV-1a over the bytes: a fingerprint of a whole image.
uint64_t Fingerprint(const engine::Bitmap& image) {
    uint64_t h = 1469598103934665603ULL;
    for (const uint8_t byte : image.rgba) h = (h ^ byte) * 1099511628211ULL;
    return h;
}

float Brightness(const engine::Bitmap& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return (p[0] + p[1] + p[2]) / (3.0f * 255.0f);
}

// Mean absolute step between neighbouring pixels along a row (dx 1) or a column (dy 1).
float Roughness(const engine::Bitmap& image, int dx, int dy) {
    float sum = 0;
    int count = 0;
    for (int y = 0; y + dy < image.height; y += 3)
        for (int x = 0; x + dx < image.width; x += 3, ++count)
            sum += std::abs(Brightness(image, x + dx, y + dy) - Brightness(image, x, y));
    return sum / static_cast<float>(count);
}

float ColumnMean(const engine::Bitmap& image, float u) {
    const int x = static_cast<int>(u * static_cast<float>(image.width));
    float sum = 0;
    for (int y = 0; y < image.height; ++y) sum += Brightness(image, x, y);
    return sum / static_cast<float>(image.height);
}

}  // namespace

TEST(TextureGenerators, SameSeedAndSizeGiveTheSamePixelsAnotherSeedOthers) {
    for (const auto& generator : AllGenerators()) {
        SCOPED_TRACE(generator->Name());
        const engine::Bitmap first = generator->Generate(64, 7);
        ASSERT_TRUE(first.IsValid());
        EXPECT_EQ(first.width, 64);
        EXPECT_FALSE(first.IsSingleColor());
        EXPECT_EQ(generator->Generate(64, 7).rgba, first.rgba);
        EXPECT_NE(generator->Generate(64, 8).rgba, first.rgba);
        EXPECT_EQ(generator->Generate(32, 7).width, 32);
    }
    EXPECT_FALSE(AsphaltTexture().Generate(0, 7).IsValid());  // no size, no image
}

TEST(TextureGenerators, EachGeneratorHasItsOwnNameAndPicture) {
    const auto generators = AllGenerators();
    for (size_t i = 0; i < generators.size(); ++i)
        for (size_t j = i + 1; j < generators.size(); ++j) {
            SCOPED_TRACE(generators[i]->Name() + " and " + generators[j]->Name());
            EXPECT_NE(generators[i]->Name(), generators[j]->Name());  // they key the cache
            EXPECT_NE(generators[i]->Generate(32, 3).rgba, generators[j]->Generate(32, 3).rgba);
        }
}

TEST(TextureGenerators, PatternsRunTheWayTheMeshesMapThem) {
    // Corrugation stands upright (v runs up a wall): it changes across a row, not up a column.
    const engine::Bitmap metal = CorrugatedMetalTexture().Generate(128, 1);
    EXPECT_GT(Roughness(metal, 1, 0), 3 * Roughness(metal, 0, 1));
    // Planks lie along u: the board gaps break up a column far more than a row.
    const engine::Bitmap wood = WoodPlanksTexture().Generate(128, 1);
    EXPECT_GT(Roughness(wood, 0, 1), Roughness(wood, 1, 0));
    // One asphalt repeat spans the road: light lines at the edges and (dashed) in the middle.
    const engine::Bitmap road = AsphaltTexture().Generate(256, 1);
    const float lane = ColumnMean(road, 0.25f);
    EXPECT_GT(ColumnMean(road, 0.045f), lane + 0.4f);
    EXPECT_GT(ColumnMean(road, 0.955f), lane + 0.4f);
    EXPECT_GT(ColumnMean(road, 0.5f), lane + 0.15f);
    // The car paint is near white, so the body keeps the colour the vehicle gives it.
    const engine::Bitmap paint = CarPaintTexture().Generate(64, 1);
    for (int y = 0; y < 64; y += 9)
        for (int x = 0; x < 64; x += 9) EXPECT_GT(Brightness(paint, x, y), 0.85f);
}

TEST(TextureGenerators, PaintTheSamePixelsAsEver) {
    // The scene's size and seeds (101 + the surface), and an odd size with another seed.
    const std::vector<std::vector<uint64_t>> expected = {
        {0x750bfa1397857333ULL, 0xc8c8c4d7e8316614ULL}, {0xe9c22bf816f75a27ULL, 0x1c84c91128d439a3ULL},
        {0x1ef3ab3cc2708d13ULL, 0x954dee6ad9d58b70ULL}, {0x11760b61e0dc9595ULL, 0x8be48d5350ff4a99ULL},
        {0x7e994bab81766205ULL, 0xbda9606943de9850ULL}, {0x56ba2f2249e7ed78ULL, 0x4cedc5f657298008ULL},
        {0x402b8053d9828d7dULL, 0x729e5730f2f181a4ULL}, {0x7fefc58ed4c93314ULL, 0xaa0ec7f4ca5c19e3ULL},
        {0x8500301ec01e2df9ULL, 0xbfe8bac7aa269aa6ULL}, {0xf8ea0a2f68a29a79ULL, 0x9011a0f8eae05881ULL}};
    const auto generators = AllGenerators();
    ASSERT_EQ(generators.size(), expected.size());
    for (size_t i = 0; i < generators.size(); ++i) {
        SCOPED_TRACE(generators[i]->Name());
        const uint32_t sceneSeed = 101U + static_cast<uint32_t>(i);
        EXPECT_EQ(Fingerprint(generators[i]->Generate(256, sceneSeed)), expected[i][0]);
        EXPECT_EQ(Fingerprint(generators[i]->Generate(61, 7)), expected[i][1]);
    }
}

TEST(TextureNoise, ReadsTheLatticeAtItsPointsAndWrapsAtTheTileEdge) {
    const TextureNoise noise(42);
    for (const int cells : {1, 3, 16, 2000}) {  // 2000: finer than the kept lattices, hashed per read
        SCOPED_TRACE(cells);
        const float step = 1.0f / static_cast<float>(cells);
        for (const int x : {0, cells / 3, cells - 1})
            for (const int y : {0, cells / 2, cells - 1})
                EXPECT_NEAR(noise.Value(static_cast<float>(x) * step, static_cast<float>(y) * step, cells), noise.Hash(x, y), 1e-5f);
        for (const float u : {0.1f, 0.73f}) {
            EXPECT_NEAR(noise.Value(u + 1.0f, 0.3f, cells), noise.Value(u, 0.3f, cells), 1e-3f);
            EXPECT_NEAR(noise.Value(u - 1.0f, 0.3f, cells), noise.Value(u, 0.3f, cells), 1e-3f);
            EXPECT_NEAR(noise.Value(0.3f, u + 2.0f, cells), noise.Value(0.3f, u, cells), 1e-3f);
        }
    }
    EXPECT_EQ(noise.Value(0.4f, 0.6f, 0), noise.Value(0.4f, 0.6f, 1));  // no cells reads as one
    EXPECT_NE(TextureNoise(43).Value(0.4f, 0.6f, 8), noise.Value(0.4f, 0.6f, 8));
}
