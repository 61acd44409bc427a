// UI batches and draw calls of the main scene with a full queue and the inspection screen open,
// counted from the draw list the frame builds, headless: the figures the window back end draws.
#include <benchmark/benchmark.h>

#include <filesystem>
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
#include "engine/Render/RecordingRenderer.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;

bool RunFrames(engine::Backend& backend, int frames) {
    for (int i = 0; i < frames; ++i)
        if (!engine::Frame::Run(backend)) return false;
    return true;
}

bool Click(const char* name) {
    engine::SceneObject* target = engine::World::FindObject(name);
    auto* pressable = target ? target->GetComponent<engine::Pressable>() : nullptr;
    if (!pressable || !pressable->CanPress()) return false;
    pressable->Press();
    return true;
}

// The same steps as the whole-inspection run: the queue fills, the gate opens, the inspection starts.
std::string OpenInspection(engine::Backend& backend) {
    // Measured as a game after the tutorial.
    engine::Application::SetDevelopmentBuild(true);
    TutorialManager::SkipRequested() = true;
    if (!InitGame()) return "the game content does not load";
    InitDeveloperTools(engine::Application::contentPath());
    RegisterGameScenes(AddDeveloperTools);
    engine::SceneManager::LoadScene("Main");
    if (!RunFrames(backend, 2400)) return "the program quit while the queue filled";
    if (!Click("OpenGateButton")) return "no OpenGateButton to click";
    if (!RunFrames(backend, 600)) return "the program quit at the gate";
    if (!Click("StartInspectionButton")) return "no StartInspectionButton to click";
    if (!RunFrames(backend, 30)) return "the program quit opening the inspection";
    return "";
}

void BM_InspectionScreenUiBatches(benchmark::State& state) {
    engine::Context context;
    engine::Log::SetEchoToStderr(false);
    fs::path data = fs::temp_directory_path() / ("bench-ui-batches-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    engine::Application::SetContentPath(CHECKPOINT_CONTENT_DIR);
    engine::Random::InitState(5);
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
    engine::HeadlessBackend backend;
    backend.Init();
    std::string error = OpenInspection(backend);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
    } else {
        engine::DrawList frame;
        engine::RecordingRenderer recorder;
        recorder.Init();
        for (auto _ : state) {
            engine::SceneRenderer::Build(frame);
            recorder.Render(frame);
        }
        const engine::RenderStats& stats = recorder.LastStats();
        state.counters["ui_batches"] = stats.uiBatches;
        state.counters["ui_quads"] = stats.uiQuads;
        state.counters["text_quads"] = stats.textQuads;
        state.counters["mesh_draws"] = stats.meshDraws;
        state.counters["draw_calls"] = stats.drawCalls;
    }
    engine::Frame::Shutdown();
    ShutdownGame();
    backend.Shutdown();
    fs::remove_all(data);
}
// The scene takes seconds to reach; one run of a few frame builds is enough for the counts.
BENCHMARK(BM_InspectionScreenUiBatches)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
