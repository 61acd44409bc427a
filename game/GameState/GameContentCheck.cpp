#include "game/GameState/GameContentCheck.h"

#include <algorithm>
#include <map>
#include <memory>

#include "game/Buildings/BuildingsList.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameConfig.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/CareerOrder.h"
#include "game/Quests/QuestsList.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Tutorial/TutorialTravellers.h"
#include "game/Tutorial/TutorialsList.h"
#include "engine/Resources/Resources.h"
#include "game/shop/ShopCatalog.h"

namespace {

class Checker {
public:
    // The asset the scenes look up by this name; null (and a problem) when it is missing.
    template <class T>
    std::shared_ptr<T> Required(const std::string& name, const char* folder) {
        // The look-up goes by name alone; folder only gives the message a place to point to, since
        // an absent asset has no source file. Without a GameConfig the line reads "config/:
        // GameConfig: no such asset, and the game needs it".
        auto asset = engine::Resources::Load<T>(name);
        if (!asset) Add(std::string(folder) + "/", name, "no such asset, and the game needs it");
        return asset;
    }

    void NotEmpty(const engine::ScriptableObject& asset, const std::string& field, size_t size) {
        if (size == 0) Add(asset, field, "must not be empty");
    }
    void Set(const engine::ScriptableObject& asset, const std::string& field, bool linked) {
        if (!linked) Add(asset, field, "must name an asset");
    }

    // Ids of one list's definitions, which saved records refer to.
    template <class List>
    void UniqueIds(const List& list) {
        // The map is new for each call, so an id may recur in another list but not within this
        // one. For ids 3, 5, 3 the last emplace fails and keeps the first entry, so elements[2] is
        // reported with the name of elements[0].
        std::map<int, std::string> seen;
        for (size_t i = 0; i < list.elements.size(); ++i) {
            const auto& element = list.elements[i];
            // An empty slot has no id to compare; it is passed over and not reported.
            if (!element) continue;
            auto [it, added] = seen.emplace(element->id, element->name);
            if (!added)
                Add(list, "elements[" + std::to_string(i) + "]",
                    "id " + std::to_string(element->id) + " of " + element->name + " is also that of " + it->second);
        }
    }

    // Amounts of money, experience, energy and durability: never negative, and small enough that
    // the sums the rules make of them stay far inside the int range.
    static constexpr int MaxAmount = 100'000'000;
    void Amount(const engine::ScriptableObject& asset, const std::string& field, int value) {
        if (value < 0 || value > MaxAmount)
            Add(asset, field, std::to_string(value) + " is outside 0.." + std::to_string(MaxAmount));
    }

    void Add(const engine::ScriptableObject& asset, const std::string& field, const std::string& what) {
        // An asset without a sourceFile is reported under its own name.
        Add(asset.sourceFile.empty() ? asset.name : asset.sourceFile, field, what);
    }
    void Add(const std::string& file, const std::string& field, const std::string& what) {
        problems.push_back(file + ": " + field + ": " + what);
    }

