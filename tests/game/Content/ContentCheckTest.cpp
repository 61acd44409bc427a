// The real content folder: every file loads, ids are unique, links resolve, every text key our
// assets name exists in every locale, and the traveller content is complete enough to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/Contraband.h"
#include "game/Documents/DocumentFieldTypeNames.h"
#include "game/Localization/LanguageController.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/UI/Hud/HudTemplate.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Leaderboard/LeaderboardScreen.h"
#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/UI/Result/ResultTemplates.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Settings/SettingsScreen.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/Result/InspectionResultView.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentsList.h"
#include "game/GameState/GameAssets.h"
#include "game/GameState/GameContentCheck.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/NPC/EntryReasonNames.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Regulations/AgeCondition.h"
#include "game/Regulations/CargoCategoryCondition.h"
#include "game/Regulations/CargoLimitCondition.h"
#include "game/Regulations/EntryReasonCondition.h"
#include "game/Regulations/NoCargoCondition.h"
#include "game/Regulations/ProhibitedProffesionCondition.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Regulations/VaccineCondition.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Quests/CareerOrder.h"
#include "game/Quests/QuestsList.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Text.h"
#include "game/Equipment/ItemsList.h"
#include "game/PlayerLevelData.h"
#include "game/GameState/GameStateFixture.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// The macro is a string literal that the compiler joins to "/content", so the tests read the
// folder in the source tree whatever directory they are started from.
const fs::path ContentDir = CHECKPOINT_SOURCE_DIR "/content";

// Loads the whole content folder anew before each test and keeps both the log and the number of
// files loaded. Only the first test looks at those two; the others read the assets through
// Resources.
class ContentCheckTest : public testing::Test {
protected:
    void SetUp() override {
        // Each loader returns how many files it took in. The sum is later compared with a count
        // made from the disk, so both calls must be part of it.
        loaded = LoadGameContent(ContentDir.string()) + InitDeveloperTools(ContentDir.string());
    }

    // Fetches one asset by name. It uses EXPECT because ASSERT cannot be used in a function that
    // returns a value: a missing asset is reported by name and null goes back to the caller.
    template <class T>
    static std::shared_ptr<T> One(const std::string& name) {
        auto asset = Resources::Load<T>(name);
        EXPECT_TRUE(asset) << name;
        return asset;
    }

    // As a member this is constructed before SetUp runs, so it catches the errors logged while the
    // content loads.
    LogCapture log;
    int loaded = 0;
};

// Each locale's "Lang" table as read from its folder.
std::map<std::string, engine::Json> LocaleTables() {
    std::map<std::string, engine::Json> tables;
    for (const auto& locale : fs::directory_iterator(ContentDir / "localization")) {
        // Loose files beside the locale folders are not locales, so they get no table.
        if (!locale.is_directory()) continue;
        std::ifstream in(locale.path() / "Lang.json");
        EXPECT_TRUE(in) << locale.path();
        // The false argument turns off parse exceptions. A malformed file then gives a discarded
        // value in which no key is found, so it shows up as missing keys and not as a crash.
        tables[locale.path().filename().string()] = engine::Json::parse(in, nullptr, false);
    }
    // With no tables the loops over locales would pass without checking anything, so a minimum is
    // set here.
    EXPECT_GE(tables.size(), 2u);
    return tables;
}

// Checks each key against each table and keeps going after a failure, so one run lists all gaps.
// The what text goes into the message to tell which set of keys a gap came from.
void ExpectEveryKeyInEveryLocale(const std::set<std::string>& keys, const char* what) {
    for (const auto& [locale, table] : LocaleTables())
        for (const std::string& key : keys) {
            EXPECT_FALSE(key.empty()) << what;
            const auto it = table.find(key);
            // Being present is not enough: the value must also be a string and not empty, so a key
            // added with a blank text counts as lacking.
            EXPECT_TRUE(it != table.end() && it->is_string() && !it->get<std::string>().empty())
                << locale << " lacks " << what << " " << key;
        }
}

