#pragma once
// SerializationController: the main scene's keeper of the save record. It runs first of all the
// scene's components: at creation it loads "save.dat" (or builds the first-start record), re-links
// the saved buildings and tools to their definitions and starts a new game day when the date has
// changed. A damaged save keeps every part that reads: the rest gets its first-start value, the
// file as it was is kept aside and the player is told on the first frame. Every frame it
// completes the waits whose end has passed (upgrades, repairs, the transport) and credits
// regenerated energy. It saves on focus changes, pauses and quit once the tutorial is over; a
// save that cannot be written is shown to the player and tried again at the next save point.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "game/Buildings/BuildingsList.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/Equipment/ItemsList.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/PlayerLevelData.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Social/IGamesService.h"
#include "engine/Json/Json.h"
#include "engine/Scene/Component.h"
#include "game/shop/ShopCatalog.h"

class SerializationController : public engine::Component {
public:
    static constexpr const char* SaveFileName = "save.dat";
    static constexpr int FirstExecutionOrder = -10000;  // before every other component of the scene

    // Set by the scene builder.
    std::shared_ptr<ItemsList> itemsList;
    std::shared_ptr<BuildingsList> buildingsList;
    std::shared_ptr<ContrabandTypesList> contrabands;
    std::shared_ptr<SmugglersList> smugglers;
    std::shared_ptr<NPCDataGenerator> npcGenerator;
    std::shared_ptr<ShopCatalog> shopCatalog;
    std::shared_ptr<PlayerLevelData> levelsData;  // bounds the next level reward; unset: no bound
    std::shared_ptr<IGamesService> gamesService;
    std::function<void()> playNotificationSound;  // the generic notification clip, wired by the scene builder

    int ExecutionOrder() const override { return FirstExecutionOrder; }

    static bool Save();           // writes GameState::saveData() to "save.dat"; a failure is shown to the player
    static std::string SaveFailedNotice(std::error_code code);  // the player's text for why a save failed
    void InitSaveData();          // completes the fresh record as the first-start record
    void CreateNewSmugglers();    // draws today's roster of wanted smugglers
    void NewDayStep();            // a new game day when today's date differs from the saved one
    void RunTimers();             // the per-frame work, at the current time

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void StartUpLoad();
    void AdoptSavedRecord(const engine::JsonProblems& problems);
    void ReportDamage(const engine::JsonProblems& problems);
    void RestoreFirstStartValues(const engine::JsonProblems& problems);
    void ClampToRules();  // after the re-linking: tool ranges come from their definitions
    void RelinkBuildings();
    void RelinkEquipment();
    void RequestSignIn();
    void SaveAfterTutorial();

    std::string damageNotice;  // text key of what the player is told about a damaged save, or empty

    void FinishDueUpgrades(int64_t now);
    void FinishDueRepairs(int64_t now);
    void ArriveTransportIfDue(int64_t now);
    void RegenerateEnergy(int64_t now);
    int ContrabandValue(ContrabandType type) const;
    void PlayNotificationSound();
};
