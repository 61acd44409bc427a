#include "game/SerializationController.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string_view>
#include <vector>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/Smugglers/SmugglerRoster.h"
#include "game/Utility/Date.h"
#include "game/Utility/MathUtility.h"
#include "game/Utility/Save/SaveDataRanges.h"
#include "game/Utility/Save/SaveUtility.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Core/Log.h"

namespace {

// A level past the last one of the definition (content shortened since the save) becomes the last.
bool ClampLevel(int& level, size_t levelCount, const std::string& what) {
    // The cast comes before the subtraction, so an empty level list gives 0 instead of a wrapped
    // unsigned number. With 3 levels, a saved 5 becomes 2 and a saved -1 becomes 0.
    int last = std::max(0, static_cast<int>(levelCount) - 1);
    if (level <= last && level >= 0) return false;
    engine::Log::Warning("SAVE: " + what + " level " + std::to_string(level) + " is outside 0.." +
                         std::to_string(last) + "; set to " + std::to_string(std::clamp(level, 0, last)));
    level = std::clamp(level, 0, last);
    return true;
}

// Links each saved record to its definition by id. A record whose id has no definition stays as
// saved, inert, so that it comes back when the content does; a definition with no record gets a
// fresh one from make(definition).
template <class Record, class List, class OnClamped, class Make>
void Relink(std::vector<std::shared_ptr<Record>>& records, const List& list, const char* what, int Record::*level,
            OnClamped onClamped, Make make) {
    // Null entries have to go first, because the loop below dereferences each record.
    std::erase(records, nullptr);
    for (const auto& record : records) {
        auto def = list.Get(record->definitionId);
        // Stored even when null: a missing definition is how the timers recognise an inert record
        // and skip it.
        record->definition = def;
        if (!def) {
            engine::Log::Warning("SAVE: saved " + std::string(what) + " " + std::to_string(record->definitionId) +
                                 " has no definition; kept as saved until its definition returns");
            continue;
        }
        // The member pointer lets the same code clamp Building::currentLevel and Item::level.
        // onClamped runs only when the level had to change.
        if (ClampLevel((*record).*level, def->levels.size(), std::string(what) + " " + def->name)) onClamped(*record);
    }
    for (int i = 0; i < list.Count(); ++i) {
        auto def = list[i];
        if (!def) continue;
        // Compares the definitions linked above, so an inert record matches nothing here. If two
        // records share an id, both stay and no third is added.
        bool saved = std::any_of(records.begin(), records.end(),
                                 [&](const std::shared_ptr<Record>& record) { return record->definition.get() == def.get(); });
        if (!saved) records.push_back(make(def));
    }
}

// The field is absent, could not be read, or a part of it could not be read: it gets its
// first-start value.
bool FieldLost(const engine::JsonProblems& problems, std::string_view field) {
    return std::any_of(problems.begin(), problems.end(), [&](const engine::JsonProblem& p) {
        return (p.path == field && !p.leftOut) || (p.path.starts_with(field) && p.path.size() > field.size() &&
                                                    p.path[field.size()] == '.');
    });
}

// A loaded value outside what the rules allow goes to the nearest allowed one.
template <class T>
void ClampLoaded(const std::string& field, T& value, T low, T high) {
    if (value >= low && value <= high) return;
    T clamped = std::clamp(value, low, high);
    engine::Log::Warning("SAVE: " + SaveUtility::GetPath(SerializationController::SaveFileName) + ": " + field + " " +
                         std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                         "; set to " + std::to_string(clamped));
    value = clamped;
}

bool IsCalendarDate(const Date& date) {
    return date.years >= 1 && date.years <= 9999 && date.months >= 1 && date.months <= 12 && date.days >= 1 &&
           date.days <= 31;
}

}  // namespace

// ---- Start-up load -------------------------------------------------------------------------

void SerializationController::Awake() { StartUpLoad(); }

void SerializationController::StartUpLoad() {
    if (shopCatalog) {
        GameState::bonusMultipliers() = shopCatalog->CheckedMultipliers();
    } else {
        engine::Log::Error("SAVE: no shop catalogue set; the default bonus multipliers stay in effect");
    }

    SaveUtility::RemoveStaleTemporary(SaveFileName);
    auto saved = SaveUtility::GetSavedData<SaveData>(SaveFileName);
    if (saved.ok) {
        GameState::saveData() = std::move(saved.data);
        SaveDataRanges::Check(GameState::saveData(), saved.problems);
        AdoptSavedRecord(saved.problems);
    } else {
        InitSaveData();
        if (saved.unreadable) damageNotice = "notif_save_unreadable";
    }
    RequestSignIn();
}

