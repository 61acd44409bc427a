#pragma once
// Events: the game-wide notifications. Handlers run synchronously, in subscription order;
// a raise with no handler does nothing.
#include <memory>
#include <vector>

#include "Buildings/Building.h"
#include "Contraband/ContrabandType.h"
#include "Equipment/Item.h"
#include "Quests/QuestData.h"
#include "Utility/Save/InspectionResult.h"
#include "engine/Core/Signal.h"

class Contraband;
class VehicleSplineRider;
enum class RoadSegment : int;

class Events {
public:
    inline static engine::Signal<> OnQueueStateChanged;
    inline static engine::Signal<std::shared_ptr<InspectionResult>> OnInspectionFinished;
    inline static engine::Signal<int, int> MoneyChanged;    // old value, new value
    inline static engine::Signal<int, int> PremiumChanged;  // old value, new value
    inline static engine::Signal<int, int> ExpChanged;      // old value, new value
    inline static engine::Signal<> EnergyChanged;
    inline static engine::Signal<std::shared_ptr<Building>> BuildingLeveledUp;
    inline static engine::Signal<std::shared_ptr<Item>> ItemRepaired;
    inline static engine::Signal<std::shared_ptr<Item>> ItemUpgraded;
    inline static engine::Signal<> TransportFinished;
    inline static engine::Signal<Contraband*> HiddenContrabandRevealed;
    inline static engine::Signal<Contraband*> HiddenContrabandRemoved;
    inline static engine::Signal<Contraband*> VisibleContrabandClicked;
    inline static engine::Signal<> CargoOpenned;
    inline static engine::Signal<int> OnLevelUp;  // reward index
    inline static engine::Signal<const std::vector<ContrabandType>&> ContrabandSold;
    inline static engine::Signal<int> PrissonerSold;  // count
    inline static engine::Signal<std::shared_ptr<QuestData>> QuestFinished;
    inline static engine::Signal<std::shared_ptr<QuestData>> QuestRewardReceived;
    inline static engine::Signal<> NewCarrerStarted;
    inline static engine::Signal<VehicleSplineRider*, RoadSegment> CarFinishedRiding;
    inline static engine::Signal<bool> GPDRConsentChanged;

    static void ResetForTests();  // drops every handler
};
