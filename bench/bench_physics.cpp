// Physics queries against a vehicle-sized scene: a few hundred boxes and spheres on mixed layers.
#include <benchmark/benchmark.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Core/Context.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/SceneObject.h"

namespace {

// Setup: a grid of rotated boxes and spheres; every fourth on the searched layer.
void BuildScene(int count) {
    // Colliders fill slabs of 20 by 5, with slabs 3 apart in z. For i = 137, x is 17 - 10 = 7, y
    // is 6 % 5 = 1 and z is 1 * 3 = 3.
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("collider " + std::to_string(i));
        o.transform().localPosition = {static_cast<float>(i % 20) - 10.0f, static_cast<float>((i / 20) % 5),
                                       static_cast<float>(i / 100) * 3.0f};
        o.transform().localRotation = glm::quat(glm::vec3(0.0f, 0.1f * static_cast<float>(i), 0.0f));
        // Multiples of 4 are even, so layer 8 holds only boxes; the spheres and the other boxes
        // are on layer 0.
        o.SetLayer(i % 4 == 0 ? 8 : 0);
        if (i % 2 == 0)
            o.AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        else
            o.AddComponent<engine::SphereCollider>().radius = 0.2f;
    }
}

void BM_Raycast(benchmark::State& state) {
    engine::Context context;
    BuildScene(static_cast<int>(state.range(0)));
    // The ray rises in x and z together at height 2. With 100 colliders it meets nothing on layer
    // 8; with 400 it reaches box 352 at (2, 2, 9).
    engine::Ray ray{{-12.0f, 2.0f, -5.0f}, glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f))};
    engine::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(ray, engine::Physics::Infinity, {1u << 8}, hit));
}

void BM_SphereCast(benchmark::State& state) {
    engine::Context context;
    BuildScene(static_cast<int>(state.range(0)));
    engine::RaycastHit hit;
    // The scene is built before this loop, so its cost stays out of the timing.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Physics::SphereCast({-12.0f, 2.0f, -5.0f}, 0.1f, {1.0f, 0.0f, 1.0f},
                                                             engine::Physics::Infinity, {1u << 8}, hit));
}

void BM_RaycastAll(benchmark::State& state) {
    engine::Context context;
    BuildScene(static_cast<int>(state.range(0)));
    engine::Ray ray{{-12.0f, 2.0f, 1.0f}, {1.0f, 0.0f, 0.0f}};
    // Everything takes in both layers, so boxes and spheres are all candidates.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Physics::RaycastAll(ray, engine::Physics::Infinity, {engine::LayerMask::Everything}));
}

}  // namespace

// Arg becomes state.range(0), the collider count: 100 makes one slab, 400 makes four.
BENCHMARK(BM_Raycast)->Arg(100)->Arg(400);
BENCHMARK(BM_SphereCast)->Arg(100)->Arg(400);
BENCHMARK(BM_RaycastAll)->Arg(400);
