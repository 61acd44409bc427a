#include "game/UI/Infrastructure/BuildingButton.h"

#include <string>

#include "game/Audio/AudioSystem.h"
#include "game/UI/Building/BuildingView.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "engine/Core/Log.h"

void BuildingButton::Start() {
    building = GameState::GetBuilding(buildingDef.get());
    if (!building) engine::Log::Warning("BASE: " + sceneObject().name() + " has no saved building");
    if (nameText && buildingDef) nameText->SetText(LanguageController::GetString(buildingDef->buildingName));
    ShowLevel();
    leveledUp = Events::BuildingLeveledUp.Subscribe([this](std::shared_ptr<Building> b) { OnLevelUp(b); });
}

void BuildingButton::OnDestroy() { leveledUp.Reset(); }

void BuildingButton::OnLevelUp(const std::shared_ptr<Building>& leveled) {
    if (leveled && leveled->definition.get() == buildingDef.get()) ShowLevel();
}

void BuildingButton::ShowLevel() {
    if (levelText && building) levelText->SetText(std::to_string(building->currentLevel + 1));
}

void BuildingButton::ShowBulidingView() {
    if (!building || !buildingView.IsValid()) return;
    if (auto* view = engine::Instantiate<BuildingView>(buildingView)) view->Init(building);
    if (sfx) AudioSystem::PlayClip(sfx->buttonClick);
}
