// The generated surface textures: how long painting each costs at the scene's size (a first
// start paints those the first frame shows), and how long reading one back from the cache costs
// (every later start).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "game/Scenes/Textures/AsphaltTexture.h"
#include "game/Scenes/Textures/CarPaintTexture.h"
#include "game/Scenes/Textures/ConcreteTexture.h"
#include "game/Scenes/Textures/CorrugatedMetalTexture.h"
#include "game/Scenes/Textures/DirtTexture.h"
#include "game/Scenes/Textures/GlassTexture.h"
#include "game/Scenes/Textures/GrassTexture.h"
#include "game/Scenes/Textures/RockTexture.h"
#include "game/Scenes/Textures/SceneTextures.h"
#include "game/Scenes/Textures/StripesTexture.h"
#include "game/Scenes/Textures/TextureCache.h"
#include "game/Scenes/Textures/WoodPlanksTexture.h"

namespace {

std::vector<std::shared_ptr<TextureGenerator>> AllGenerators() {
    return {std::make_shared<AsphaltTexture>(),   std::make_shared<GrassTexture>(),
            std::make_shared<ConcreteTexture>(),  std::make_shared<CorrugatedMetalTexture>(),
            std::make_shared<WoodPlanksTexture>(), std::make_shared<CarPaintTexture>(),
            std::make_shared<GlassTexture>(),     std::make_shared<StripesTexture>(),
            std::make_shared<DirtTexture>(),      std::make_shared<RockTexture>()};
}

void BM_PaintTexture(benchmark::State& state) {
    const auto generator = AllGenerators()[static_cast<size_t>(state.range(0))];
    state.SetLabel(generator->Name());
    for (auto _ : state) benchmark::DoNotOptimize(generator->Generate(SceneTextures::Size, 101).rgba.data());
}
BENCHMARK(BM_PaintTexture)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_PaintEveryTexture(benchmark::State& state) {
    const auto generators = AllGenerators();
    for (auto _ : state)
        for (const auto& generator : generators) benchmark::DoNotOptimize(generator->Generate(SceneTextures::Size, 101).rgba.data());
}
BENCHMARK(BM_PaintEveryTexture)->Unit(benchmark::kMillisecond);

void BM_ReadCachedTexture(benchmark::State& state) {
    const engine::Context context;  // the cache logs what it paints
    engine::Log::SetEchoToStderr(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_textures_" + std::to_string(::getpid()));
    const TextureCache cache(folder.string());
    const GrassTexture grass;
    cache.Get(grass, SceneTextures::Size, 102);  // painted and written once
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get(grass, SceneTextures::Size, 102).rgba.data());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadCachedTexture)->Unit(benchmark::kMicrosecond);

}  // namespace
