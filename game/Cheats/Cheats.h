#pragma once
// Cheats: console commands that change the game state directly for testing. The console runs
// each on every live Cheats component. They skip the game's own limits (daily limit, capacity,
// balances) on purpose, but refuse indices the content cannot serve.
#include <memory>
#include <string>

#include "engine/Scene/Component.h"

class CheatsNPCList;
class ConsoleCommandRegistry;
class NPCDataGenerator;
class RegulationsList;
class VehicleQueueControler;

class Cheats : public engine::Component {
public:
    std::shared_ptr<NPCDataGenerator> npcGenerator;
    std::shared_ptr<RegulationsList> regulations;
    std::shared_ptr<CheatsNPCList> cheatNPC;

    void SetRegulation(int index);
    void AddNpcToQueue(int carIndex);  // -1: a random vehicle
    void RecordNPC(const std::string& name);
    void RestoreNPC(const std::string& name);
    void ListRecordedNPC();
    void AddMoney(int amount);
    void AddPremium(int amount);
    void AddExp(int amount);
    void AddEnergy(int amount);
    void ResetQueue();
    void TEST(int a, int b, int c);

    static void RegisterConsoleCommands(ConsoleCommandRegistry& registry);

private:
    static void ReplaceRunningInspection(VehicleQueueControler& queue);
};
