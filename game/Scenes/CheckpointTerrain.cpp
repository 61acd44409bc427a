#include "game/Scenes/CheckpointTerrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>

#include "game/Scenes/BaseBuildings.h"
#include "game/Scenes/CheckpointGrass.h"
#include "game/Scenes/CheckpointGroundLayers.h"
#include "game/Scenes/CheckpointVegetation.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/LatticeNoise.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoFoliageDefinition.h"

using engine::Color;
using Korvane::Pelmo::LatticeNoise;
using Korvane::Pelmo::PatchType;
using Korvane::Pelmo::PelmoFoliageDefinition;

namespace {

// 129 samples bound 128 cells of 1.875 m, so the last sample lands exactly on the far edge.
constexpr int HeightSamples = 129;
constexpr int SplatResolution = 128;
constexpr int DetailResolution = 256;
// Shared by the hills and the foliage component; the vegetation rules carry a seed of their own.
constexpr int Seed = 4711;


// A capsule on the ground: everything within halfWidth of the line from a to b, so the ends are
// round and joined segments leave no gap at a bend. In a and b, x is world x and y is world z.
struct Segment {
    glm::vec2 a, b;
    float halfWidth;
};

// The roads of CheckpointWorld, widened by a verge.
constexpr std::array<Segment, 6> Roads{{
    {{0, -120}, {0, 120}, 5.0f},
    {{0, 0}, {0, 8}, 5.0f},
    {{0, 8}, {-6, 12}, 5.0f},
    {{-6, 12}, {-8, 4}, 5.0f},
    {{-8, 4}, {-8, -120}, 5.0f},
    {{-8, 4}, {0, 0}, 3.0f},
}};
constexpr glm::vec2 YardMin{3, -6};  // booth and cargo place
constexpr glm::vec2 YardMax{21, 6};

// Signed distance to the capsule's edge, negative inside. The point is projected on the line and t
// clamped to the ends; the 1e-6 keeps a zero-length segment from dividing by zero. For p = (7, 0)
// and the first road, t = 28800 / 57600 = 0.5, the nearest point is (0, 0) and the result is 7 - 5
// = 2.
float DistanceToSegment(glm::vec2 p, const Segment& s) {
    const glm::vec2 ab = s.b - s.a;
    const float t = std::clamp(glm::dot(p - s.a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::distance(p, s.a + ab * t) - s.halfWidth;
}

// Goes from 0 at edge0 to 1 at edge1 with no slope at either end. The edges must differ, or the
// division fails.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Smooth value noise in [0, 1]: lattice values blended by a smooth step.
float ValueNoise(const LatticeNoise& noise, glm::vec2 p) {
    // Floor, not a plain cast, because world coordinates go negative: -0.5 must give cell -1 and
    // fraction 0.5, while a cast would give cell 0 and a negative fraction.
    const glm::vec2 cell = glm::floor(p);
    const glm::vec2 f = p - cell;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    // The eased weights have zero slope at the lattice points, so neighbouring cells meet without
    // a crease.
    const float sx = f.x * f.x * (3 - 2 * f.x), sy = f.y * f.y * (3 - 2 * f.y);
    const float bottom = noise.GetValue01(x, y) * (1 - sx) + noise.GetValue01(x + 1, y) * sx;
    const float top = noise.GetValue01(x, y + 1) * (1 - sx) + noise.GetValue01(x + 1, y + 1) * sx;
    return bottom * (1 - sy) + top * sy;
}

// Maps 0..1 across the terrain to world x and z, -120 to 120. It agrees with the half-size offset
// Build gives the object, so both must change together.
glm::vec2 WorldOf(float u, float v) { return {(u - 0.5f) * CheckpointTerrain::Size, (v - 0.5f) * CheckpointTerrain::Size}; }

// --- Meshes of the foliage ------------------------------------------------------------------

struct MeshData {
    std::vector<glm::vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;  // v: 0 at the root, 1 at the tip; u: the tip's height, for the grass wind
    std::vector<uint32_t> indices;

    // Takes the two root corners first and the tip last: colours and uvs are assigned by that
    // position. Vertices are not shared between triangles, so each face keeps its own flat normal.
    // The three points must not lie on one line, or the normal cannot be normalized.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color base, Color tip) {
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // Read before the insertions below, while the size still equals the index of the first new
        // vertex.
        const uint32_t first = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), {a, b, c});
        normals.insert(normals.end(), {n, n, n});
        uvs.insert(uvs.end(), {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(c.y - a.y, 1.0f)});
        colors.insert(colors.end(), {base, base, tip});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    std::shared_ptr<engine::Mesh> Mesh(const std::string& name) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = name;
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetColors(colors);
        mesh->SetUVs(0, uvs);
        mesh->SetTriangles(indices);
        mesh->RecalculateBounds();
        return mesh;
    }
};

