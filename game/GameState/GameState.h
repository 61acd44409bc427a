#pragma once
// GameState: the live progress of the player and the rules for changing money, premium
// currency, energy and experience and for the capacities that follow from the buildings.
#include <memory>
#include <vector>

#include "game/Buildings/BuildingBonusType.h"
#include "game/Buildings/BuildingDefinition.h"
#include "game/Documents/NPCData.h"
#include "game/Equipment/Item.h"
#include "game/Equipment/ItemType.h"
#include "game/Utility/Save/SaveData.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/shop/BonusMultipliers.h"

class BaseView;
class BuildingsController;
class CargoPlace;
class ContrabandSearcher;

class GameState {
public:
    // The game's process state, kept in the engine context: a fresh context is a fresh game, so
    // nothing here needs a reset of its own.
    static SaveData& saveData();
    static bool& isNewDay();          // not saved
    static bool& tutorialFinished();  // not saved
    static BonusMultipliers& bonusMultipliers();
    static std::vector<engine::Ref<BaseView>>& activeViews();  // the view stack, top last
    static engine::Ref<BuildingsController>& buildingsConroller();  // registered at its creation
    // The tutorial manager registers itself here; a destroyed one reads as absent.
    static engine::Ref<engine::Component>& tutorialManager();
    static engine::Ref<CargoPlace>& cargoPlace();  // registered at its creation, never cleared
    static engine::Ref<ContrabandSearcher>& searcher();  // registered on its first frame

    // Capacities (bonuses become whole slots by truncation)
    static float GetBuildingBonus(BuildingBonusType type);  // summed over the levels reached
    static int QueueMaxCapacity();
    static int QueueDailyLimit();
    static int StorageCapacity();
    static int PrisonCapacity();
    static int PrisonSpaceLeft();  // may be zero or negative
    static float EnergyPerSecond();

    // Currencies; events carry (old, new) after the record already holds the new value
    static void AddMoney(int points);     // no clamp
    static bool RemoveMoney(int points);  // false and no change when money < points
    static bool HaveMoney(int money);
    static void AddPremiumMoney(int points);
    static bool RemovePremium(int points);
    static void AddEnergy(float points);  // times the energy multiplier, capped at maxEnergy
    static bool RemoveEnergy(int points);
    static void AddExp(int amount);       // times the experience multiplier, halves to even

    // Look-ups; null when nothing matches
    static std::shared_ptr<Item> GetItem(ItemType type);
    static std::shared_ptr<Building> GetBuilding(const BuildingDefinition* definition);
    static std::shared_ptr<NPCData> GetSmugglerNPCBySpawnIndex(int index);

    static void Reset();  // the state of first use, inside the running context (a restart)
};
