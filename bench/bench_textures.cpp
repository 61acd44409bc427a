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
#include "game/Scenes/Textures/GrassTexture.h"
#include "game/Scenes/Textures/SceneTextures.h"
#include "game/Scenes/Textures/TextureCache.h"

namespace {

void BM_PaintTexture(benchmark::State& state) {
    const auto generator = SceneTextures::GeneratorOf(static_cast<SurfaceTexture>(state.range(0)));
    state.SetLabel(generator->Name());
    for (auto _ : state) benchmark::DoNotOptimize(generator->Generate(SceneTextures::Size, 101).rgba.data());
}
BENCHMARK(BM_PaintTexture)->DenseRange(0, SurfaceTextureCount - 1)->Unit(benchmark::kMillisecond);

void BM_PaintEveryTexture(benchmark::State& state) {
    std::vector<std::unique_ptr<TextureGenerator>> generators;
    for (int s = 0; s < SurfaceTextureCount; ++s) generators.push_back(SceneTextures::GeneratorOf(static_cast<SurfaceTexture>(s)));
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
