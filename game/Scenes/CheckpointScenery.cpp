#include "game/Scenes/CheckpointScenery.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/Scenes/MeshBuilder.h"
#include "game/Scenes/Shapes.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

using engine::Color;
using engine::SceneObject;

namespace {

// The site reaches past both road ends, so a vehicle far down the road never drives off its edge.
constexpr float SiteLength = 150.0f;
constexpr float RoadWidth = 7.0f;  // the lane the queue drives, along z through the origin
constexpr float TurnRoadX = -8.0f;
constexpr float TurnRoadWidth = 5.0f;
const Color White{1, 1, 1, 1};

const glm::quat Upright = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));      // a cylinder's x to y
const glm::quat FacingRoad = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));  // a cylinder's x to -z

// One object drawing a merged mesh.
void Merged(const std::string& name, SceneObject& parent, const MeshBuilder& builder, std::shared_ptr<engine::Material> material) {
    auto& object = Shapes::Empty(name, parent);
    object.AddComponent<engine::MeshFilter>().mesh = builder.Build(name);
    object.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
}

// Posts every few metres with three rails, from z0 to z1 along x.
void AddFence(MeshBuilder& metal, float x, float z0, float z1) {
    constexpr float spacing = 2.5f, height = 1.6f;
    const int posts = static_cast<int>(std::round((z1 - z0) / spacing));
    for (int i = 0; i <= posts; ++i)
        metal.AddBox({x, height * 0.5f, z0 + spacing * static_cast<float>(i)}, {0.08f, height, 0.08f});
    for (float y : {0.35f, 0.95f, 1.5f}) metal.AddBox({x, y, (z0 + z1) * 0.5f}, {0.04f, 0.05f, z1 - z0});
}

// A pole with an arm reaching over the road and the lamp at its end; side +1 or -1 is where
// the arm points in x.
void AddLampPost(MeshBuilder& metal, MeshBuilder& lamps, glm::vec3 foot, float side) {
    constexpr float height = 6.0f, reach = 1.6f;
    metal.AddCylinder(foot + glm::vec3(0, height * 0.5f, 0), {height, 0.16f, 0.16f}, Upright);
    metal.AddBox(foot + glm::vec3(side * reach * 0.5f, height - 0.1f, 0), {reach, 0.1f, 0.1f});
    lamps.AddBox(foot + glm::vec3(side * reach, height - 0.22f, 0), {0.6f, 0.14f, 0.3f});
}

}  // namespace

std::shared_ptr<engine::Material> CheckpointScenery::GroundMaterial() {
    return Shapes::Textured("Grass", White, SurfaceTexture::Grass);
}

// The ground itself is the terrain, built beside the scenery.
void CheckpointScenery::Build(SceneObject& site) {
    BuildRoads(site);
    BuildBooth(site);
    BuildStreetFurniture(site);
}

void CheckpointScenery::BuildRoads(SceneObject& site) {
    // One texture repeat spans each road's width, so its lines sit at the edges and the middle.
    Shapes::LyingFlat(Shapes::TiledBox("Road", site, {0, 0.01f, 0}, {RoadWidth, 0.04f, SiteLength}, RoadWidth,
                                       Shapes::Textured("Asphalt", White, SurfaceTexture::Asphalt)));
    constexpr float turnRoadEnd = 8.0f;  // where it meets the apron
    const float turnRoadLength = turnRoadEnd + SiteLength * 0.5f;
    Shapes::LyingFlat(Shapes::TiledBox("TurnRoad", site, {TurnRoadX, 0.01f, turnRoadEnd - turnRoadLength * 0.5f},
                                       {TurnRoadWidth, 0.04f, turnRoadLength}, TurnRoadWidth,
                                       Shapes::Textured("Asphalt", White, SurfaceTexture::Asphalt)));
    // The turning loop behind the exit gate, a concrete apron a little under the roads.
    Shapes::LyingFlat(Shapes::TiledBox("Apron", site, {-3.5f, 0.0f, 10.5f}, {14, 0.04f, 7}, 3.5f,
                                       Shapes::Textured("Apron", Color{0.85f, 0.85f, 0.85f, 1}, SurfaceTexture::Concrete)));
}

