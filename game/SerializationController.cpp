#include "SerializationController.h"

#include <algorithm>
#include <vector>

#include "GameState/Events.h"
#include "GameState/GameConfig.h"
#include "GameState/GameState.h"
#include "Localization/LanguageController.h"
#include "ProgressionHooks.h"
#include "Smugglers/SmugglerRoster.h"
#include "Utility/Date.h"
#include "Utility/Save/SaveUtility.h"
#include "Utility/TimeUtility.h"
#include "analytics/EventAnalytics.h"
#include "engine/Core/Log.h"

namespace {

// A level past the last one of the definition (content shortened since the save) becomes the last.
bool ClampLevel(int& level, size_t levelCount, const std::string& what) {
    int last = std::max(0, static_cast<int>(levelCount) - 1);
    if (level <= last && level >= 0) return false;
    engine::Log::Warning("SAVE: " + what + " level " + std::to_string(level) + " is outside 0.." +
                         std::to_string(last) + "; set to " + std::to_string(std::clamp(level, 0, last)));
    level = std::clamp(level, 0, last);
    return true;
}

}  // namespace

// ---- Start-up load -------------------------------------------------------------------------

void SerializationController::Awake() { StartUpLoad(); }

void SerializationController::StartUpLoad() {
    if (shopCatalog) {
        GameState::bonusMultipliers() = shopCatalog->bonusMultipliers;
    } else {
        engine::Log::Error("SAVE: no shop catalogue set; the default bonus multipliers stay in effect");
    }

    auto saved = SaveUtility::GetSavedData<SaveData>(SaveFileName);
    if (saved.ok) {
        GameState::saveData() = std::move(saved.data);
        AdoptSavedRecord();
    } else {
        InitSaveData();
    }
    RequestSignIn();
}

void SerializationController::AdoptSavedRecord() {
    SaveData& save = GameState::saveData();
    if (save.inspectedNpc && !save.inspectedNpc->isInit) save.inspectedNpc = nullptr;
    if (save.inspectionResult && !save.inspectionResult->isInit) save.inspectionResult = nullptr;
    RelinkBuildings();
    RelinkEquipment();
    NewDayStep();
}

void SerializationController::RelinkBuildings() {
    if (!buildingsList) {  // without the list every saved building would look unknown and be lost
        engine::Log::Error("SAVE: no building list set; the saved buildings stay unlinked");
        return;
    }
    auto& buildings = GameState::saveData().buildings;
    std::erase_if(buildings, [&](const std::shared_ptr<Building>& building) {
        if (!building) return true;
        auto def = buildingsList->Get(building->definitionId);
        if (!def) {
            engine::Log::Warning("SAVE: saved building " + std::to_string(building->definitionId) +
                                 " has no definition any more; dropped");
            return true;
        }
        building->definition = engine::AssetRef<BuildingDefinition>(def);
        if (ClampLevel(building->currentLevel, def->levels.size(), "building " + def->name))
            building->isUpgrading = false;
        return false;
    });
    for (int i = 0; i < buildingsList->Count(); ++i) {
        auto def = (*buildingsList)[i];
        if (!def || GameState::GetBuilding(def.get())) continue;
        auto building = std::make_shared<Building>();
        building->definitionId = def->id;
        building->definition = engine::AssetRef<BuildingDefinition>(def);
        buildings.push_back(std::move(building));
    }
}

void SerializationController::RelinkEquipment() {
    if (!itemsList) {  // without the list every saved tool would look unknown and be lost
        engine::Log::Error("SAVE: no tool list set; the saved tools stay unlinked");
        return;
    }
    auto& equipment = GameState::saveData().equipment;
    std::erase_if(equipment, [&](const std::shared_ptr<Item>& item) {
        if (!item) return true;
        auto def = itemsList->Get(item->definitionId);
        if (!def) {
            engine::Log::Warning("SAVE: saved tool " + std::to_string(item->definitionId) +
                                 " has no definition any more; dropped");
            return true;
        }
        item->definition = engine::AssetRef<ItemDefinition>(def);
        ClampLevel(item->level, def->levels.size(), "tool " + def->name);
        return false;
    });
    for (int i = 0; i < itemsList->Count(); ++i) {
        auto def = (*itemsList)[i];
        if (!def) continue;
        bool saved = std::any_of(equipment.begin(), equipment.end(),
                                 [&](const std::shared_ptr<Item>& item) { return item->definition.get() == def.get(); });
        if (saved) continue;
        auto item = std::make_shared<Item>();
        item->definitionId = def->id;
        item->definition = engine::AssetRef<ItemDefinition>(def);
        item->durability = def->levels.empty() ? 0.0f : static_cast<float>(def->levels.front().maxDurability);
        equipment.push_back(std::move(item));
    }
}

