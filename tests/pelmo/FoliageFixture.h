/*
 * Builds a flat square terrain with the foliage component and, unless told otherwise, a camera,
 * then lets tests run frames and look at the patches that result. Definition wraps a small mesh
 * from Blade in a foliage definition, and Scene takes a list of these as its types. A test then
 * moves the camera, calls Frames and asks which patches exist or how many instances were merged
 * into one. Instance counts are worked out from vertex counts, so the mesh size given to Blade and
 * to the count must agree.
 */
#pragma once
// A small terrain with the batched-foliage component, for the streaming, job and rebuild tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/BatchUpdateJob.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"
#include "pelmo/PelmoFoliageDefinition.h"

namespace FoliageFixture {

using namespace Korvane::Pelmo;

// Vertices climb in two columns 0.1 apart: i % 2 picks the column and i / 2 the row, so four of
// them are the corners of a small square. Whatever the count, there is at most one triangle, and
// none below three vertices, where its indices would point past the end.
inline std::shared_ptr<engine::Mesh> Blade(int vertices = 4) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<glm::vec3> positions;
    for (int i = 0; i < vertices; ++i) positions.push_back({0.1f * static_cast<float>(i % 2), 0.1f * static_cast<float>(i / 2), 0});
    mesh->SetVertices(positions);
    if (vertices >= 3) mesh->SetTriangles({0, 1, 2});
    return mesh;
}

inline std::shared_ptr<PelmoFoliageDefinition> Definition(const std::string& name, PatchType kind, int maxPerPatch,
                                                           std::shared_ptr<engine::Mesh> mesh = Blade()) {
    auto definition = std::make_shared<PelmoFoliageDefinition>();
    definition->name = name;
    definition->PatchType = kind;
    definition->MaxPerPatch = maxPerPatch;
    definition->MergeGeometry = kind != PatchType::GrassPatch;
    definition->RandomRotation = true;
    definition->ScaleVariation = {0.5f, 1.5f};
    // The lambda holds its own share of the mesh, so the mesh lives as long as the template does.
    // Each object made from it uses that same mesh, not a copy.
    definition->PatchPrefab = engine::Template(name, [mesh](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& object = engine::SceneObject::Create("Patch", parent);
        object.AddComponent<engine::MeshFilter>().mesh = mesh;
        object.AddComponent<engine::MeshRenderer>();
        return object;
    });
    return definition;
}

inline FoliageType Entry(std::shared_ptr<PelmoFoliageDefinition> definition) {
    FoliageType type;
    type.Definition = std::move(definition);
    return type;
}

// size x size units, detail x detail cells, res x res patches, every cell open to every type.
struct Scene {
    // The steps build on each other: the terrain data is complete before the component is added,
    // and the types and resolution are set before RecreateDataArrays. Only then are the masks
    // filled, with -1 to set all 64 type bits.
    Scene(float size, int detail, int res, std::vector<std::shared_ptr<PelmoFoliageDefinition>> types, bool camera = true) {
        backend.Init();
        auto data = std::make_shared<engine::TerrainData>();
        data->size = {size, 10, size};
        data->SetHeightmapResolution(17);
        data->SetDetailResolution(detail, detail, 1);
        terrain.terrainData = data;
        foliage = &terrainObject.AddComponent<PelmoBatchedFoliage>();
        foliage->RandomSeed = 7;
        foliage->PatchesResolution = res;
        foliage->RuntimeFrameBudget = 1000;
        for (auto& d : types) foliage->Types.push_back(Entry(d));
        foliage->RecreateDataArrays(false);
        for (int64_t& mask : foliage->DataHolder->Data) mask = -1;
        if (camera) cameraObject = &engine::SceneObject::Create("Main Camera");
        if (cameraObject) cameraObject->AddComponent<engine::Camera>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // Needs a scene built with a camera, because cameraObject is null otherwise.
    void MoveCameraTo(float x, float z) { cameraObject->transform().SetPosition({x, 2, z}); }
    engine::SceneObject* Patch(int type, int patchIndex) const {
        // Null when no object stands for that patch, which BuiltPatches and MergedInstances rely
        // on.
        return foliage->GetPatchObject(patchIndex, foliage->Types[static_cast<size_t>(type)]);
    }
    // Instances of a merged type in one patch, from its mesh's vertex count.
    int MergedInstances(int type, int patchIndex, int meshVertices = 4) const {
        engine::SceneObject* patch = Patch(type, patchIndex);
        auto* filter = patch ? patch->GetComponent<engine::MeshFilter>() : nullptr;
        // For example, 12 vertices at 4 per blade are 3 instances. A patch without an object,
        // filter or mesh counts as 0.
        return filter && filter->mesh ? static_cast<int>(filter->mesh->VertexCount()) / meshVertices : 0;
    }
    std::vector<int> BuiltPatches(int type) const {
        std::vector<int> out;
        const int res = foliage->PatchesResolution;
        // Patch indices run from 0 to res * res - 1, so the result is in ascending order and can
        // be compared with a literal list.
        for (int i = 0; i < res * res; ++i)
            if (Patch(type, i)) out.push_back(i);
        return out;
    }

    engine::HeadlessBackend backend;
    // Initialized in declaration order and before the constructor body, so terrainObject must stay
    // ahead of terrain, which is added to it.
    engine::SceneObject& terrainObject = engine::SceneObject::Create("Terrain");
    engine::Terrain& terrain = terrainObject.AddComponent<engine::Terrain>();
    PelmoBatchedFoliage* foliage = nullptr;
    engine::SceneObject* cameraObject = nullptr;
};

inline PatchRect Everything() { return {0, 0, 1, 1}; }

}  // namespace FoliageFixture