// The toast service exists from the scene's first frame on, not yet at the load.
void SerializationController::Start() {
    if (damageNotice.empty()) return;
    const std::string text = LanguageController::GetString(damageNotice);
    engine::Log::Warning("SAVE: the player is shown: " + text);
    ProgressionHooks::ShowMessage(text, false);
    damageNotice.clear();
}

void SerializationController::AdoptSavedRecord(const engine::JsonProblems& problems) {
    SaveData& save = GameState::saveData();
    if (save.inspectedNpc && !save.inspectedNpc->isInit) save.inspectedNpc = nullptr;
    if (save.inspectionResult && !save.inspectionResult->isInit) save.inspectionResult = nullptr;
    ReportDamage(problems);
    RestoreFirstStartValues(problems);
    RelinkBuildings();
    RelinkEquipment();
    ClampToRules();
    if (FieldLost(problems, "smugglers")) CreateNewSmugglers();
    NewDayStep();
}

void SerializationController::ReportDamage(const engine::JsonProblems& problems) {
    std::string path = SaveUtility::GetPath(SaveFileName);
    size_t damaged = 0;
    for (const auto& problem : problems) {
        if (problem.missing) {  // an older save, or one cut by hand: nothing to keep a copy of
            engine::Log::Info("SAVE: " + path + ": " + problem.path + " is absent; the first-start value is used");
            continue;
        }
        ++damaged;
        engine::Log::Warning("SAVE: " + path + ": " + problem.path + ": " + problem.message +
                             (problem.leftOut ? "; left out" : "; the first-start value is used"));
    }
    if (damaged == 0) return;
    damageNotice = "notif_save_damaged";
    std::string copy = SaveUtility::CopyAside(SaveFileName);
    engine::Log::Warning("SAVE: " + path + ": " + std::to_string(damaged) +
                         " part(s) could not be read; the rest of the record is kept, " +
                         (copy.empty() ? std::string("no copy of the damaged file could be made")
                                       : "the damaged file is kept as " + copy));
}

void SerializationController::RestoreFirstStartValues(const engine::JsonProblems& problems) {
    SaveData& save = GameState::saveData();
    const GameConfig& config = GameConfig::Instance();
    auto failed = [&](std::string_view field) { return FieldLost(problems, field); };
    if (failed("money")) save.money = config.startMoney;
    if (failed("premiumMoney")) save.premiumMoney = config.startPremium;
    if (failed("energy")) save.energy = static_cast<float>(config.maxEnergy);
    if (failed("nextVehicleTimestamp")) save.nextVehicleTimestamp = TimeUtility::AddSecondsToNow(config.NextSpawnInterval());
    if (failed("prevEnergyTickTime")) save.prevEnergyTickTime = TimeUtility::Now();
    // An unknown last day is today: a damaged date never starts a new day by itself.
    if (failed("lastPlayedDate") || !IsCalendarDate(save.lastPlayedDate)) {
        if (!failed("lastPlayedDate"))
            engine::Log::Warning("SAVE: " + SaveUtility::GetPath(SaveFileName) + ": lastPlayedDate " +
                                 save.lastPlayedDate.ToString() + " is no calendar date; today is used");
        save.lastPlayedDate = Date::Now();
    }
    // Lost buildings and tools come back at level 0 through the re-linking, a lost roster is drawn again.
}

void SerializationController::ClampToRules() {
    SaveData& save = GameState::saveData();
    constexpr int IntMax = std::numeric_limits<int>::max();
    ClampLoaded("money", save.money, 0, IntMax);
    ClampLoaded("premiumMoney", save.premiumMoney, 0, IntMax);
    ClampLoaded("experience", save.experience, 0, IntMax);
    ClampLoaded("rankingScore", save.rankingScore, 0, IntMax);
    ClampLoaded("energy", save.energy, 0.0f, static_cast<float>(std::max(0, GameConfig::Instance().maxEnergy)));
    ClampLoaded("tutorialSequenceIndex", save.tutorialSequenceIndex, 0, IntMax);  // past the last: finished
    ClampLoaded("currentCareerIndex", save.currentCareerIndex, -1, IntMax);      // -1: before the first
    // Past the last level: every reward collected.
    ClampLoaded("nextLevelRewardIndex", save.nextLevelRewardIndex, 0, levelsData ? levelsData->MaxLevel() : IntMax);
    for (size_t i = 0; i < save.equipment.size(); ++i) {
        if (!save.equipment[i]) continue;
        Item& item = *save.equipment[i];
        if (!item.definition || item.level < 0 || item.level >= static_cast<int>(item.definition->levels.size()))
            continue;
        float full = static_cast<float>(std::max(0, item.definition->levels[static_cast<size_t>(item.level)].maxDurability));
        ClampLoaded("equipment[" + std::to_string(i) + "].durability", item.durability, 0.0f, full);
    }
}