// Keys the game builds by joining words: the verdicts, the hiding places, the checklist rows,
// the months and the reward tiers.
std::set<std::string> BuiltKeys() {
    // A set, because many combinations lead to the same key and each needs to be looked up once.
    std::set<std::string> keys;
    const InspectionDecision decisions[] = {InspectionDecision::LetIn, InspectionDecision::TurnBack,
                                            InspectionDecision::Arrest};
    // Goes through 3 decisions, 8 reason masks, 2 smuggler states and 3 correct decisions, 144
    // results in all. The keys come from VerdictKey itself, so a change in how it joins words is
    // followed here without a second copy of the rule.
    for (auto decision : decisions)
        for (int reasons = 0; reasons < 8; ++reasons)
            for (bool smuggler : {false, true})
                for (auto correct : decisions) {
                    InspectionResult result;
                    result.playerDecision = decision;
                    result.correctDecision = correct;
                    result.isSmuggler = smuggler;
                    // Each bit of reasons is one independent flag. For example 5 is binary 101:
                    // contraband and a broken regulation, but no document errors.
                    result.hasContraband = reasons & 1;
                    result.hadDocumentErrors = reasons & 2;
                    result.incompliantWithRegulation = reasons & 4;
                    keys.insert(InspectionResultView::VerdictKey(result));
                }
    // Hiding places are read from the templates themselves, so a new placement on a vehicle or a
    // cargo stack is covered as soon as it exists.
    for (const engine::Template& vehicle : VehicleTemplates::All())
        for (const auto& placement : vehicle.InspectComponent<Vehicle>()->GetCachedContrabandsList())
            keys.insert(placement->placementName);
    for (const auto& [name, stack] : CargoTemplates::Stacks())
        for (const Contraband* placement : stack.Inspect().GetComponentsInChildren<Contraband>(true))
            keys.insert(placement->placementName);
    // The loop ends at Proffesion, so it covers the enum only while that is the last field type. A
    // type added after it needs a new bound here.
    for (int type = 0; type <= static_cast<int>(DocumentFieldType::Proffesion); ++type)
        keys.insert("Ins_" + DocumentFieldTypeNames::Name(static_cast<DocumentFieldType>(type)));
    // Regulation is not among the field types looped over above, so its key is added by hand.
    keys.insert("Ins_Regulation");
    for (int month = 1; month <= 12; ++month) keys.insert("mon_" + std::to_string(month));
    // Reward tiers hold their complete key in the config, so nothing is joined here.
    for (const InspectionReward& tier : GameConfig::Instance().inspectionRewards) keys.insert(tier.resultText);
    return keys;
}

// Every screen layout the game opens, built as the player sees it.
std::vector<engine::Template> ScreenTemplates() {
    // Builds new templates on each call. The label test calls this once per locale, after
    // switching the language, so the labels belong to the locale being checked.
    std::vector<engine::Template> screens = {
        InspectionTemplates::InspectionScreen(SearchTemplates::Tabs()),
        InspectionTemplates::ReportRow(),
        InspectionTemplates::AutoCheckResult(),
        InspectionTemplates::EnergyReplenish(),
        InspectionTemplates::CargoRow(),
        ResultViewFieldTemplate(),
        InspectionResultViewTemplate(),
        SettingsScreenTemplate(),
        LeaderboardScreenTemplate(),
        HudTemplate::SpeedUpPopup(),
        NotificationsTemplate::Make(),
        SearchTemplates::StashButton(),
        SearchTemplates::CargoInteractionPopup(),
        SearchTemplates::Indicator(),
        CargoTemplates::HeapView(),
    };
    // Document panels are made from the DocumentsList asset and not from a fixed set, so the
    // content must be loaded before this is called.
    for (auto& [name, panel] : InspectionTemplates::DocumentPanels(*Resources::Load<DocumentsList>("DocumentsList")))
        screens.push_back(panel);
    return screens;
}

// A label showing "{word}" is a key its locale lacks ("{0}" is a placeholder still to be filled).
bool ShowsMissingKey(const std::string& text) {
    // The digit search tells the two apart. In "{0}" the first non-digit after the brace is the
    // closing brace at index 2, the last position, so it is a placeholder. In "{abc}" it is at
    // index 1, so it is a missing key. Text with a space and the bare "{}" are not reported.
    return text.size() > 2 && text.front() == '{' && text.back() == '}' &&
           text.find_first_not_of("0123456789", 1) != text.size() - 1 && text.find(' ') == std::string::npos;
}

