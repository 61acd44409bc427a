// The scene's textures are made at once and painted when first drawn: the pixels painted on
// demand are the generators' own, cached once; a headless main scene, which draws nothing,
// paints none of them.
#include "game/Scenes/Textures/SceneTextures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform/Application.h"
#include "game/Scenes/Textures/AsphaltTexture.h"
#include "game/Scenes/Textures/CarPaintTexture.h"
#include "game/Scenes/Textures/ConcreteTexture.h"
#include "game/Scenes/Textures/CorrugatedMetalTexture.h"
#include "game/Scenes/Textures/DirtTexture.h"
#include "game/Scenes/Textures/GlassTexture.h"
#include "game/Scenes/Textures/GrassTexture.h"
#include "game/Scenes/Textures/RockTexture.h"
#include "game/Scenes/Textures/StripesTexture.h"
#include "game/Scenes/Textures/TextureCache.h"
#include "game/Scenes/Textures/WoodPlanksTexture.h"
#include "support/HeadlessMainScene.h"

namespace fs = std::filesystem;

namespace {

struct Surface {
    SurfaceTexture surface;
    std::shared_ptr<TextureGenerator> generator;
};

std::vector<Surface> AllSurfaces() {
    return {{SurfaceTexture::Asphalt, std::make_shared<AsphaltTexture>()},
            {SurfaceTexture::Grass, std::make_shared<GrassTexture>()},
            {SurfaceTexture::Concrete, std::make_shared<ConcreteTexture>()},
            {SurfaceTexture::CorrugatedMetal, std::make_shared<CorrugatedMetalTexture>()},
            {SurfaceTexture::WoodPlanks, std::make_shared<WoodPlanksTexture>()},
            {SurfaceTexture::CarPaint, std::make_shared<CarPaintTexture>()},
            {SurfaceTexture::Glass, std::make_shared<GlassTexture>()},
            {SurfaceTexture::Stripes, std::make_shared<StripesTexture>()},
            {SurfaceTexture::Dirt, std::make_shared<DirtTexture>()},
            {SurfaceTexture::Rock, std::make_shared<RockTexture>()}};
}

class SceneTexturesFolder : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("scene_textures_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    fs::path folder;
};

}  // namespace

TEST_F(SceneTexturesFolder, PaintedOnDemandAsTheGeneratorPaintsAndCachedThen) {
    const TextureCache cache(SceneTextures::CacheFolder());
    for (const Surface& s : AllSurfaces()) {
        SCOPED_TRACE(s.generator->Name());
        const uint32_t seed = 101U + static_cast<uint32_t>(s.surface);
        const auto texture = SceneTextures::Get(s.surface);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), SceneTextures::Size);
        EXPECT_EQ(texture->wrapMode, engine::WrapMode::Repeat);
        EXPECT_FALSE(texture->IsPainted());
        const std::string path = cache.PathOf(*s.generator, SceneTextures::Size, seed);
        EXPECT_FALSE(fs::exists(path));  // nothing painted, nothing written

        const engine::Bitmap painted = s.generator->Generate(SceneTextures::Size, seed);
        EXPECT_EQ(texture->Pixels(), painted.rgba);
        engine::Bitmap onDisk;
        ASSERT_TRUE(TextureCache::ReadFile(path, onDisk));
        EXPECT_EQ(onDisk.rgba, painted.rgba);
        EXPECT_EQ(SceneTextures::Get(s.surface), texture);  // one texture per surface
    }
}

TEST(SceneTextures, AHeadlessMainScenePaintsNoneOfThem) {
    testsupport::HeadlessMainScene scene;
    scene.Start("scene_textures_headless");
    for (const Surface& s : AllSurfaces()) EXPECT_FALSE(SceneTextures::Get(s.surface)->IsPainted()) << s.generator->Name();
    EXPECT_FALSE(fs::exists(scene.folder / "textures"));
    scene.Stop();
}