void SerializationController::RelinkBuildings() {
    if (!buildingsList) {  // without the list every saved building would look unknown
        engine::Log::Error("SAVE: no building list set; the saved buildings stay unlinked");
        return;
    }
    // A clamped level also ends a running upgrade, since the level it was leading to may no longer
    // exist. The second function makes the record for a definition the save does not know yet.
    Relink(
        GameState::saveData().buildings, *buildingsList, "building", &Building::currentLevel,
        [](Building& building) { building.isUpgrading = false; },
        [](const std::shared_ptr<BuildingDefinition>& def) {
            auto building = std::make_shared<Building>();
            building->definitionId = def->id;
            building->definition = engine::AssetRef<BuildingDefinition>(def);
            return building;
        });
}

void SerializationController::RelinkEquipment() {
    if (!itemsList) {  // without the list every saved tool would look unknown
        engine::Log::Error("SAVE: no tool list set; the saved tools stay unlinked");
        return;
    }
    Relink(
        GameState::saveData().equipment, *itemsList, "tool", &Item::level, [](Item&) {},
        [](const std::shared_ptr<ItemDefinition>& def) {
            auto item = std::make_shared<Item>();
            item->definitionId = def->id;
            item->definition = engine::AssetRef<ItemDefinition>(def);
            // A new tool starts with the full durability of its first level. The empty check is
            // needed because front() on an empty vector is undefined.
            item->durability = def->levels.empty() ? 0.0f : static_cast<float>(def->levels.front().maxDurability);
            return item;
        });
}

void SerializationController::InitSaveData() {
    SaveData& save = GameState::saveData();
    const GameConfig& config = GameConfig::Instance();
    save.money = config.startMoney;
    save.premiumMoney = config.startPremium;
    save.energy = static_cast<float>(config.maxEnergy);
    // Set by hand, because the first start does not go through NewDayStep, which sets it for a
    // loaded game.
    GameState::isNewDay() = true;
    save.nextVehicleTimestamp = TimeUtility::AddSecondsToNow(config.NextSpawnInterval());
    if (itemsList) {
        itemsList->FillEquipment();
    } else {
        engine::Log::Error("SAVE: no tool list set; the first start has no tools");
    }
    save.prevEnergyTickTime = TimeUtility::Now();
    // The loop below appends, so without clearing, buildings already in the record would be there
    // twice.
    save.buildings.clear();
    if (buildingsList) {
        for (int i = 0; i < buildingsList->Count(); ++i) {
            auto def = (*buildingsList)[i];
            // A null entry in the list is skipped, as in Relink; def->id below would dereference
            // it.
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
    // With today stored, loading this save again on the same day does not start a second day.
    save.lastPlayedDate = Date::Now();
}

void SerializationController::CreateNewSmugglers() {
    // If either is missing the roster stays as it is, and the load or the day step carries on.
    if (!smugglers || !npcGenerator) {
        engine::Log::Error("SAVE: no smuggler list or traveller generator set; no wanted smugglers are drawn");
        return;
    }
    SmugglerRoster::CreateNewSmugglers(*smugglers, *npcGenerator);
}

void SerializationController::RequestSignIn() {
    if (!gamesService) return;
    // The result is only logged, so loading does not depend on it. The callback captures nothing,
    // so it can come late without relying on this object.
    gamesService->Authenticate([](bool success) {
        engine::Log::Info(success ? "[Social] Authenticated Success" : "[Social] Authenticated Failed");
    });
}

// ---- Day cycle -------------------------------------------------------------------------------

void SerializationController::NewDayStep() {
    SaveData& save = GameState::saveData();
    Date today = Date::Now();
    // Any other date counts as one new day, an earlier one included. After five days away
    // daysPlayed grows by 1, not by 5.
    if (today == save.lastPlayedDate) return;
    save.lastPlayedDate = today;
    save.dailySpawnedCount = 0;
    save.dailyCheckedCount = 0;
    save.daysPlayed += 1;
    // The wanted smugglers are replaced with each new day, so a roster lasts until the first load
    // on another date.
    CreateNewSmugglers();
    GameState::isNewDay() = true;
}

// ---- Saving ----------------------------------------------------------------------------------

bool SerializationController::Save() {
    SaveFailure failure;
    if (SaveUtility::SaveData(SaveFileName, GameState::saveData(), &failure)) return true;
    // The player plays on: they must know that what they do now is not kept. The next save
    // point writes the whole record again.
    const std::string notice = SaveFailedNotice(failure.code);
    engine::Log::Warning("SAVE: the player is shown: " + notice);
    ProgressionHooks::ShowMessage(notice, false);
    return false;
}

std::string SerializationController::SaveFailedNotice(std::error_code code) {
    const char* reason = "notif_save_failed_other";
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large
#ifdef EDQUOT
        || code.value() == EDQUOT
#endif
    )
        reason = "notif_save_failed_full";
    else if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
             code == std::errc::operation_not_permitted)
        reason = "notif_save_failed_readonly";
    return LanguageController::GetStringFormat("notif_save_failed", LanguageController::GetString(reason));
}