void CheckpointScenery::BuildBooth(SceneObject& site) {
    auto& booth = Shapes::Empty("Booth", site, {6.5f, 0, 1.5f});
    Shapes::TiledBox("BoothBase", booth, {0, 0.08f, 0}, {3.4f, 0.16f, 3.4f}, 1.5f,
                     Shapes::Textured("Concrete", White, SurfaceTexture::Concrete));
    Shapes::TiledBox("BoothBody", booth, {0, 1.48f, 0}, {3, 2.64f, 3}, 1.5f,
                     Shapes::Textured("BoothWall", Color{0.95f, 0.9f, 0.75f, 1}, SurfaceTexture::Concrete));
    Shapes::TiledBox("BoothRoof", booth, {0, 2.95f, 0}, {3.6f, 0.3f, 3.6f}, 1.2f,
                     Shapes::Textured("BoothRoof", Color{0.55f, 0.6f, 0.65f, 1}, SurfaceTexture::CorrugatedMetal));
    // Windows all round, the wide one facing the road; frames just proud of the wall, the panes
    // proud of the frames.
    MeshBuilder frames, panes;
    auto window = [&](glm::vec3 centre, glm::vec3 outward, float width, float height) {
        const glm::vec3 across = glm::abs(glm::vec3(outward.z, 0, outward.x));
        const glm::vec3 thin = glm::abs(outward) * 0.04f;
        frames.AddBox(centre + outward * 0.02f, across * (width + 0.16f) + glm::vec3(0, height + 0.16f, 0) + thin);
        panes.AddBox(centre + outward * 0.045f, across * width + glm::vec3(0, height, 0) + thin);
    };
    window({-1.5f, 1.75f, 0}, {-1, 0, 0}, 2.2f, 1.1f);
    window({0, 1.75f, -1.5f}, {0, 0, -1}, 1.6f, 1.0f);
    window({0, 1.75f, 1.5f}, {0, 0, 1}, 1.6f, 1.0f);
    window({1.5f, 1.9f, 0.8f}, {1, 0, 0}, 0.8f, 0.7f);
    frames.AddBox({1.52f, 1.2f, -0.6f}, {0.04f, 2.1f, 1.0f});  // the door's frame
    Merged("BoothFrames", booth, frames, Shapes::Lit("Trim", Color{0.25f, 0.27f, 0.3f, 1}));
    Merged("BoothWindow", booth, panes, Shapes::Textured("Glass", Color{0.55f, 0.7f, 0.85f, 1}, SurfaceTexture::Glass));
    Shapes::Box("BoothDoor", booth, {1.55f, 1.17f, -0.6f}, {0.04f, 1.95f, 0.85f}, Shapes::Lit("Door", Color{0.2f, 0.35f, 0.6f, 1}));
}

void CheckpointScenery::BuildStreetFurniture(SceneObject& site) {
    MeshBuilder metal, lamps, cones, signs, signMarks;
    AddFence(metal, -13.0f, -SiteLength * 0.5f, SiteLength * 0.5f);
    AddFence(metal, 21.0f, -SiteLength * 0.5f, SiteLength * 0.5f);
    for (float z : {-26.0f, -6.0f, 16.0f}) AddLampPost(metal, lamps, {4.6f, 0, z}, -1.0f);
    for (float z : {-22.0f, 22.0f}) AddLampPost(metal, lamps, {-11.2f, 0, z}, 1.0f);
    // Cones between the queue's lane and the road back, where vehicles turn away.
    for (int i = 0; i < 8; ++i) cones.AddCone({-4.6f, 0, -10.0f + 2.0f * static_cast<float>(i)}, 0.4f, 0.7f);
    // A stop sign before the entry gate, facing the oncoming queue.
    const glm::vec3 sign{4.4f, 0, -14.5f};
    metal.AddCylinder(sign + glm::vec3(0, 1.1f, 0), {2.2f, 0.08f, 0.08f}, Upright);
    signs.AddCylinder(sign + glm::vec3(0, 2.3f, -0.06f), {0.04f, 0.8f, 0.8f}, FacingRoad);
    signMarks.AddBox(sign + glm::vec3(0, 2.3f, -0.09f), {0.5f, 0.12f, 0.02f});
    Merged("Fences", site, metal, Shapes::Lit("Metal", Color{0.55f, 0.57f, 0.6f, 1}));
    Merged("Lamps", site, lamps, Shapes::Lit("LampGlass", Color{1.0f, 0.96f, 0.8f, 1}));
    Merged("Cones", site, cones, Shapes::Lit("Cone", Color{0.95f, 0.42f, 0.08f, 1}));
    Merged("SignFaces", site, signs, Shapes::Lit("SignRed", Color{0.8f, 0.1f, 0.1f, 1}));
    Merged("SignMarks", site, signMarks, Shapes::Lit("SignWhite", Color{0.95f, 0.95f, 0.95f, 1}));
}