// Ids need to be unique only within one type T; a country and a document may share a number.
template <class T>
void ExpectUniqueIds(const char* what) {
    std::map<int, std::string> ids;
    for (const auto& asset : Resources::LoadAll<T>()) {
        // emplace does not overwrite, so the iterator points at the earlier holder of the id and
        // the message can name both assets. If three share one id, the second and the third are
        // each reported against the first.
        auto [it, added] = ids.emplace(asset->id, asset->name);
        EXPECT_TRUE(added) << what << " id " << asset->id << " used by " << it->second << " and " << asset->name;
    }
}

// A link that did not resolve tests false but still knows the name it was looking for, which is
// what the message prints.
template <class List>
void ExpectEveryLinkResolves(const List& list) {
    for (const auto& element : list.elements) EXPECT_TRUE(element) << list.name << ": " << element.WantedName();
}

}  // namespace

TEST_F(ContentCheckTest, EveryAssetFileLoadsWithoutErrors) {
    // Counts the data files on disk independently of the loader, so a file that was skipped
    // without an error still shows up as a difference.
    int files = 0;
    for (const auto& folder : fs::directory_iterator(ContentDir)) {
        // Texts and sound recipes are not data assets.
        const auto name = folder.path().filename();
        // Only folders directly under the content root are entered; a loose file at the root is
        // not counted.
        if (!folder.is_directory() || name == "localization" || name == "audio") continue;
        // The count has to leave out the same files as the loading in SetUp, or the totals would
        // differ in builds without developer tools.
        if (name == "cheats" && !CHECKPOINT_DEVELOPER_TOOLS) continue;  // only development builds read them
        for (const auto& file : fs::recursive_directory_iterator(folder.path()))
            files += file.path().extension() == ".json";
    }
    // A broken link, a bad field or an unknown type drops its file with an error.
    for (const auto& line : log.lines) ADD_FAILURE() << line.second;
    // Equality works both ways: too few means that a file was dropped, too many that something was
    // loaded which this walk does not count.
    EXPECT_EQ(loaded, files);
}

TEST_F(ContentCheckTest, TheStartUpCheckFindsNothing) {
    // Each problem becomes its own failure, so one run shows the full list and not only the first.
    for (const auto& problem : GameContentCheck::Run()) ADD_FAILURE() << problem;
}

TEST_F(ContentCheckTest, IdsAreUniqueAndListsResolve) {
    ExpectUniqueIds<CountryData>("country");
    ExpectUniqueIds<DocumentDefinition>("document");
    ExpectUniqueIds<CargoType>("cargo type");
    ExpectUniqueIds<RegulationDefinition>("regulation");
    ExpectUniqueIds<SmugglerDefinition>("smuggler");
    ExpectEveryLinkResolves(*One<CountryDataList>("CountryDataList"));
    ExpectEveryLinkResolves(*One<CargoTypesList>("CargoTypesList"));
    ExpectEveryLinkResolves(*One<RegulationsList>("RegulationsList"));
    ExpectEveryLinkResolves(*One<SmugglersList>("SmugglersList"));
    auto documents = One<DocumentsList>("DocumentsList");
    for (const auto& document : documents->documents) EXPECT_TRUE(document) << document.WantedName();
    // Every list holds every asset of its kind, so nothing authored is unreachable.
    EXPECT_EQ(One<CountryDataList>("CountryDataList")->Count(), static_cast<int>(Resources::LoadAll<CountryData>().size()));
    // Every link has been checked above, so equal counts here point to an asset that no list
    // names, or to one listed twice.
    EXPECT_EQ(One<CargoTypesList>("CargoTypesList")->Count(), static_cast<int>(Resources::LoadAll<CargoType>().size()));
    EXPECT_EQ(documents->documents.size(), Resources::LoadAll<DocumentDefinition>().size());
    EXPECT_EQ(One<RegulationsList>("RegulationsList")->Count(),
              static_cast<int>(Resources::LoadAll<RegulationDefinition>().size()));
    EXPECT_EQ(One<SmugglersList>("SmugglersList")->Count(),
              static_cast<int>(Resources::LoadAll<SmugglerDefinition>().size()));
}