void SerializationController::SaveAfterTutorial() {
    // During the tutorial the record is written only at each sequence start.
    if (GameState::tutorialFinished()) Save();
}

// The flag is ignored, here and for focus, so the record is written on coming back as well as on
// leaving.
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
    // The copied vector still shares its Building objects with the save, so FinishUpgrade changes
    // the saved building, while a handler that adds or removes entries cannot invalidate the loop.
    auto buildings = GameState::saveData().buildings;  // handlers may not change the walk
    for (const auto& building : buildings) {
        // A building whose definition is missing waits, inert, until it returns.
        if (!building || !building->definition || !building->isUpgrading || now < building->upgradeEndTimestamp)
            continue;
        building->FinishUpgrade();
        PlayNotificationSound();
    }
}

void SerializationController::FinishDueRepairs(int64_t now) {
    // Copied for the same reason as the buildings in FinishDueUpgrades.
    auto equipment = GameState::saveData().equipment;
    for (const auto& item : equipment) {
        // A repair is due at its end timestamp exactly, not just after it. Repairs that ended
        // while the game was closed are finished on the first frame.
        if (!item || !item->definition || !item->isRepairing || now < item->repairEndTimestamp) continue;
        item->FinishRepair();
        PlayNotificationSound();
    }
}

void SerializationController::ArriveTransportIfDue(int64_t now) {
    SaveData& save = GameState::saveData();
    if (!save.storageInTransport || now < save.transportEndTimestamp) return;
    // Cleared before any event is raised, so handlers see the transport as arrived and a nested
    // call returns at once instead of selling the load twice.
    save.storageInTransport = false;

    std::vector<ContrabandType> sold;
    int sum = 0;
    int prisoners = 0;
    for (const StorageSlot& slot : save.transportStorage) {
        if (slot.occupation == SlotOccupation::Contraband) {
            // The sum stops at the limit of int; plain addition past it would be undefined. Pieces
            // worth 100 and 250 with one prisoner worth 300 give 650.
            sum = MathUtility::SaturatingAdd(sum, ContrabandValue(slot.contrabandType));
            sold.push_back(slot.contrabandType);
        } else {
            // A place that does not hold contraband is paid as a prisoner, so the transport list
            // must contain only occupied places.
            prisoners += 1;
            sum = MathUtility::SaturatingAdd(sum, GameConfig::Instance().prissonerValue);
        }
    }
    if (!sold.empty()) {
        // Handlers get one entry for each piece sold, repeated types included. A load of prisoners
        // alone does not raise this event.
        Events::ContrabandSold.Raise(sold);
        EventAnalytics::ContrabandSold();
    }
    if (prisoners > 0) {
        Events::PrissonerSold.Raise(prisoners);
        EventAnalytics::PrissonerMoved();
    }
    // Emptied after the sale events, so their handlers can still read the load, and before the
    // finish event, whose handlers find the transport ready for a new one.
    save.transportStorage.clear();
    GameState::AddMoney(sum);
    PlayNotificationSound();
    ProgressionHooks::ShowMessage(LanguageController::GetStringFormat("notif_transport", sum), true);
    // Raised last, when the flag, the load and the money are settled. It also comes for an empty
    // transport, which pays 0.
    Events::TransportFinished.Raise();
}

void SerializationController::RegenerateEnergy(int64_t now) {
    SaveData& save = GameState::saveData();
    // Compared as the time since the last step: a sum with a long tick duration could overflow.
    if (now - save.prevEnergyTickTime < TimeUtility::ToTimestamp(GameConfig::Instance().energyTickDuration)) return;
    float rate = GameState::EnergyPerSecond();
    // The whole time since the last step is paid, not just one tick. With a tick of 60 seconds,
    // 150 seconds elapsed and a rate of 0.1, this gives 15 energy, not 6.
    float elapsed = TimeUtility::ToSeconds(now - save.prevEnergyTickTime);
    // Moved to now rather than on by one tick, because the elapsed time is paid in full below; an
    // older value would pay part of it again.
    save.prevEnergyTickTime = now;
    GameState::AddEnergy(rate * elapsed);
}

int SerializationController::ContrabandValue(ContrabandType type) const {
    if (contrabands) return contrabands->Get(type).value;  // an unknown type is logged there and worth 0
    // Worth 0 rather than a failure, so the transport still arrives and any prisoners in it are
    // still paid.
    engine::Log::Error("SAVE: no contraband list set; contraband is sold for 0");
    return 0;
}

void SerializationController::PlayNotificationSound() {
    // The sound is optional: without a callback the timers do the same work silently.
    if (playNotificationSound) playNotificationSound();
}