    std::vector<std::string> problems;
};

void CheckConfig(Checker& c) {
    auto config = c.Required<GameConfig>("GameConfig", "config");
    if (!config) return;
    c.NotEmpty(*config, "spawnIntervals", config->spawnIntervals.size());
    c.NotEmpty(*config, "contrabandChances", config->contrabandChances.size());
    c.NotEmpty(*config, "documentMismatchChances", config->documentMismatchChances.size());
    c.Amount(*config, "startMoney", config->startMoney);
    c.Amount(*config, "startPremium", config->startPremium);
    c.Amount(*config, "maxEnergy", config->maxEnergy);
    c.Amount(*config, "prissonerValue", config->prissonerValue);
    c.Amount(*config, "dailyQuestReward", config->dailyQuestReward);
    for (size_t i = 0; i < config->inspectionRewards.size(); ++i) {
        const std::string field = "inspectionRewards[" + std::to_string(i) + "].";
        c.Amount(*config, field + "exp", config->inspectionRewards[i].exp);
        c.Amount(*config, field + "rankingScore", config->inspectionRewards[i].rankingScore);
    }
}

void CheckLevels(Checker& c, const PlayerLevelData& levels) {
    for (size_t i = 0; i < levels.levelData.size(); ++i) {
        const std::string field = "levelData[" + std::to_string(i) + "].";
        c.Amount(levels, field + "expNeeded", levels.levelData[i].expNeeded);
        c.Amount(levels, field + "moneyReward", levels.levelData[i].moneyReward);
        c.Amount(levels, field + "premiumReward", levels.levelData[i].premiumReward);
    }
}

void CheckAmounts(Checker& c, const BuildingDefinition& building) {
    for (size_t i = 0; i < building.levels.size(); ++i)
        c.Amount(building, "levels[" + std::to_string(i) + "].upgradeCost", building.levels[i].upgradeCost);
}

void CheckAmounts(Checker& c, const ItemDefinition& item) {
    for (size_t i = 0; i < item.levels.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "].";
        c.Amount(item, field + "maxDurability", item.levels[i].maxDurability);
        c.Amount(item, field + "repairCost", item.levels[i].repairCost);
        c.Amount(item, field + "upgradeCost", item.levels[i].upgradeCost);
    }
}

template <class List>
void CheckLevelledList(Checker& c, const std::shared_ptr<List>& list) {
    if (!list) return;
    c.NotEmpty(*list, "elements", list->elements.size());
    c.UniqueIds(*list);
    for (const auto& element : list->elements) {
        if (!element) continue;
        c.NotEmpty(*element, "levels", element->levels.size());
        CheckAmounts(c, *element);
    }
}

// Runs for the list loaded by name and again for the one the generator links to; when both are the
// same asset, the doubled problems are merged in Run.
void CheckCountries(Checker& c, const CountryDataList& countries) {
    c.NotEmpty(countries, "elements", countries.elements.size());
    c.UniqueIds(countries);
    for (const auto& country : countries.elements) {
        if (!country) continue;
        c.NotEmpty(*country, "firstNames", country->firstNames.size());
        c.NotEmpty(*country, "surnames", country->surnames.size());
        c.NotEmpty(*country, "stamps", country->stamps.size());
    }
}

void CheckGenerator(Checker& c) {
    auto generator = c.Required<NPCDataGenerator>("NPCDataGenerator", "npc");
    if (!generator) return;
    const NPCDataGenerator& g = *generator;
    // A missing link is reported here, and a list is looked into only when its link is set, as
    // those tests dereference it.
    c.Set(g, "countries", static_cast<bool>(g.countries));
    if (g.countries) CheckCountries(c, *g.countries);
    c.Set(g, "regulations", static_cast<bool>(g.regulations));
    c.Set(g, "cargoList", static_cast<bool>(g.cargoList));
    if (g.cargoList) c.NotEmpty(*g.cargoList, "elements", g.cargoList->elements.size());
    c.Set(g, "ourCountry", static_cast<bool>(g.ourCountry));
    c.Set(g, "passportDefinition", static_cast<bool>(g.passportDefinition));
    c.Set(g, "citizenIDDefinition", static_cast<bool>(g.citizenIDDefinition));
    c.Set(g, "entryPermitDefinition", static_cast<bool>(g.entryPermitDefinition));
    c.Set(g, "cargoListDefinition", static_cast<bool>(g.cargoListDefinition));
    c.NotEmpty(g, "proffesions", g.proffesions.size());
    c.NotEmpty(g, "vaccinations", g.vaccinations.size());
}

// The tutorial is optional, but a script it cannot play would leave a first start stuck.
void CheckTutorial(Checker& c) {
    auto script = engine::Resources::Load<TutorialsList>("TutorialsList");
    if (!script) return;
    auto travellers = engine::Resources::Load<TutorialTravellers>("TutorialTravellers");
    const size_t count = travellers ? travellers->npcs.size() : 0;
    for (size_t i = 0; i < script->sequences.size(); ++i) {
        const auto& sequence = script->sequences[i];
        c.Set(*script, "sequences[" + std::to_string(i) + "]", static_cast<bool>(sequence));
        if (!sequence) continue;
        for (size_t s = 0; s < sequence->steps.size(); ++s) {
            const TutorialStep& step = sequence->steps[s];
            if (step.type == TutorialStepType::AddCar && (step.npcIndex < 0 || static_cast<size_t>(step.npcIndex) >= count))
                c.Add(*sequence, "steps[" + std::to_string(s) + "].npcIndex",
                      std::to_string(step.npcIndex) + " is not one of the " + std::to_string(count) +
                          " travellers of TutorialTravellers");
        }
    }
}

// Progress and targets are looked up by id in the quest list, so every career quest must be
// there; a target below 1 never finishes, and None or FinishDailyMissions never advance.
void CheckQuests(Checker& c) {
    auto quests = c.Required<QuestsList>("QuestsList", "quests");
    if (!quests) return;
    c.NotEmpty(*quests, "elements", quests->elements.size());
    c.UniqueIds(*quests);
    for (const auto& quest : quests->elements) {
        if (!quest) continue;
        if (quest->targetValue < 1)
            c.Add(*quest, "targetValue", std::to_string(quest->targetValue) + " is below 1: the quest never finishes");
        c.Amount(*quest, "reward", quest->reward);
    }
    for (const char* name : CareerOrder::Names) {
        auto career = c.Required<CareerQuests>(name, "quests");
        if (!career) continue;
        c.NotEmpty(*career, "quests", career->quests.size());
        for (size_t i = 0; i < career->quests.size(); ++i) {
            const auto quest = career->quests[i].Lock();
            const std::string field = "quests[" + std::to_string(i) + "]";
            if (!quest) {
                c.Add(*career, field, "names no quest (" + career->quests[i].WantedName() + ")");
                continue;
            }
            if (quest->type == QuestType::None || quest->type == QuestType::FinishDailyMissions)
                c.Add(*career, field, quest->name + " is of a type that never advances: the career never ends");
            const auto listed = quests->Get(quest->id);
            if (listed.get() != quest.get())
                c.Add(*career, field, quest->name + " is not in the QuestsList");
        }
    }
}

}  // namespace

