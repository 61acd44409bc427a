#include "game/Scenes/BaseBuildings.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/Buildings/BuildingsController.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Buildings/BulidingObject.h"
#include "game/CameraController.h"
#include "game/UI/Infrastructure/InfrastructureTemplate.h"
#include "game/Scenes/Primitives.h"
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

// Each building's own wall colour, by its bonus kind, so the player tells them apart.
Color Wall(BuildingBonusType type) {
    switch (type) {
        case BuildingBonusType::EnergyRecharge: return {0.86f, 0.62f, 0.38f, 1};
        case BuildingBonusType::DailyQueueLimit: return {0.55f, 0.55f, 0.6f, 1};
        case BuildingBonusType::QueueCapacity: return {0.5f, 0.68f, 0.52f, 1};
        case BuildingBonusType::Reward: return {0.85f, 0.8f, 0.62f, 1};
        case BuildingBonusType::StorageSlot: return {0.66f, 0.5f, 0.38f, 1};
        case BuildingBonusType::PrisonSlot: return {0.58f, 0.6f, 0.66f, 1};
        case BuildingBonusType::TransportTime: return {0.45f, 0.55f, 0.72f, 1};
        default: return {0.8f, 0.8f, 0.8f, 1};
    }
}

// Look k of a building: a block one storey taller per stage, windows on its front, a roof and a door.
void Look(SceneObject& model, int stage, Color wall) {
    auto& look = SceneObject::Create("Look" + std::to_string(stage), &model);
    const float height = 2.6f + 1.3f * static_cast<float>(stage);
    const float width = 5.0f + 0.5f * static_cast<float>(stage);
    Primitives::Box("Body", &look, {0, height * 0.5f, 0}, {4.5f, height, width}, wall);
    Primitives::Box("Roof", &look, {0, height + 0.15f, 0}, {5.0f, 0.3f, width + 0.5f}, Roof);
    Primitives::Box("Door", &look, {-2.26f, 1.0f, 0}, {0.04f, 2.0f, 1.1f}, Door);
    for (int floor = 0; floor <= stage; ++floor)
        for (float side : {-1.0f, 1.0f})
            Primitives::Box("Window", &look, {-2.26f, 1.6f + 1.3f * static_cast<float>(floor), side * width * 0.3f},
                            {0.04f, 0.8f, 1.0f}, Glass);
}

int Stages(const BuildingDefinition& def) {
    return 1 + static_cast<int>(std::count_if(def.levels.begin(), def.levels.end(),
                                              [](const BuildingLevel& l) { return l.updateVisuals; }));
}

void PlaceBuilding(SceneObject& base, SceneObject& cameras, const std::shared_ptr<BuildingDefinition>& def, int index) {
    const glm::vec3 at{RowX, 0, FirstZ + Spacing * static_cast<float>(index)};
    Primitives::Box("Pad_" + def->name, &base, at + glm::vec3{0, 0.03f, 0}, {8, 0.06f, 8}, Pad);
    auto& model = SceneObject::Create("Building_" + def->name, &base);
    model.transform().localPosition = at;
    for (int stage = 0; stage < Stages(*def); ++stage) Look(model, stage, Wall(def->bonusType));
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
