// The foliage of the checkpoint's terrain: how fast the patch build job places instances, how far
// streaming overruns its frame budget while a camera crosses the whole terrain, and what the
// checkpoint world with its foliage hands the renderer per frame (headless).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/Scene3D/MeshFilter.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "game/Scenes/CheckpointVegetation.h"
#include "game/Scenes/CheckpointWorld.h"
#include "pelmo/BatchUpdateJob.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"
#include "pelmo/PelmoDetailsAutoPainter.h"

namespace {

using Korvane::Pelmo::PatchType;
using Korvane::Pelmo::PelmoBatchedFoliage;

// The checkpoint world on its terrain with a camera and a sun, in a context of its own.
class FoliageWorld {
public:
    FoliageWorld() {
        engine::Log::SetEchoToStderr(false);
        backend.Init();
        backend.RecordFrames(true);  // the frame a window would draw: its draw list included
        engine::SceneObject::Create("Sun").AddComponent<engine::Light>();
        camera = &engine::SceneObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        auto& site = engine::SceneObject::Create("Checkpoint");
        {
            engine::World::BuildScope build;
            ground = &CheckpointTerrain::Build(&site);
            CheckpointWorld::Build(&site);
        }
        foliage = ground->GetComponent<PelmoBatchedFoliage>();
    }
    ~FoliageWorld() {
        engine::Frame::Shutdown();
        backend.Shutdown();
    }
    FoliageWorld(const FoliageWorld&) = delete;
    FoliageWorld& operator=(const FoliageWorld&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    void LookFrom(glm::vec3 eye, glm::vec3 at) {
        camera->transform().SetPosition(eye);
        camera->transform().localRotation = glm::quatLookAt(glm::normalize(at - eye), glm::vec3(0, 1, 0));
    }
    // Instances in the built patches of the types in mask, from the merged meshes.
    long long Instances(int64_t mask, int* drawn = nullptr) const {
        long long count = 0;
        for (int t = 0; t < foliage->TypeCount(); ++t) {
            const auto& type = foliage->Types[static_cast<size_t>(t)];
            if ((mask >> t & 1) == 0 || !type.PatchesHolder || !type.Mesh()) continue;
            for (const auto& patch : type.PatchesHolder->PatchObjects) {
                if (!patch) continue;
                const auto* filter = patch->GetComponent<engine::MeshFilter>();
                const auto* renderer = patch->GetComponent<engine::MeshRenderer>();
                if (!filter || !filter->mesh || filter->mesh->VertexCount() == 0 || !renderer || !renderer->enabled()) continue;
                count += static_cast<long long>(filter->mesh->VertexCount() / type.Mesh()->VertexCount());
                if (drawn) ++*drawn;
            }
        }
        return count;
    }

    engine::Context context;
    engine::HeadlessBackend backend;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* ground = nullptr;
    PelmoBatchedFoliage* foliage = nullptr;
};

constexpr int64_t GrassTypes = 0b00111;
constexpr int64_t TreeTypes = 0b11000;

// Builds every patch of the grid for one kind of type, one unlimited job run per patch.
void PlaceAll(benchmark::State& state, int64_t mask) {
    FoliageWorld world;
    world.Frames(1);  // wakes the component
    const int patches = world.foliage->PatchesResolution * world.foliage->PatchesResolution;
    long long placed = 0;
    for (auto _ : state) {
        for (int p = 0; p < patches; ++p) {
            world.foliage->Job().Start(p, mask, PatchType::All);
            world.foliage->Job().Update(std::numeric_limits<float>::infinity());
        }
        state.PauseTiming();
        placed += world.Instances(mask);
        state.ResumeTiming();
    }
    // A rate of instances / 1000 per second is instances per millisecond.
    state.counters["instances/ms"] = benchmark::Counter(static_cast<double>(placed) / 1000.0, benchmark::Counter::kIsRate);
    state.counters["instances/build"] = static_cast<double>(placed) / static_cast<double>(state.iterations());
}

void BM_PatchBuildGrass(benchmark::State& state) { PlaceAll(state, GrassTypes); }
BENCHMARK(BM_PatchBuildGrass)->Unit(benchmark::kMillisecond);

void BM_PatchBuildTrees(benchmark::State& state) { PlaceAll(state, TreeTypes); }
BENCHMARK(BM_PatchBuildTrees)->Unit(benchmark::kMillisecond);

// A camera drives a serpentine over the whole terrain at 20 m/s, rows 60 m apart; every frame's building time is
// compared with the budget.
void BM_StreamingWholeTerrainWorstOverrun(benchmark::State& state) {
    for (auto _ : state) {
        FoliageWorld world;
        const float budget = world.foliage->RuntimeFrameBudget;
        const float half = CheckpointTerrain::Size * 0.5f - 10;
        const float step = 20.0f / 60.0f;
        float worst = 0, total = 0;
        int frames = 0;
        for (float z = -half; z <= half; z += 60) {
            for (float t = -half; t <= half; t += step) {
                const float x = (static_cast<int>((z + half) / 60) % 2 == 0) ? t : -t;
                world.LookFrom({x, 3, z}, {x + 10, 1, z + 10});
                world.Frames(1);
                worst = std::max(worst, world.foliage->LastFrameBuildMs() - budget);
                total += world.foliage->LastFrameBuildMs();
                ++frames;
            }
        }
        state.counters["budgetMs"] = budget;
        state.counters["worstOverrunMs"] = std::max(0.0f, worst);
        state.counters["meanBuildMs"] = total / static_cast<float>(std::max(1, frames));
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_StreamingWholeTerrainWorstOverrun)->Unit(benchmark::kMillisecond)->Iterations(1);

// The overview of the checkpoint once the foliage around it has streamed in.
// The load-time bake: the vegetation rules painted over the whole ground in one call (the
// painter's block cache, the exclusion bytes and the masks included).
void BM_CheckpointVegetationBake(benchmark::State& state) {
    engine::Context context;
    engine::Log::SetEchoToStderr(false);
    engine::SceneObject* ground = nullptr;
    {
        engine::World::BuildScope build;
        ground = &CheckpointTerrain::Build(nullptr);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckpointVegetation::Paint(*ground));
        state.PauseTiming();
        engine::World::DestroyImmediate(ground->GetComponents<Korvane::Pelmo::PelmoDetailsAutoPainter>().back());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckpointVegetationBake)->Unit(benchmark::kMillisecond);

void BM_CheckpointWorldWithFoliageFrame(benchmark::State& state) {
    FoliageWorld world;
    world.LookFrom({-17, 9, 6}, {0, 0, -7});
    world.Frames(600);
    for (auto _ : state) world.Frames(1);
    const engine::RenderStats& stats = world.backend.Recorder().LastStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshDraws"] = stats.meshDraws;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    int grassDraws = 0, treeDraws = 0;
    state.counters["grassInstances"] = static_cast<double>(world.Instances(GrassTypes, &grassDraws));
    state.counters["treeInstances"] = static_cast<double>(world.Instances(TreeTypes, &treeDraws));
    state.counters["grassDraws"] = grassDraws;
    state.counters["treeDraws"] = treeDraws;
}
BENCHMARK(BM_CheckpointWorldWithFoliageFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