TEST_F(ContentCheckTest, TheGeneratorHasWhatItNeeds) {
    auto generator = One<NPCDataGenerator>("NPCDataGenerator");
    // Stops the test here, because the lines below dereference the generator and then its lists.
    ASSERT_TRUE(generator);
    ASSERT_TRUE(generator->countries && generator->regulations && generator->cargoList && generator->ourCountry);
    EXPECT_TRUE(generator->passportDefinition && generator->citizenIDDefinition && generator->entryPermitDefinition &&
                generator->cargoListDefinition);
    EXPECT_GE(generator->countries->Count(), 5);
    bool homeListed = false;
    for (const auto& country : generator->countries->elements) {
        // Compares addresses and not names: the home country must be the same asset object as the
        // one in the list. The flag stays true once any country matches.
        homeListed |= country.get() == generator->ourCountry.get();
        EXPECT_FALSE(country->firstNames.empty()) << country->name;
        EXPECT_FALSE(country->surnames.empty()) << country->name;
        EXPECT_GE(country->stamps.size(), 2u) << country->name;
        EXPECT_FALSE(country->licencePlateMatFrame.empty() || country->licencePlateMatBg.empty()) << country->name;
    }
    EXPECT_TRUE(homeListed);
    // An exact number, unlike the minimums around it, so adding or removing a profession means
    // changing this line as well.
    EXPECT_EQ(generator->proffesions.size(), 13u);
    EXPECT_GE(generator->vaccinations.size(), 4u);
    for (const auto& definition : Resources::LoadAll<DocumentDefinition>()) {
        EXPECT_FALSE(definition->fields.empty()) << definition->name;
        EXPECT_FALSE(definition->background.realBackground.empty()) << definition->name;
        // Only documents that vary by country need pairs. For those, each country the generator
        // lists must have its own background, so adding a country means extending every such
        // document.
        if (definition->background.backgroundDependsOnCountry)
            for (const auto& country : generator->countries->elements) {
                bool paired = false;
                // One matching pair is enough; the flag gathers the result over all pairs.
                for (const auto& pair : definition->background.countryBackgrounds) paired |= pair.country == country.get();
                EXPECT_TRUE(paired) << definition->name << " has no background for " << country->name;
            }
    }
}

TEST_F(ContentCheckTest, CatalogueAndRulesCoverEveryKind) {
    auto cargo = One<CargoTypesList>("CargoTypesList");
    EXPECT_GE(cargo->Count(), 8);
    std::set<CargoCategory> categories;
    int big = 0;
    for (const auto& type : cargo->elements) {
        categories.insert(type->category);
        // bigCargo is added as 0 or 1, so big ends as the number of large cargo types.
        big += type->bigCargo;
        EXPECT_GE(type->quantityRange.min, 1) << type->name;
        EXPECT_LE(type->quantityRange.min, type->quantityRange.max) << type->name;
    }
    // Compares the whole set, so it fails when either category has no cargo and also when a type
    // uses a third one.
    EXPECT_EQ(categories, (std::set<CargoCategory>{CargoCategory::Food, CargoCategory::Other}));
    EXPECT_GE(big, 1);
    // Together with the line above, this asks for at least one large type and at least one that is
    // not large.
    EXPECT_LT(big, cargo->Count());

    auto contraband = One<ContrabandTypesList>("ContrabandTypesList");
    // Starts at 1 to leave out the value 0. Get returns a definition with value 0 and an empty
    // name for a type it cannot find, so these two checks also prove that the list has an entry
    // for each type.
    for (int t = 1; t < static_cast<int>(ContrabandType::Count); ++t) {
        const auto definition = contraband->Get(static_cast<ContrabandType>(t));
        EXPECT_GT(definition.value, 0) << t;
        EXPECT_FALSE(definition.name.empty()) << t;
    }

    std::set<std::string> kinds;
    for (const auto& regulation : One<RegulationsList>("RegulationsList")->elements) {
        ASSERT_TRUE(regulation->condition) << regulation->name;
        // typeid reports the actual class behind the base reference, so the set collects distinct
        // condition classes, however many regulations share one. A new class of condition used by
        // a regulation changes the expected 7.
        const RegulationCondition& condition = *regulation->condition;
        kinds.insert(typeid(condition).name());
    }
    EXPECT_EQ(kinds.size(), 7u);

    std::set<SmugglerType> clues;
    for (const auto& smuggler : One<SmugglersList>("SmugglersList")->elements) clues.insert(smuggler->type);
    // Count includes None, hence the minus one. With None ruled out on the next line, the right
    // size means that each remaining type has at least one smuggler: with a Count of 6, five
    // different types would be needed.
    EXPECT_EQ(clues.size(), static_cast<size_t>(SmugglerType::Count) - 1);
    EXPECT_EQ(clues.count(SmugglerType::None), 0u);
    // The config may ask for up to maxSmugglers, so the list must hold at least that many
    // definitions.
    EXPECT_GE(One<SmugglersList>("SmugglersList")->Count(), GameConfig::Instance().maxSmugglers);
}

