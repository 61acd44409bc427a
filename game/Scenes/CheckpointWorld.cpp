#include "game/Scenes/CheckpointWorld.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/Cargo/CargoPlace.h"
#include "game/ContrabandSearcher.h"
#include "game/GameState/GameState.h"
#include "game/MainGateAnimation.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/Scenes/DriverTemplates.h"
#include "game/Scenes/Shapes.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/VehicleQueueControler.h"
#include "engine/Cameras/DollyTrack.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Resources/Resources.h"

using engine::BezierKnot;
using engine::Color;
using engine::SceneObject;

namespace {

// The road runs along +z: vehicles come from -z, wait at the entry gate, stand at the origin.
constexpr float GateZ = -12.0f;
constexpr float ArmLength = 4.4f;  // from the post across the road

engine::Spline Road(std::initializer_list<glm::vec3> points) {
    std::vector<BezierKnot> knots;
    for (const glm::vec3& p : points) knots.push_back(BezierKnot{p, {}, {}});
    return engine::Spline(std::move(knots));
}

// holdOpen: seconds the barrier stays up, long enough for the longest, slowest vehicle to clear
// it from where the queue sets it off.
MainGateAnimation& Gate(const std::string& name, SceneObject& parent, glm::vec3 position, float yawDegrees,
                        float holdOpen) {
    auto& gate = Shapes::Empty(name, parent, position);
    gate.transform().localRotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    const auto concrete = Shapes::Textured("Concrete", Color{0.9f, 0.9f, 0.88f, 1}, SurfaceTexture::Concrete);
    Shapes::TiledBox("Post", gate, {-2.2f, 0.6f, 0}, {0.3f, 1.2f, 0.3f}, 1.0f, concrete);
    Shapes::TiledBox("Rest", gate, {2.4f, 0.5f, 0}, {0.16f, 1.0f, 0.16f}, 1.0f, concrete);  // where the lowered arm's tip lies
    // The barrier turns about its own X axis: X runs along the road through the hinge and the arm
    // lies along -Z, which the lift turns to +Y.
    auto& barrier = Shapes::Empty("Barrier", gate, {-2.2f, 1.1f, 0});
    barrier.transform().localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    Shapes::TiledBox("Arm", barrier, {0, 0, -ArmLength * 0.5f}, {0.12f, 0.12f, ArmLength}, 0.9f,
                     Shapes::Textured("Stripe", Color{1, 1, 1, 1}, SurfaceTexture::Stripes));
    auto& animation = gate.AddComponent<MainGateAnimation>();
    animation.gateTransforms = {&barrier.transform()};
    animation.openTween.duration = 0.8f;
    animation.openTween.easeFunction = Easings::Functions::QuadraticEaseOut;
    animation.closeTween.duration = 0.8f;
    animation.closeTween.delay = holdOpen;
    animation.closeTween.easeFunction = Easings::Functions::QuadraticEaseInOut;
    return animation;
}

CargoPlace& BuildCargoPlace(SceneObject& world) {
    auto& area = Shapes::Empty("CargoPlace", world, {14.0f, 0, 0});
    Shapes::LyingFlat(Shapes::TiledBox("Floor", area, {0, 0.02f, 0}, {10, 0.04f, 8}, 2.0f,
                                       Shapes::Textured("Concrete", Color{0.85f, 0.85f, 0.83f, 1}, SurfaceTexture::Concrete)));
    auto& place = area.AddComponent<CargoPlace>();
    place.cargoList = engine::Resources::Load<CargoTypesList>("CargoTypesList");
    place.stackTemplates = CargoTemplates::Stacks();
    // The beam's drag aims the flashlight, so it must not also move the camera.
    place.flashlightOn = [] { return GameState::searcher() && GameState::searcher()->FlashlightOn(); };
    for (int i = 0; i < CheckpointWorld::CargoLines; ++i)
        place.spawnPoints.emplace_back(&Shapes::Empty("SpawnPoint" + std::to_string(i), area, {0, 0.04f, 2.5f - 2.5f * static_cast<float>(i)}).transform());

    auto& track = Shapes::Empty("CameraTrack", area).AddComponent<engine::DollyTrack>();
    // High and steep enough to see into the open crates over their walls.
    track.waypoints = {{-3.0f, 4.2f, 4}, {-3.0f, 4.2f, 0}, {-3.0f, 4.2f, -4}};
    auto& camera = Shapes::Empty("CargoCamera", area, {-3.0f, 4.2f, 0}).AddComponent<engine::VirtualCamera>();
    camera.priority = 0;
    camera.dollyTrack = &track;
    camera.pathPosition = 0.5f;
    camera.lookAt = &area.transform();
    place.camera = &camera;
    return place;
}

}  // namespace

CheckpointWorld::Parts CheckpointWorld::Build(SceneObject* parent) {
    NameLayers();
    auto& world = SceneObject::Create("CheckpointWorld", parent);
    Parts parts;
    parts.spawnPoint = &Shapes::Empty("SpawnPoint", world, {0, 0, -60}).transform();
    parts.inspectionPoint = &Shapes::Empty("InspectionPoint", world).transform();

    auto& roads = Shapes::Empty("Roads", world).AddComponent<engine::SplineContainer>();
    roads.AddSpline(Road({{0, 0, -60}, {0, 0, GateZ - 4}}));                              // Start, up to the gate
    roads.AddSpline(Road({{0, 0, GateZ - 4}, {0, 0, 0}}));                               // Driveway
    roads.AddSpline(Road({{0, 0, 0}, {0, 0, 70}}));                                      // LetIn
    roads.AddSpline(Road({{0, 0, 0}, {0, 0, 8}, {-6, 0, 12}, {-8, 0, 4}, {-8, 0, -70}}));  // TurnAway
    parts.roads = &roads;

    parts.enterGate = &Gate("EntryGate", world, {0, 0, GateZ}, 0.0f, 3.0f);
    parts.exitGate = &Gate("ExitGate", world, {0, 0, 10}, 0.0f, 4.0f);
    parts.turnAroundGate = &Gate("TurnAroundGate", world, {-8, 0, 0}, 180.0f, 7.5f);  // after the turn
    parts.cargoPlace = &BuildCargoPlace(world);
    return parts;
}

void CheckpointWorld::ConnectQueue(const Parts& parts, VehicleQueueControler& queue) {
    queue.spawnPoint = parts.spawnPoint;
    queue.inspectionPoint = parts.inspectionPoint;
    queue.spline = parts.roads;
    queue.enterAnimations = parts.enterGate;
    queue.exitAnimations = parts.exitGate;
    queue.turnAroundAnimations = parts.turnAroundGate;
    queue.vehicles = VehicleTemplates::All();
    const engine::Ref<CargoPlace> place = parts.cargoPlace;
    queue.cargoPlace.SpawnCargo = [place](const std::vector<CargoData>& lines) {
        if (place) place->SpawnCargo(lines);
    };
    queue.cargoPlace.DestroySpawnedCargo = [place] {
        if (place) place->DestroySpawnedCargo();
    };
}

void CheckpointWorld::FillGenerator(NPCDataGenerator& generator) {
    generator.vehicles = VehicleTemplates::DescribeAll();
    DriverTemplates::FillGenerator(generator);
    generator.countCargoObjects = [](const CargoType& type) { return CargoTemplates::CountCargoObjects(type); };
}

void CheckpointWorld::NameLayers() {
    engine::LayerMask::SetLayerName(DriverTemplates::NpcLayer, "NPC");
    engine::LayerMask::SetLayerName(VehicleTemplates::ContrabandLayer, "Contraband");
}
