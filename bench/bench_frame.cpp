// Frame and start-up cost of the real game, headless: the main scene with a full queue and the
// inspection screen open, and the way from program start to the first main-scene frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "game/Cheats/DeveloperTools.h"
#include "game/Game.h"
#include "game/Scenes/GameScenes.h"
#include "game/Tutorial/TutorialManager.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Input/Pressable.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "HeapCounter.h"


namespace {

// The program's start-up in one process: a fresh context, data folder and game, with the boot
// scene loading the main scene. Shuts the game down again when it goes.
class GameRun {
public:
    GameRun() : dataDir(std::filesystem::temp_directory_path() / ("checkpoint-bench-" + std::to_string(::getpid()))) {
        engine::Log::SetEchoToStderr(false);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath(CHECKPOINT_CONTENT_DIR);
        engine::Random::InitState(5);
        engine::Clock::SetFixed(*engine::Clock::ParseIso8601("2026-12-26T10:00:00Z"));
        backend.Init();
        // Measured as a game after the tutorial.
        engine::Application::SetDevelopmentBuild(true);
        TutorialManager::SkipRequested() = true;
        ok = InitGame();
        InitDeveloperTools(engine::Application::contentPath());
        RegisterGameScenes(AddDeveloperTools);
        engine::SceneManager::LoadScene(FirstSceneName());
    }
    ~GameRun() {
        engine::Frame::Shutdown();
        ShutdownGame();
        backend.Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Ok() const { return ok; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Frame::Run(backend);
    }
    // Runs frames until the main scene has drawn its first one; false when it never comes.
    bool RunToMainScene(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            bool wasMain = engine::SceneManager::activeSceneName() == "Main";
            engine::Frame::Run(backend);
            if (wasMain) return true;
        }
        return false;
    }
    bool Click(const std::string& name) {
        engine::SceneObject* target = engine::World::FindObject(name);
        auto* pressable = target ? target->GetComponent<engine::Pressable>() : nullptr;
        if (!pressable || !pressable->CanPress()) return false;
        pressable->Press();
        return true;
    }
    engine::HeadlessBackend& Backend() { return backend; }

private:
    engine::Context context;
    std::filesystem::path dataDir;
    engine::HeadlessBackend backend;
    bool ok = false;
};

// Runs of UI quads with one texture and clip: what a batching renderer would draw in one call.
int UiBatches(const engine::DrawList& frame) {
    int batches = 0;
    const engine::UiQuad* previous = nullptr;
    for (const auto& quad : frame.ui) {
        bool same = previous && previous->texture == quad.texture && previous->clipped == quad.clipped &&
                    (!quad.clipped || (previous->clip.x == quad.clip.x && previous->clip.y == quad.clip.y &&
                                       previous->clip.width == quad.clip.width &&
                                       previous->clip.height == quad.clip.height));
        if (!same) ++batches;
        previous = &quad;
    }
    return batches;
}

// The queue fills while the gate waits (as the whole-inspection run does), then the first
// vehicle drives in and its inspection screen opens.
void BM_MainSceneFrameWithInspectionOpen(benchmark::State& state) {
    GameRun run;
    if (!run.Ok() || !run.RunToMainScene()) {
        state.SkipWithError("the main scene never came up");
        return;
    }
    run.Frames(2400);
    if (!run.Click("OpenGateButton")) {
        state.SkipWithError("no gate button");
        return;
    }
    run.Frames(600);
    if (!run.Click("StartInspectionButton")) {
        state.SkipWithError("no start-inspection button");
        return;
    }
    run.Frames(60);
    if (!engine::World::FindObject("InspectionView(Clone)")) {
        state.SkipWithError("the inspection screen did not open");
        return;
    }

    long long before = HeapCounter::allocations.load();
    for (auto _ : state) run.Frames(1);
    long long made = HeapCounter::allocations.load() - before;

    // A headless frame builds no draw list: the render counters read 0 here.
    const engine::RenderStats& stats = run.Backend().Recorder().LastStats();
    int batches = UiBatches(run.Backend().Recorder().LastFrame());
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    int objects = 0;
    engine::World::ForEachObject(true, [&](engine::SceneObject&) { ++objects; });
    state.counters["objects"] = objects;
    state.counters["uiQuads"] = stats.uiQuads;
    state.counters["uiBatches"] = batches;
    state.counters["meshDraws"] = stats.meshDraws;
    state.counters["drawCalls"] = stats.meshDraws + batches;
}
// A fixed count, so the long warm-up runs once.
BENCHMARK(BM_MainSceneFrameWithInspectionOpen)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_StartUpToFirstMainSceneFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto run = std::make_unique<GameRun>();
        if (!run->Ok() || !run->RunToMainScene()) {
            state.SkipWithError("the main scene never came up");
            return;
        }
        state.PauseTiming();  // shutting down is not part of start-up
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstMainSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