TEST_F(ContentCheckTest, EveryTextKeyIsInEveryLocale) {
    // Gathers the keys first and checks them in one go at the end, so a key shared by several
    // assets is looked up once per locale. This first one is not held by any of the assets read
    // below.
    std::set<std::string> keys = {"cmn_smuggler"};
    // Refuge has to stay the last entry reason for this loop to reach them all.
    for (int r = 0; r <= static_cast<int>(EntryReason::Refuge); ++r) keys.insert(EntryReasonNames::Name(static_cast<EntryReason>(r)));
    for (const auto& country : Resources::LoadAll<CountryData>()) keys.insert({country->description, country->info});
    for (const auto& type : Resources::LoadAll<CargoType>()) keys.insert(type->cargoName);
    // Contraband definitions are entries inside one list asset and not assets of their own, so
    // they are read from the list.
    for (const auto& definition : One<ContrabandTypesList>("ContrabandTypesList")->elements) keys.insert(definition.name);
    for (const auto& regulation : Resources::LoadAll<RegulationDefinition>()) keys.insert({regulation->title, regulation->description});
    for (const auto& smuggler : Resources::LoadAll<SmugglerDefinition>()) keys.insert({smuggler->desciption, smuggler->hint});
    for (const auto& generator : Resources::LoadAll<NPCDataGenerator>()) {
        keys.insert(generator->proffesions.begin(), generator->proffesions.end());
        keys.insert(generator->vaccinations.begin(), generator->vaccinations.end());
    }
    // A condition may block a profession that the generator does not offer, so its words are added
    // separately; the same goes for the vaccines below.
    for (const auto& condition : Resources::LoadAll<ProhibitedProffesionCondition>())
        keys.insert(condition->blockedProffesions.begin(), condition->blockedProffesions.end());
    for (const auto& condition : Resources::LoadAll<VaccineCondition>()) keys.insert(condition->vaccine);

    ExpectEveryKeyInEveryLocale(keys, "key");
}

TEST_F(ContentCheckTest, EveryKeyBuiltFromWordsIsInEveryLocale) {
    const std::set<std::string> keys = BuiltKeys();
    // Checks one sample each from the hiding places, the verdicts and the months, so a source that
    // gave no such keys cannot pass unnoticed.
    EXPECT_TRUE(keys.count("place_Boot") && keys.count("res_Arrest_Contraband") && keys.count("mon_12"));
    ExpectEveryKeyInEveryLocale(keys, "built key");
}

TEST_F(ContentCheckTest, EveryScreenLabelIsInEveryLocale) {
    for (const auto& [locale, table] : LocaleTables()) {
        // The controller is shut down before each Init, so every locale starts without anything
        // left from the one before.
        LanguageController::Shutdown();
        ASSERT_TRUE(LanguageController::Init(ContentDir / "localization", locale));
        // Makes sure that the requested locale is really in effect; otherwise the labels would be
        // judged in another language than the messages name.
        ASSERT_EQ(LanguageController::CurrentLocale(), locale);
        for (const engine::Template& screen : ScreenTemplates()) {
            const engine::SceneObject& root = screen.Inspect();
            // Passing true takes in inactive children, so labels on hidden tabs and popups are
            // checked too.
            for (const engine::UI::Text* label : root.GetComponentsInChildren<engine::UI::Text>(true)) {
                // Two checks complement each other: this one looks at the text the label shows,
                // the one below at the key its LocalizedTMP would ask for.
                EXPECT_FALSE(ShowsMissingKey(label->text()))
                    << locale << ": " << screen.name() << " / " << label->sceneObject().name() << " shows "
                    << label->text();
                const LocalizedTMP* localized = label->GetComponent<LocalizedTMP>();
                // A label without this component shows fixed or computed text and has no key to
                // look up.
                if (!localized) continue;
                // Inert trees run no hooks: an empty key is the label's own text, as at creation.
                const std::string key = localized->stringID.empty() ? label->text() : localized->stringID;
                EXPECT_TRUE(table.contains(key)) << locale << ": " << screen.name() << " / "
                                                 << label->sceneObject().name() << " asks for " << key;
            }
        }
    }
    LanguageController::Shutdown();
}

