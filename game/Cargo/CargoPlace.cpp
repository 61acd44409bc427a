#include "game/Cargo/CargoPlace.h"

#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoStack.h"
#include "game/CameraController.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

void CargoPlace::Awake() { GameState::cargoPlace() = this; }

void CargoPlace::SpawnCargo(const std::vector<CargoData>& cargoData) {
    DestroySpawnedCargo();
    for (size_t i = 0; i < cargoData.size(); ++i) {
        const CargoData& line = cargoData[i];
        const auto type = cargoList ? cargoList->Find(line.typeId) : nullptr;
        if (!type) {
            engine::Log::Warning("CARGO: no cargo type with id " + std::to_string(line.typeId));
            continue;
        }
        if (type->bigCargo) {  // a heap stays on the truck
            keptOnVehicle.push_back(type->cargoName);
            continue;
        }
        const auto stack = stackTemplates.find(type->stackPrefab);
        if (i >= spawnPoints.size() || !spawnPoints[i] || stack == stackTemplates.end()) {
            engine::Log::Warning("CARGO: line " + std::to_string(i) + " has no spawn point or stack template");
            continue;
        }
        if (auto* spawned = engine::Instantiate<CargoStack>(stack->second, &spawnPoints[i]->sceneObject())) {
            spawned->Init(line, camera.get(), static_cast<int>(i));
            spawnedStacks.emplace_back(spawned);
        }
    }
}

void CargoPlace::DestroySpawnedCargo() {
    for (const auto& stack : spawnedStacks)
        if (stack) engine::World::Destroy(&stack->sceneObject());
    spawnedStacks.clear();
    keptOnVehicle.clear();
}

void CargoPlace::Init() {
    if (camera) CameraController::SetActiveCamera(camera.get());
    // Without a track dolly stays empty, and HandleInput then ignores drags.
    dolly = camera && camera->HasDolly() ? camera : engine::Ref<engine::VirtualCamera>{};
    inputSubscription = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleInput(data); });
}

void CargoPlace::Deinit() { inputSubscription = {}; }

void CargoPlace::HandleInput(const InputEventData& data) {
    if (!dolly || data.type != InputEventType::Drag || (flashlightOn && flashlightOn())) return;
    // Subtracting makes a drag with positive x lower the path position.
    dolly->pathPosition -= data.dragDelta.x;
}

std::vector<Contraband*> CargoPlace::GetContrabandsInCargo() const {
    std::vector<Contraband*> out;
    for (const auto& stack : spawnedStacks)
        if (stack)
            for (Contraband* c : stack->GetComponentsInChildren<Contraband>()) out.push_back(c);
    return out;
}

// Shown pieces are searched first, then the held ones including those hidden. Placements that hold
// nothing are not matched by the second search.
Contraband* CargoPlace::FindContraband(const std::string& name) const {
    for (Contraband* c : GetComponentsInChildren<Contraband>())
        if (c->name() == name) return c;
    // A piece taken out in an earlier session is hidden but still belongs to the record.
    for (CargoObject* object : GetComponentsInChildren<CargoObject>(true))
        for (const auto& held : object->HeldContraband())
            if (held && held->name() == name) return held.get();
    return nullptr;
}
