#include "game/Scenes/Textures/SceneTextures.h"

#include <filesystem>
#include <map>

#include "engine/Core/Context.h"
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

namespace {

struct LoadedTextures {
    std::map<SurfaceTexture, std::shared_ptr<const engine::Texture2D>> textures;
};

// The texture is made now and painted (or read from the cache) when first drawn: headless
// nothing is, and in a window only what the view shows.
std::shared_ptr<const engine::Texture2D> Paint(SurfaceTexture surface) {
    const uint32_t seed = 101U + static_cast<uint32_t>(surface);  // fixed: the scenery looks the same every run
    auto texture = std::make_shared<engine::Texture2D>(
        SceneTextures::Size, SceneTextures::Size, [surface, seed, folder = SceneTextures::CacheFolder()] {
            return TextureCache(folder).Get(*SceneTextures::GeneratorOf(surface), SceneTextures::Size, seed).rgba;
        });
    texture->wrapMode = engine::WrapMode::Repeat;
    return texture;
}

}  // namespace

std::unique_ptr<TextureGenerator> SceneTextures::GeneratorOf(SurfaceTexture surface) {
    switch (surface) {
        case SurfaceTexture::Asphalt: return std::make_unique<AsphaltTexture>();
        case SurfaceTexture::Grass: return std::make_unique<GrassTexture>();
        case SurfaceTexture::Concrete: return std::make_unique<ConcreteTexture>();
        case SurfaceTexture::CorrugatedMetal: return std::make_unique<CorrugatedMetalTexture>();
        case SurfaceTexture::WoodPlanks: return std::make_unique<WoodPlanksTexture>();
        case SurfaceTexture::CarPaint: return std::make_unique<CarPaintTexture>();
        case SurfaceTexture::Glass: return std::make_unique<GlassTexture>();
        case SurfaceTexture::Dirt: return std::make_unique<DirtTexture>();
        case SurfaceTexture::Rock: return std::make_unique<RockTexture>();
        case SurfaceTexture::Stripes: default: return std::make_unique<StripesTexture>();
    }
}

std::shared_ptr<const engine::Texture2D> SceneTextures::Get(SurfaceTexture surface) {
    // The lookup inserts an empty pointer on first use, and the reference lets the next line fill
    // that entry in place.
    auto& loaded = engine::Context::Current().Get<LoadedTextures>().textures[surface];
    if (!loaded) loaded = Paint(surface);
    return loaded;
}

std::string SceneTextures::CacheFolder() {
    const std::string& data = engine::Application::persistentDataPath();
    // The empty string must be kept as it is, because TextureCache takes it as the sign to skip
    // the disk; appending to an empty path would give a folder relative to the working directory.
    return data.empty() ? std::string() : (std::filesystem::path(data) / "textures").string();
}