TEST_F(ContentCheckTest, RegulationConditionsNameTheirCountries) {
    // A country-bound condition without its country judges nobody.
    for (const auto& c : Resources::LoadAll<AgeCondition>()) EXPECT_TRUE(c->country) << c->name;
    for (const auto& c : Resources::LoadAll<CargoLimitCondition>()) {
        // The limits need both a country to apply to and a cargo list to work with; each limit
        // must also name its cargo type.
        EXPECT_TRUE(c->country && c->cargoTypes) << c->name;
        for (const auto& limit : c->limits) EXPECT_TRUE(limit.cargoType) << c->name;
    }
    for (const auto& c : Resources::LoadAll<EntryReasonCondition>()) EXPECT_TRUE(c->country) << c->name;
    for (const auto& c : Resources::LoadAll<CargoCategoryCondition>()) EXPECT_TRUE(c->cargoList) << c->name;
}

// --- Quests -------------------------------------------------------------------------------------

TEST_F(ContentCheckTest, QuestsCoverEveryTypeAndCareersAreComplete) {
    auto quests = One<QuestsList>("QuestsList");
    ASSERT_TRUE(quests);
    ExpectEveryLinkResolves(*quests);
    ExpectUniqueIds<Quest>("quest");
    // All links in the list resolved above, so equal totals mean that no quest was left out,
    // unless another is listed twice.
    EXPECT_EQ(quests->Count(), static_cast<int>(Resources::LoadAll<Quest>().size()));
    EXPECT_GE(quests->Count(), 20);
    std::set<QuestType> types;
    std::set<std::string> keys;
    int daily = 0, typedContraband = 0, anyContraband = 0;
    for (const auto& quest : quests->elements) {
        types.insert(quest->type);
        keys.insert(quest->description);
        EXPECT_FALSE(quest->icon.empty()) << quest->name;
        daily += quest->canBeDailyQuest;
        const bool contrabandQuest = quest->type == QuestType::FindHiddenContraband ||
                                     quest->type == QuestType::RemoveHiddenContraband ||
                                     quest->type == QuestType::SellContraband;
        // A quest with no contraband type set counts as one for any contraband. The conditional
        // picks which of the two counters goes up, and both must end above zero.
        if (contrabandQuest) (quest->contrabandParam == ContrabandType::None ? anyContraband : typedContraband)++;
        // Reads as "if this is an UpgradeTool quest, it needs a tool"; for other types the left
        // side is already true. The next line does the same for buildings.
        EXPECT_TRUE(quest->type != QuestType::UpgradeTool || quest->toolParam) << quest->name;
        EXPECT_TRUE(quest->type != QuestType::UpgradeBuilding || quest->buildingParam) << quest->name;
    }
    // Starts after None and runs up to LevelUp, which must stay the last type. FinishDailyMissions
    // is left out because the start-up check refuses it in careers as a type that never advances.
    for (int type = 1; type <= static_cast<int>(QuestType::LevelUp); ++type) {
        if (type == static_cast<int>(QuestType::FinishDailyMissions)) continue;
        EXPECT_TRUE(types.count(static_cast<QuestType>(type))) << "no quest of type " << type;
    }
    EXPECT_GE(daily, 12);
    EXPECT_GT(typedContraband, 0);
    EXPECT_GT(anyContraband, 0);

    std::set<std::string> careerNames;
    for (const auto& career : CareerOrder::Load()) {
        careerNames.insert(career->name);
        EXPECT_GE(career->quests.size(), 4u) << career->name;
        EXPECT_LE(career->quests.size(), 6u) << career->name;
    }
    // The set drops repeated names, so equal sizes mean that as many different careers were loaded
    // as the order names.
    EXPECT_EQ(careerNames.size(), CareerOrder::Names.size());
    EXPECT_EQ(Resources::LoadAll<CareerQuests>().size(), CareerOrder::Names.size());  // none left unplayed
    // Keys for the quest screens that no quest asset carries, so they are written out here.
    keys.insert({"daily_finished", "daily_timer", "lvu_currency", "lvu_upgrade"});
    ExpectEveryKeyInEveryLocale(keys, "quest key");
}

