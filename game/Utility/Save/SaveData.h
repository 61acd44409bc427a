/*
 * Gathers the player's progress in one object with public fields, and Visit hands each of them
 * with its key to a visitor. The larger records, such as queue entries, buildings and items, are
 * held through shared pointers, so game code can work on the same objects that are saved.
 * SaveDataRanges::Check goes over many of the counts and times here and sets those out of range to
 * zero.
 */
#pragma once
// SaveData: the whole persistent progress of the player, written whole as JSON (keys = field
// names, in this order).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Buildings/Building.h"
#include "game/Equipment/Item.h"
#include "game/Quests/QuestData.h"
#include "game/Smugglers/SmugglerData.h"
#include "game/Utility/Date.h"
#include "game/Utility/Save/InspectionResult.h"
#include "game/Utility/Save/StorageSlot.h"
#include "game/Vehicles/QueueEntry.h"

class SaveData {
public:
    int VERSION = 0;
    int daysPlayed = 0;
    Date lastPlayedDate;
    // The limits for this and the other checked times are 0 to SaveDataRanges::MaxTicks, so 0 is a
    // valid value.
    int64_t nextVehicleTimestamp = 0;  // ticks
    std::vector<std::shared_ptr<QueueEntry>> npcQueue;  // head first
    // This pointer and inspectionResult follow the same null rule, so starting or ending an
    // inspection has to change both.
    std::shared_ptr<QueueEntry> inspectedNpc;           // null when no inspection runs
    std::shared_ptr<InspectionResult> inspectionResult;  // null when no inspection runs
    int dailySpawnedCount = 0;
    int dailyCheckedCount = 0;
    int money = 0;
    int premiumMoney = 0;
    int nextLevelRewardIndex = 0;
    int experience = 0;
    int64_t prevEnergyTickTime = 0;
    float energy = 0.0f;
    int finishedInspectionsCount = 0;
    int tutorialSequenceIndex = 0;
    std::vector<std::string> showedTutorialViews;
    bool storageInTransport = false;
    int64_t transportStartTimestamp = 0;
    int64_t transportEndTimestamp = 0;
    std::vector<StorageSlot> contrabandStorage;
    std::vector<StorageSlot> prisonStorage;
    std::vector<StorageSlot> transportStorage;
    // Entries can be null: the range check skips them, and other loops over this list or equipment
    // need the same test.
    std::vector<std::shared_ptr<Building>> buildings;
    std::vector<std::shared_ptr<Item>> equipment;
    int allSmugglersCount = 0;
    std::vector<SmugglerData> smugglers;
    int currentRegulationId = 0;
    int64_t lastRegulationChange = 0;
    // The start value -1 is below the range RangeCheck::Count accepts; passing this field through
    // it would turn "no career" into index 0.
    int currentCareerIndex = -1;  // -1 before the first career
    std::vector<std::shared_ptr<QuestData>> questData;
    bool dailyRewardCollected = false;
    int64_t nextCurrencyAdTimestamp = 0;
    int queueUpgradeBoughtCount = 0;
    // The key in Visit repeats this spelling, so a changed key would no longer match the one in
    // stored saves.
    std::vector<int> inHouseAdsIndeces;
    int rankingScore = 0;
    bool GPDRAccepted = false;

    // Not const, because a reading visitor assigns to the fields through the references it gets. A
    // field added to the class needs a line here too, or it is not saved.
    template <class V>
    void Visit(V& v) {
        v("VERSION", VERSION);
        v("daysPlayed", daysPlayed);
        // Date has a Visit of the same form, with the keys years, months and days.
        v("lastPlayedDate", lastPlayedDate);
        v("nextVehicleTimestamp", nextVehicleTimestamp);
        v("npcQueue", npcQueue);
        v("inspectedNpc", inspectedNpc);
        v("inspectionResult", inspectionResult);
        v("dailySpawnedCount", dailySpawnedCount);
        v("dailyCheckedCount", dailyCheckedCount);
        v("money", money);
        v("premiumMoney", premiumMoney);
        v("nextLevelRewardIndex", nextLevelRewardIndex);
        v("experience", experience);
        v("prevEnergyTickTime", prevEnergyTickTime);
        v("energy", energy);
        v("finishedInspectionsCount", finishedInspectionsCount);
        v("tutorialSequenceIndex", tutorialSequenceIndex);
        v("showedTutorialViews", showedTutorialViews);
        v("storageInTransport", storageInTransport);
        v("transportStartTimestamp", transportStartTimestamp);
        v("transportEndTimestamp", transportEndTimestamp);
        v("contrabandStorage", contrabandStorage);
        v("prisonStorage", prisonStorage);
        v("transportStorage", transportStorage);
        v("buildings", buildings);
        v("equipment", equipment);
        v("allSmugglersCount", allSmugglersCount);
        v("smugglers", smugglers);
        v("currentRegulationId", currentRegulationId);
        v("lastRegulationChange", lastRegulationChange);
        v("currentCareerIndex", currentCareerIndex);
        v("questData", questData);
        v("dailyRewardCollected", dailyRewardCollected);
        v("nextCurrencyAdTimestamp", nextCurrencyAdTimestamp);
        v("queueUpgradeBoughtCount", queueUpgradeBoughtCount);
        v("inHouseAdsIndeces", inHouseAdsIndeces);
        v("rankingScore", rankingScore);
        v("GPDRAccepted", GPDRAccepted);
    }
};