// A tuft: blades leaning out around the centre, dark at the root and light at the tip.
std::shared_ptr<engine::Mesh> Tuft(const std::string& name, int blades, float height, float width, Color base, Color tip) {
    MeshData m;
    for (int i = 0; i < blades; ++i) {
        // Blades are spread evenly round the circle, and odd ones turn a further 0.4 radians so
        // the tuft looks less regular.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(blades) + 0.4f * static_cast<float>(i % 2);
        const glm::vec2 dir(std::cos(a), std::sin(a));
        const glm::vec2 side(-dir.y, dir.x);
        const glm::vec3 root(dir.x * 0.05f, 0, dir.y * 0.05f);
        // The factor cycles through 0.75, 0.875 and 1 as i grows, so height is the tallest
        // blade's: 0.45 gives about 0.34, 0.39 and 0.45.
        const float h = height * (0.75f + 0.25f * static_cast<float>((i * 7) % 3) / 2.0f);
        // The root reaches width to both sides, so a blade is twice width across: 0.06 makes 12
        // cm. The tip leans outward by 35% of the blade's height.
        m.Triangle(root - glm::vec3(side.x, 0, side.y) * width, root + glm::vec3(side.x, 0, side.y) * width,
                   root + glm::vec3(dir.x, 0, dir.y) * (h * 0.35f) + glm::vec3(0, h, 0), base, tip);
    }
    return m.Mesh(name);
}

