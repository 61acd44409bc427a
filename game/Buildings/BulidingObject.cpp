/*
 * Picks which child of a building's model is visible from the level in the save, at start and
 * after level-ups.
 */
#include "game/Buildings/BulidingObject.h"

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

void BulidingObject::Start() {
    building = GameState::GetBuilding(buildingDef.get());
    if (!building) engine::Log::Warning("BASE: " + name() + " has no saved building; its look stays as built");
    RefreshVisuals();
    levelUpSubscription = Events::BuildingLeveledUp.Subscribe([this](std::shared_ptr<Building> leveled) { OnLevelUp(leveled); });
}

void BulidingObject::OnDestroy() { levelUpSubscription.Reset(); }

// Any building's level-up redraws this one; that is harmless, as the stage is recounted from
// scratch.
void BulidingObject::OnLevelUp(const std::shared_ptr<Building>&) { RefreshVisuals(); }

void BulidingObject::RefreshVisuals() {
    if (!building || !building->definition) return;
    const auto& levels = building->definition->levels;
    size_t stage = 0;
    // Counts the steps already taken that change the look. With updateVisuals set on records 0 and
    // 2, currentLevel 2 gives stage 1 and currentLevel 3 gives stage 2, so the model needs three
    // children.
    for (size_t j = 0; j < levels.size() && static_cast<int>(j) < building->currentLevel; ++j)
        if (levels[j].updateVisuals) ++stage;
    engine::SceneObject& model = sceneObject();
    for (size_t i = 0; i < model.childCount(); ++i) model.GetChild(i)->SetActive(i == stage);
}
