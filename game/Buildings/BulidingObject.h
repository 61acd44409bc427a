#pragma once
// BulidingObject: the 3D model of one base building. Its children are the building's looks, one
// per visual stage; the one for the current level is shown, and the choice is refreshed whenever
// a building levels up.
#include <memory>

#include "game/Buildings/Building.h"
#include "game/Buildings/BuildingDefinition.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class BulidingObject : public engine::Component {
public:
    std::shared_ptr<BuildingDefinition> buildingDef;
    std::shared_ptr<Building> building;  // the saved building, bound on the first frame

    void OnLevelUp(const std::shared_ptr<Building>& leveled);
    void RefreshVisuals();  // child i active exactly when i = steps with updateVisuals below the level

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription levelUpSubscription;
};