void SerializationController::InitSaveData() {
    SaveData& save = GameState::saveData();
    const GameConfig& config = GameConfig::Instance();
    save.money = config.startMoney;
    save.premiumMoney = config.startPremium;
    save.energy = static_cast<float>(config.maxEnergy);
    GameState::isNewDay() = true;
    save.nextVehicleTimestamp = TimeUtility::AddSecondsToNow(config.NextSpawnInterval());
    if (itemsList) {
        itemsList->FillEquipment();
    } else {
        engine::Log::Error("SAVE: no tool list set; the first start has no tools");
    }
    save.prevEnergyTickTime = TimeUtility::Now();
    save.buildings.clear();
    if (buildingsList) {
        for (int i = 0; i < buildingsList->Count(); ++i) {
            auto def = (*buildingsList)[i];
            if (!def) continue;
            auto building = std::make_shared<Building>();
            building->definitionId = def->id;
            building->definition = engine::AssetRef<BuildingDefinition>(def);
            save.buildings.push_back(std::move(building));
        }
    } else {
        engine::Log::Error("SAVE: no building list set; the first start has no buildings");
    }
    CreateNewSmugglers();
    save.lastPlayedDate = Date::Now();
}

void SerializationController::CreateNewSmugglers() {
    if (!smugglers || !npcGenerator) {
        engine::Log::Error("SAVE: no smuggler list or traveller generator set; no wanted smugglers are drawn");
        return;
    }
    SmugglerRoster::CreateNewSmugglers(*smugglers, *npcGenerator);
}

void SerializationController::RequestSignIn() {
    if (!gamesService) return;
    gamesService->Authenticate([](bool success) {
        engine::Log::Info(success ? "[Social] Authenticated Success" : "[Social] Authenticated Failed");
    });
}

// ---- Day cycle -------------------------------------------------------------------------------

void SerializationController::NewDayStep() {
    SaveData& save = GameState::saveData();
    Date today = Date::Now();
    if (today == save.lastPlayedDate) return;
    save.lastPlayedDate = today;
    save.dailySpawnedCount = 0;
    save.dailyCheckedCount = 0;
    save.daysPlayed += 1;
    CreateNewSmugglers();
    GameState::isNewDay() = true;
}

// ---- Saving ----------------------------------------------------------------------------------

bool SerializationController::Save() { return SaveUtility::SaveData(SaveFileName, GameState::saveData()); }

void SerializationController::SaveAfterTutorial() {
    // During the tutorial the record is written only at each sequence start.
    if (GameState::tutorialFinished()) Save();
}

void SerializationController::OnApplicationPause(bool) { SaveAfterTutorial(); }
void SerializationController::OnApplicationFocus(bool) { SaveAfterTutorial(); }
void SerializationController::OnApplicationQuit() { SaveAfterTutorial(); }

// ---- Per-frame timers ------------------------------------------------------------------------

void SerializationController::Update() {
    if (gamesService) gamesService->Update();
    RunTimers();
}

void SerializationController::RunTimers() {
    int64_t now = TimeUtility::Now();  // one reading for the whole frame
    FinishDueUpgrades(now);
    FinishDueRepairs(now);
    ArriveTransportIfDue(now);
    RegenerateEnergy(now);
}

void SerializationController::FinishDueUpgrades(int64_t now) {
    auto buildings = GameState::saveData().buildings;  // handlers may not change the walk
    for (const auto& building : buildings) {
        if (!building || !building->isUpgrading || now < building->upgradeEndTimestamp) continue;
        building->FinishUpgrade();
        PlayNotificationSound();
    }
}

void SerializationController::FinishDueRepairs(int64_t now) {
    auto equipment = GameState::saveData().equipment;
    for (const auto& item : equipment) {
        if (!item || !item->isRepairing || now < item->repairEndTimestamp) continue;
        item->FinishRepair();
        PlayNotificationSound();
    }
}

void SerializationController::ArriveTransportIfDue(int64_t now) {
    SaveData& save = GameState::saveData();
    if (!save.storageInTransport || now < save.transportEndTimestamp) return;
    save.storageInTransport = false;

    std::vector<ContrabandType> sold;
    int sum = 0;
    int prisoners = 0;
    for (const StorageSlot& slot : save.transportStorage) {
        if (slot.occupation == SlotOccupation::Contraband) {
            sum += ContrabandValue(slot.contrabandType);
            sold.push_back(slot.contrabandType);
        } else {
            prisoners += 1;
            sum += GameConfig::Instance().prissonerValue;
        }
    }
    if (!sold.empty()) {
        Events::ContrabandSold.Raise(sold);
        EventAnalytics::ContrabandSold();
    }
    if (prisoners > 0) {
        Events::PrissonerSold.Raise(prisoners);
        EventAnalytics::PrissonerMoved();
    }
    save.transportStorage.clear();
    GameState::AddMoney(sum);
    PlayNotificationSound();
    ProgressionHooks::ShowMessage(LanguageController::GetStringFormat("notif_transport", sum), true);
    Events::TransportFinished.Raise();
}

void SerializationController::RegenerateEnergy(int64_t now) {
    SaveData& save = GameState::saveData();
    int64_t due = save.prevEnergyTickTime + TimeUtility::ToTimestamp(GameConfig::Instance().energyTickDuration);
    if (now < due) return;
    float rate = GameState::EnergyPerSecond();
    float elapsed = TimeUtility::ToSeconds(now - save.prevEnergyTickTime);
    save.prevEnergyTickTime = now;
    GameState::AddEnergy(rate * elapsed);
}

int SerializationController::ContrabandValue(ContrabandType type) const {
    if (contrabands) return contrabands->Get(type).value;  // an unknown type is logged there and worth 0
    engine::Log::Error("SAVE: no contraband list set; contraband is sold for 0");
    return 0;
}

void SerializationController::PlayNotificationSound() {
    if (playNotificationSound) playNotificationSound();
}
