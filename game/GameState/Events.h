#pragma once
// Events: the game-wide notifications. Handlers run synchronously, in subscription order;
// a raise with no handler does nothing. The handlers live in the engine context (GameSignal),
// so a fresh context has none.
#include <memory>
#include <vector>

#include "game/Buildings/Building.h"
#include "game/Contraband/ContrabandType.h"
#include "game/Equipment/Item.h"
#include "game/Quests/QuestData.h"
#include "game/Utility/Save/InspectionResult.h"
#include "game/GameState/GameSignal.h"

class Contraband;
class VehicleSplineRider;
enum class RoadSegment : int;

class Events {
public:
    inline static GameSignal<> OnQueueStateChanged;
    inline static GameSignal<std::shared_ptr<InspectionResult>> OnInspectionFinished;
    inline static GameSignal<int, int> MoneyChanged;    // old value, new value
    inline static GameSignal<int, int> PremiumChanged;  // old value, new value
    inline static GameSignal<int, int> ExpChanged;      // old value, new value
    inline static GameSignal<> EnergyChanged;
    inline static GameSignal<std::shared_ptr<Building>> BuildingLeveledUp;
    inline static GameSignal<std::shared_ptr<Item>> ItemRepaired;
    inline static GameSignal<std::shared_ptr<Item>> ItemUpgraded;
    inline static GameSignal<> TransportFinished;
    inline static GameSignal<Contraband*> HiddenContrabandRevealed;
    inline static GameSignal<Contraband*> HiddenContrabandRemoved;
    inline static GameSignal<Contraband*> VisibleContrabandClicked;
    inline static GameSignal<> CargoOpenned;
    inline static GameSignal<int> OnLevelUp;  // reward index
    inline static GameSignal<const std::vector<ContrabandType>&> ContrabandSold;
    inline static GameSignal<int> PrissonerSold;  // count
    inline static GameSignal<std::shared_ptr<QuestData>> QuestFinished;
    inline static GameSignal<std::shared_ptr<QuestData>> QuestRewardReceived;
    inline static GameSignal<> NewCarrerStarted;
    inline static GameSignal<VehicleSplineRider*, RoadSegment> CarFinishedRiding;
    inline static GameSignal<bool> GPDRConsentChanged;
};
