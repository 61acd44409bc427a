// Every texture generator paints the same pixels for the same seed and size, something else for
// another seed, and a pattern that runs the way the meshes map it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes/Textures/AsphaltTexture.h"
#include "game/Scenes/Textures/CarPaintTexture.h"
#include "game/Scenes/Textures/ConcreteTexture.h"
#include "game/Scenes/Textures/CorrugatedMetalTexture.h"
#include "game/Scenes/Textures/DirtTexture.h"
#include "game/Scenes/Textures/GlassTexture.h"
#include "game/Scenes/Textures/GrassTexture.h"
#include "game/Scenes/Textures/RockTexture.h"
#include "game/Scenes/Textures/StripesTexture.h"
#include "game/Scenes/Textures/WoodPlanksTexture.h"

namespace {

std::vector<std::shared_ptr<TextureGenerator>> AllGenerators() {
    return {std::make_shared<AsphaltTexture>(),   std::make_shared<GrassTexture>(),
            std::make_shared<ConcreteTexture>(),  std::make_shared<CorrugatedMetalTexture>(),
            std::make_shared<WoodPlanksTexture>(), std::make_shared<CarPaintTexture>(),
            std::make_shared<GlassTexture>(),     std::make_shared<StripesTexture>(),
            std::make_shared<DirtTexture>(),      std::make_shared<RockTexture>()};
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