// Breaks the loaded assets in place, one fault per case, and expects the check to name it.
// Everything is put back after each case so that the next one starts from valid content.
TEST_F(ContentCheckTest, TheStartUpCheckRefusesBrokenQuests) {
    auto quests = One<QuestsList>("QuestsList");
    auto career = One<CareerQuests>(CareerOrder::Names[0]);
    ASSERT_TRUE(quests && career);
    // Lock gives the shared quest behind the link and not a copy, so changing it changes what the
    // check reads.
    auto first = career->quests.front().Lock();
    // This local pointer keeps the quest alive for as long as the career's links refer to it.
    auto stray = std::make_shared<Quest>();  // a quest that is in no list
    stray->name = "StrayQuest";
    stray->id = 900;
    stray->type = QuestType::AnyInspection;
    // Id, type and target are all filled in, so being absent from the list is what the check has
    // to complain about.
    stray->targetValue = 1;

    struct Case {
        const char* what;
        // The change is stored as a function, not made while the table is built, so it takes
        // effect only when its own case runs.
        std::function<void()> breakIt;
        std::string expected;
    };
    const Case cases[] = {
        {"None in a career", [&] { first->type = QuestType::None; }, "a type that never advances"},
        {"FinishDailyMissions in a career", [&] { first->type = QuestType::FinishDailyMissions; },
         "a type that never advances"},
        {"a career quest not in the list", [&] { career->quests.emplace_back(stray); }, "StrayQuest is not in the QuestsList"},
        {"a target of 0", [&] { first->targetValue = 0; }, "targetValue: 0 is below 1"},
        {"a negative target", [&] { first->targetValue = -2; }, "targetValue: -2 is below 1"},
    };
    // Both copies are taken before the first case runs; a copy made later could already hold a
    // broken value.
    const Quest original = *first;
    const auto originalQuests = career->quests;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        const auto problems = GameContentCheck::Run();
        // Looks for the expected words inside any of the problems, since a message may carry other
        // text and one fault may cause several.
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << (problems.empty() ? std::string("no problem") : problems.front());
        *first = original;
        career->quests = originalQuests;
        // An empty result shows that the restore worked and that the problem found above came from
        // this case alone.
        EXPECT_TRUE(GameContentCheck::Run().empty());
    }
}

TEST_F(ContentCheckTest, TheStartUpCheckRefusesAmountsOutsideTheirSaneRange) {
    GameConfig& config = GameConfig::Instance();
    ASSERT_FALSE(config.inspectionRewards.empty());
    auto tools = One<ItemsList>("ItemsList");
    auto levels = One<PlayerLevelData>("PlayerLevelData");
    auto quests = One<QuestsList>("QuestsList");
    ASSERT_TRUE(tools && tools->elements[0] && levels && !levels->levelData.empty() && quests && quests->elements[0]);
    auto tool = tools->elements[0].Lock();
    auto quest = quests->elements[0].Lock();
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::string expected;
    };
    const Case cases[] = {
        {"an inspection reward of the lowest int", [&] { config.inspectionRewards[0].exp = -2147483648; },
         "inspectionRewards[0].exp: -2147483648 is outside 0..100000000"},
        {"a negative ranking score", [&] { config.inspectionRewards[0].rankingScore = -1; },
         "inspectionRewards[0].rankingScore: -1 is outside"},
        {"a start money beyond the range", [&] { config.startMoney = 2'000'000'000; }, "startMoney: 2000000000 is outside"},
        {"a negative energy maximum", [&] { config.maxEnergy = -5; }, "maxEnergy: -5 is outside"},
        {"a negative tool durability", [&] { tool->levels[0].maxDurability = -10; },
         "levels[0].maxDurability: -10 is outside"},
        {"a negative level threshold", [&] { levels->levelData[0].expNeeded = -1; },
         "levelData[0].expNeeded: -1 is outside"},
        {"a negative quest reward", [&] { quest->reward = -300; }, "reward: -300 is outside"},
    };
    const GameConfig originalConfig = config;
    const ItemDefinition originalTool = *tool;
    const PlayerLevelData originalLevels = *levels;
    const Quest originalQuest = *quest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        const auto problems = GameContentCheck::Run();
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << (problems.empty() ? std::string("no problem") : problems.front());
        config = originalConfig;
        *tool = originalTool;
        *levels = originalLevels;
        *quest = originalQuest;
        EXPECT_TRUE(GameContentCheck::Run().empty());
    }
}
