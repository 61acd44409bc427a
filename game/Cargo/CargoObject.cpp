#include "game/Cargo/CargoObject.h"

#include "engine/Scene/SceneObject.h"

void CargoObject::Init(bool hasContraband, ContrabandType contrabandType, std::shared_ptr<ContrabandData> data) {
    held.clear();
    for (Contraband* placement : GetComponentsInChildren<Contraband>(true)) {
        const bool holds = hasContraband && placement->type == contrabandType;
        if (holds) held.emplace_back(placement);
        // A piece already taken out is gone from the crate when the cargo is built again.
        const bool takenOut = data && data->wasTakenOut;
        placement->sceneObject().SetActive(holds && !takenOut);
        placement->Init(data);
    }
}

bool CargoObject::ToggleOpen() {
    if (tween.animations.empty() || isOpen) return false;
    isOpen = true;
    tween.Play(*this);
    return true;
}