std::vector<std::string> GameContentCheck::Run() {
    Checker c;
    CheckConfig(c);
    c.Required<ShopCatalog>("ShopCatalog", "shop");
    if (auto contraband = c.Required<ContrabandTypesList>("ContrabandTypesList", "contraband"))
        for (size_t i = 0; i < contraband->elements.size(); ++i)
            c.Amount(*contraband, "elements[" + std::to_string(i) + "].value", contraband->elements[i].value);
    c.Required<DocumentsList>("DocumentsList", "documents");
    if (auto levels = c.Required<PlayerLevelData>("PlayerLevelData", "levels")) CheckLevels(c, *levels);
    CheckLevelledList(c, c.Required<BuildingsList>("BuildingsList", "buildings"));
    CheckLevelledList(c, c.Required<ItemsList>("ItemsList", "equipment"));
    if (auto countries = c.Required<CountryDataList>("CountryDataList", "countries")) CheckCountries(c, *countries);
    if (auto cargo = c.Required<CargoTypesList>("CargoTypesList", "cargo")) {
        c.NotEmpty(*cargo, "elements", cargo->elements.size());
        c.UniqueIds(*cargo);
    }
    if (auto regulations = c.Required<RegulationsList>("RegulationsList", "regulations")) c.UniqueIds(*regulations);
    if (auto smugglers = c.Required<SmugglersList>("SmugglersList", "smugglers")) {
        c.UniqueIds(*smugglers);
        if (auto config = engine::Resources::Load<GameConfig>("GameConfig");
            config && smugglers->Count() < config->maxSmugglers)
            c.Add(*smugglers, "elements",
                  "holds " + std::to_string(smugglers->Count()) + " smugglers, fewer than maxSmugglers (" +
                      std::to_string(config->maxSmugglers) + ")");
    }
    CheckGenerator(c);
    CheckQuests(c);
    CheckTutorial(c);
    // The generator shares its lists with the scenes: say each problem once.
    std::vector<std::string> once;
    for (auto& problem : c.problems)
        if (std::find(once.begin(), once.end(), problem) == once.end()) once.push_back(std::move(problem));
    return once;
}