// A tree: a six-sided trunk and a crown of stacked cones (pine) or one double cone (birch).
std::shared_ptr<engine::Mesh> Tree(const std::string& name, bool pine) {
    MeshData m;
    const Color bark = pine ? Color{0.35f, 0.24f, 0.15f, 1} : Color{0.86f, 0.85f, 0.8f, 1};
    const Color leaf = pine ? Color{0.12f, 0.32f, 0.16f, 1} : Color{0.38f, 0.58f, 0.22f, 1};
    const Color light = pine ? Color{0.2f, 0.45f, 0.22f, 1} : Color{0.55f, 0.72f, 0.3f, 1};
    constexpr int Sides = 6;
    // Point i on a circle round the trunk's axis; i = Sides comes back to the start, which closes
    // the last face.
    auto ring = [](int i, float r, float y) {
        const float a = 6.2831853f * static_cast<float>(i) / Sides;
        return glm::vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    // The trunk has no cap, so its top must end inside the crown: at 2.5 within the pine's lowest
    // cone (1.5 to 5), at 3.5 within the birch's crown (2 to 7).
    const float trunk = pine ? 2.5f : 3.5f;
    for (int i = 0; i < Sides; ++i) {
        m.Triangle(ring(i, 0.22f, 0), ring(i + 1, 0.22f, 0), ring(i, 0.16f, trunk), bark, bark);
        m.Triangle(ring(i + 1, 0.22f, 0), ring(i + 1, 0.16f, trunk), ring(i, 0.16f, trunk), bark, bark);
    }
    auto cone = [&](float bottom, float top, float radius, Color base, Color tip) {
        for (int i = 0; i < Sides; ++i) m.Triangle(ring(i, radius, bottom), ring(i + 1, radius, bottom), {0, top, 0}, base, tip);
    };
    if (pine) {
        // Each cone starts below the tip of the one before (3.2 under 5, 4.8 under 6.5), so no
        // bare gap shows between the tiers.
        cone(1.5f, 5.0f, 1.8f, leaf, light);
        cone(3.2f, 6.5f, 1.4f, leaf, light);
        cone(4.8f, 8.0f, 1.0f, leaf, light);
    } else {
        cone(3.6f, 2.0f, 1.7f, leaf, leaf);  // the crown's underside
        cone(3.6f, 7.0f, 1.7f, leaf, light);
    }
    return m.Mesh(name);
}

std::shared_ptr<PelmoFoliageDefinition> Foliage(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                                std::shared_ptr<engine::Material> material, bool castShadows, int layer = 0) {
    auto definition = std::make_shared<PelmoFoliageDefinition>();
    definition->name = name;
    definition->PatchType = PatchType::DynamicPatch;  // one merged mesh per patch and type
    definition->MergeGeometry = true;
    definition->RandomRotation = true;
    // The template holds the mesh and material by shared pointer, so they live as long as it does,
    // and its patch objects use the same ones.
    definition->PatchPrefab = engine::Template(name, [mesh, material, castShadows, layer](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& object = engine::SceneObject::Create("Patch", parent);
        object.SetLayer(layer);
        object.AddComponent<engine::MeshFilter>().mesh = mesh;
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetMaterial(material);
        renderer.shadowCastingMode = castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
        return object;
    });
    return definition;
}

std::vector<std::shared_ptr<PelmoFoliageDefinition>> FoliageTypes() {
    auto material = std::make_shared<engine::Material>(engine::ShaderName::Lit);
    material->name = "Foliage";
    // Fetched once here because each call makes a new material; the three grass types must share
    // this one.
    auto grassMaterial = CheckpointGrass::Material();
    auto grass = [&](const std::string& name, std::shared_ptr<engine::Mesh> mesh, int perPatch, float minScale, float maxScale) {
        // Blades' shadows cost more than they show; the quality level sets how far and how thick.
        auto d = Foliage(name, std::move(mesh), grassMaterial, false, CheckpointGrass::GrassLayer);
        d->UpdateAtRuntime = true;
        d->MaxPerPatch = perPatch;
        d->ScaleVariation = {minScale, maxScale};
        d->RotateToNormal = 0.6f;
        d->ShadowCullDistance = 15;
        d->CullDistance = 45;
        return d;
    };
    auto tree = [&](const std::string& name, bool pine, float spacing, int perPatch) {
        auto d = Foliage(name, Tree(name, pine), material, true);
        d->MinDistance = spacing;
        d->MaxPerPatch = perPatch;
        d->ScaleVariation = {0.8f, 1.3f};
        // Trees stand upright on slopes, whereas grass tilts partly towards the ground's normal.
        d->RotateToNormal = 0;
        return d;
    };
    return {
        grass("Meadow grass", Tuft("Meadow grass", 3, 0.45f, 0.06f, {0.2f, 0.42f, 0.12f, 1}, {0.5f, 0.75f, 0.3f, 1}), 220, 0.8f, 1.3f),
        grass("Dry grass", Tuft("Dry grass", 4, 0.7f, 0.04f, {0.45f, 0.42f, 0.2f, 1}, {0.8f, 0.74f, 0.45f, 1}), 130, 0.8f, 1.2f),
        grass("Clover", Tuft("Clover", 4, 0.2f, 0.09f, {0.12f, 0.3f, 0.1f, 1}, {0.3f, 0.55f, 0.2f, 1}), 150, 0.9f, 1.4f),
        tree("Pine", true, 7, 6),
        tree("Birch", false, 9, 4),
    };
}

std::shared_ptr<engine::TerrainData> Ground() {
    auto data = std::make_shared<engine::TerrainData>();
    data->size = {CheckpointTerrain::Size, CheckpointTerrain::HillHeight, CheckpointTerrain::Size};
    data->SetHeightmapResolution(HeightSamples);
    for (int y = 0; y < HeightSamples; ++y)
        for (int x = 0; x < HeightSamples; ++x) {
            const glm::vec2 p = WorldOf(static_cast<float>(x) / (HeightSamples - 1), static_cast<float>(y) / (HeightSamples - 1));
            // Heights are stored as a fraction of HillHeight, so 6 m becomes 0.5. GroundHeightAt
            // peaks at 0.75 of the range and so never leaves it.
            data->SetHeight(x, y, CheckpointTerrain::GroundHeightAt(p) / CheckpointTerrain::HillHeight);
        }
    // Dirt on the verges; elsewhere the auto layer, which the slope makes grass or rock.
    data->terrainLayers = CheckpointGroundLayers::TerrainLayers();
    data->SetAlphamapResolution(SplatResolution);
    for (int y = 0; y < SplatResolution; ++y)
        for (int x = 0; x < SplatResolution; ++x) {
            const float u = static_cast<float>(x) / (SplatResolution - 1), v = static_cast<float>(y) / (SplatResolution - 1);
            // Full dirt at clearance 0, half at 1 m and none from 2 m on. The two weights below
            // add up to 1 in every texel.
            const float dirt = 1 - Smooth(0, 2, CheckpointTerrain::ClearanceAt(WorldOf(u, v)));
            data->SetAlphamap(x, y, CheckpointGroundLayers::AutoLayer, 1 - dirt);
            data->SetAlphamap(x, y, CheckpointGroundLayers::TerrainLayerOf(CheckpointGroundLayers::Dirt), dirt);
        }
    data->SetDetailResolution(DetailResolution, DetailResolution, 1);
    return data;
}

// Which foliage may grow in each detail cell, painted by the vegetation rules over the tool's
// layers: nothing on the roads or the yard, one grass type per patch, trees well away from the roads.
void PaintTypes(engine::SceneObject& object) { CheckpointVegetation::Paint(object); }

}  // namespace

