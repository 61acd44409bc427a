#include "game/Scenes/BaseBuildings.h"


#include <algorithm>
#include <memory>
#include <string>

#include "game/Buildings/BuildingLook.h"
#include "game/Buildings/BuildingsController.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Buildings/BulidingObject.h"
#include "game/CameraController.h"
#include "game/UI/Infrastructure/InfrastructureTemplate.h"
#include "game/Scenes/Primitives.h"
#include "game/Scenes/Shapes.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/SceneObject.h"

using engine::Color;
using engine::SceneObject;

namespace {

// The buildings stand in a row east of the cargo place, facing the road (-x).
constexpr float RowX = 29.0f;
constexpr float FirstZ = -27.0f;
constexpr float Spacing = 9.0f;

const Color Pad{0.62f, 0.62f, 0.6f, 1};
const Color Roof{0.3f, 0.28f, 0.3f, 1};
const Color Glass{0.5f, 0.7f, 0.85f, 1};
const Color Door{0.35f, 0.22f, 0.14f, 1};

// The one thing of its own each building shows (the building screen's picture draws the same).
void Feature(SceneObject& look, BuildingLook::Feature feature, float height, float width, int stage) {
    using F = BuildingLook::Feature;
    const Color red{0.75f, 0.15f, 0.12f, 1}, steel{0.35f, 0.36f, 0.4f, 1}, dark{0.12f, 0.12f, 0.14f, 1};
    switch (feature) {
        case F::Chimney: Primitives::Box("Chimney", &look, {1.2f, height + 0.9f, width * 0.3f}, {0.6f, 1.5f, 0.6f}, red); break;
        case F::Barrier:
            Primitives::Box("BarrierPost", &look, {-3.2f, 0.6f, width * 0.5f + 0.4f}, {0.25f, 1.2f, 0.25f}, steel);
            Primitives::Box("BarrierArm", &look, {-3.2f, 1.1f, 0}, {0.15f, 0.15f, width}, red);
            break;
        case F::Sign:
            Primitives::Box("Sign", &look, {-2.3f, height + 0.9f, 0}, {0.1f, 1.3f, 1.3f}, Color{0.15f, 0.3f, 0.75f, 1});
            Primitives::Box("SignMark", &look, {-2.36f, height + 0.9f, 0}, {0.02f, 0.8f, 0.35f}, Color::White());
            break;
        case F::Flag:
            Primitives::Box("FlagPole", &look, {-2.9f, (height + 3.0f) * 0.5f, width * 0.5f + 0.6f}, {0.1f, height + 3.0f, 0.1f}, steel);
            Primitives::Box("Flag", &look, {-2.9f, height + 2.5f, width * 0.5f + 1.15f}, {0.05f, 0.6f, 1.0f}, red);
            break;
        case F::RollerDoor: Primitives::Box("RollerDoor", &look, {-2.27f, 1.4f, 0}, {0.04f, 2.8f, 2.6f}, steel); break;
        case F::Bars:
            for (int floor = 0; floor <= stage; ++floor)
                for (float side : {-1.0f, 1.0f})
                    for (float bar : {-0.3f, 0.0f, 0.3f})
                        Primitives::Box("Bar", &look, {-2.29f, 1.6f + 1.3f * static_cast<float>(floor), side * width * 0.3f + bar},
                                        {0.04f, 0.85f, 0.08f}, dark);
            break;
        case F::WideDoor:
            Primitives::Box("WideDoor", &look, {-2.27f, 1.3f, 0}, {0.04f, 2.6f, 3.2f}, Color{0.2f, 0.25f, 0.35f, 1});
            Primitives::Box("DoorStripe", &look, {-2.28f, 2.75f, 0}, {0.04f, 0.2f, 3.4f}, Color{0.95f, 0.75f, 0.1f, 1});
            break;
        case F::None: break;
    }
}

// Look k of a building: a block one storey taller per stage, windows on its front, a roof, a door
// and the building's own feature.
void Look(SceneObject& model, int stage, const std::string& building) {
    auto& look = SceneObject::Create("Look" + std::to_string(stage), &model);
    const float height = 2.6f + 1.3f * static_cast<float>(stage);
    const float width = 5.0f + 0.5f * static_cast<float>(stage);
    Primitives::Box("Body", &look, {0, height * 0.5f, 0}, {4.5f, height, width}, BuildingLook::Wall(building));
    Primitives::Box("Roof", &look, {0, height + 0.15f, 0}, {5.0f, 0.3f, width + 0.5f}, Roof);
    Primitives::Box("Door", &look, {-2.26f, 1.0f, 0}, {0.04f, 2.0f, 1.1f}, Door);
    for (int floor = 0; floor <= stage; ++floor)
        for (float side : {-1.0f, 1.0f})
            Primitives::Box("Window", &look, {-2.26f, 1.6f + 1.3f * static_cast<float>(floor), side * width * 0.3f},
                            {0.04f, 0.8f, 1.0f}, Glass);
    Feature(look, BuildingLook::FeatureOf(building), height, width, stage);
}

int Stages(const BuildingDefinition& def) {
    return 1 + static_cast<int>(std::count_if(def.levels.begin(), def.levels.end(),
                                              [](const BuildingLevel& l) { return l.updateVisuals; }));
}

void PlaceBuilding(SceneObject& base, SceneObject& cameras, const std::shared_ptr<BuildingDefinition>& def, int index) {
    const glm::vec3 at{RowX, 0, FirstZ + Spacing * static_cast<float>(index)};
    Shapes::LyingFlat(Primitives::Box("Pad_" + def->name, &base, at + glm::vec3{0, 0.03f, 0}, {8, 0.06f, 8}, Pad));
    auto& model = SceneObject::Create("Building_" + def->name, &base);
    model.transform().localPosition = at;
    for (int stage = 0; stage < Stages(*def); ++stage) Look(model, stage, def->name);
    model.AddComponent<BulidingObject>().buildingDef = def;

    // From the road side and a little to the left, high enough to see the roof of the tallest look.
    auto& target = SceneObject::Create("LookAt_" + def->name, &base);
    target.transform().localPosition = at + glm::vec3{0, 2.6f, 0};
    auto& camera = SceneObject::Create("CM Base_" + def->name, &cameras);
    camera.transform().localPosition = at + glm::vec3{-13, 6.5f, -7};
    auto& virtualCamera = camera.AddComponent<engine::VirtualCamera>();
    virtualCamera.priority = 0;
    virtualCamera.lookAt = &target.transform();
}

}  // namespace

engine::Template BaseBuildings::Build() {
    auto list = engine::Resources::Load<BuildingsList>("BuildingsList");
    if (!list) {
        engine::Log::Error("BASE: no BuildingsList in the content; the base is left out");
        return {};
    }
    auto& base = SceneObject::Create("Base");
    auto& cameras = SceneObject::Create("BaseCameras", &base);
    for (int i = 0; i < list->Count(); ++i)
        if (auto def = (*list)[i]) PlaceBuilding(base, cameras, def, i);

    auto& controller = base.AddComponent<BuildingsController>();
    controller.cameraHolder = &cameras;
    controller.setActiveCamera = [](SceneObject& camera) {
        CameraController::SetActiveCamera(camera.GetComponent<engine::VirtualCamera>());
    };
    controller.setDefaultCamera = [] { CameraController::SetDefaultCamera(); };
    return InfrastructureTemplate::Screen(list);
}
