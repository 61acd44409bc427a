#pragma once
// CargoPlace: the unloading area. The inspected truck's regular cargo lines are built again
// here, where the player pans the area's camera along its track and opens the cargo objects.
// A big line (a heap) stays on the truck.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoData.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/Contraband.h"
#include "game/InputSystem.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"

class CargoStack;

class CargoPlace : public engine::Component {
public:
    std::shared_ptr<const CargoTypesList> cargoList;
    std::map<std::string, engine::Template> stackTemplates;  // by CargoType::stackPrefab
    engine::Ref<engine::VirtualCamera> camera;                // rides the area's track
    std::vector<engine::Ref<engine::Transform>> spawnPoints;  // one parent per cargo line index
    std::vector<engine::Ref<CargoStack>> spawnedStacks;
    std::vector<std::string> keptOnVehicle;  // name keys of the big lines the last SpawnCargo left on the truck
    engine::Ref<engine::VirtualCamera> dolly;  // the camera while it has a track, from Init
    // Whether the searcher's flashlight is on: then drags aim the light, not the camera.
    std::function<bool()> flashlightOn = [] { return false; };

    void SpawnCargo(const std::vector<CargoData>& cargoData);
    void DestroySpawnedCargo();
    void Init();    // the cargo tab opened
    void Deinit();  // the cargo tab closed
    void HandleInput(const InputEventData& data);
    std::vector<Contraband*> GetContrabandsInCargo() const;  // shown placements, stack by stack
    Contraband* FindContraband(const std::string& name) const;  // null when none
    void SwitchCamera(int /*dir*/) {}                           // the area has one camera

protected:
    void Awake() override;

private:
    engine::Subscription inputSubscription;
};