float CheckpointTerrain::ClearanceAt(glm::vec2 p) {
    float d = std::numeric_limits<float>::max();
    for (const Segment& s : Roads) d = std::min(d, DistanceToSegment(p, s));
    for (const auto& [low, high] : {std::pair{YardMin, YardMax}, std::pair{BaseBuildings::AreaMin, BaseBuildings::AreaMax}}) {
        const glm::vec2 outside = glm::max(glm::max(low - p, p - high), glm::vec2(0.0f));
        d = std::min(d, glm::length(outside));
    }
    return std::max(0.0f, d);
}

float CheckpointTerrain::GroundHeightAt(glm::vec2 p) {
    const LatticeNoise hills(Seed);
    // Broad hills plus finer bumps; the weights add up to 1, so the sum stays in [0, 1]. The
    // offset stops both from reading the same lattice cell round the origin.
    const float rolling = 0.7f * ValueNoise(hills, p / 38.0f) + 0.3f * ValueNoise(hills, p / 14.0f + glm::vec2(17, 5));
    // Flat within a few metres of a road or the yard, then rising into the hills.
    return rolling * HillHeight * 0.75f * Smooth(3, 22, ClearanceAt(p));
}

engine::SceneObject& CheckpointTerrain::Build(engine::SceneObject* parent) {
    auto& object = engine::SceneObject::Create("Terrain", parent);
    object.transform().localPosition = {-Size * 0.5f, 0, -Size * 0.5f};
    auto& terrain = object.AddComponent<engine::Terrain>();
    terrain.terrainData = Ground();
    CheckpointGroundLayers::AddTool(object);  // the ground's material, made at the first frame
    terrain.castShadows = false;  // the rolling hills are low; the frame stays cheap
    terrain.RebuildMesh(2);  // a vertex every 3.75 m: the hills are smooth and the frame stays cheap

    auto& foliage = object.AddComponent<Korvane::Pelmo::PelmoBatchedFoliage>();
    foliage.RandomSeed = Seed;
    foliage.PatchesResolution = 8;  // 30-metre patches: few draws, one ring around the camera's
    foliage.GrassRebuildDistance = 30;  // merged types stream 20 m further
    foliage.RuntimeFrameBudget = 3;
    // Types keeps the order of FoliageTypes, so indices 0 to 4 are meadow grass, dry grass,
    // clover, pine and birch.
    for (auto& definition : FoliageTypes()) {
        Korvane::Pelmo::FoliageType type;
        type.Definition = definition;
        foliage.Types.push_back(std::move(type));
    }
    foliage.RecreateDataArrays(false);
    // The result of the painting is dropped: if it fails, the terrain is still built and returned.
    PaintTypes(object);
    CheckpointGrass::Build(&object);
    return object;
}
