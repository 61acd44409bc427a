// The shipped tutorial script against the content it plays with: its texts in every locale, its
// scripted travellers in vehicles the game has, the pieces it asks for on those vehicles where
// the search cameras show them, and a clear message for a script the game cannot play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/Contraband/Contraband.h"
#include "game/GameState/GameAssets.h"
#include "game/GameState/GameContentCheck.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Tutorial/TutorialTravellers.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Json/Json.h"
#include "engine/Resources/Resources.h"

namespace {

const std::filesystem::path ContentDir = CHECKPOINT_SOURCE_DIR "/content";

class TutorialContent : public testing::Test {
protected:
    void SetUp() override {
        LoadGameContent(ContentDir.string());
        script = engine::Resources::Load<TutorialsList>("TutorialsList");
        travellers = engine::Resources::Load<TutorialTravellers>("TutorialTravellers");
        ASSERT_TRUE(script && travellers);
    }

    // The placements of the vehicle template of that name; empty when there is no such template.
    static std::vector<const Contraband*> PlacementsOf(const std::string& vehicleName) {
        for (const engine::Template& t : VehicleTemplates::All()) {
            if (t.name() != vehicleName) continue;
            std::vector<const Contraband*> placements;
            for (const auto& placement : t.InspectComponent<Vehicle>()->GetCachedContrabandsList())
                if (placement) placements.push_back(placement.get());
            return placements;
        }
        return {};
    }
    static const Contraband* Placement(const std::string& vehicleName, const std::string& name) {
        for (const Contraband* placement : PlacementsOf(vehicleName))
            if (placement->name() == name) return placement;
        return nullptr;
    }

    std::shared_ptr<TutorialsList> script;
    std::shared_ptr<TutorialTravellers> travellers;
};

TEST_F(TutorialContent, TheScriptHasItsSequencesAndEveryTextInEveryLocale) {
    ASSERT_GE(script->Length(), 6);
    for (const char* locale : {"en", "de"}) {
        std::ifstream in(ContentDir / "localization" / locale / "Lang.json");
        const engine::Json table = engine::TryParseJson(in);
        ASSERT_TRUE(table.is_object()) << locale;
        for (const auto& sequence : script->sequences) {
            ASSERT_TRUE(sequence) << sequence.WantedName();
            for (const TutorialStep& step : sequence->steps) {
                if (step.type == TutorialStepType::ShowPanel || step.type == TutorialStepType::ShowInfoPanel) {
                    EXPECT_TRUE(table.contains(step.strValue)) << locale << " lacks " << step.strValue;
                }
                if (step.type == TutorialStepType::ShowInfoPanel) {
                    EXPECT_TRUE(table.contains(step.headerValue)) << locale << " lacks " << step.headerValue;
                }
            }
        }
        EXPECT_TRUE(table.contains("tut_next")) << locale;
    }
}

// Each piece the script asks for sits on the vehicle of the traveller it added last, at a
// placement of that vehicle's template; the travellers carry only pieces their vehicles have.
TEST_F(TutorialContent, EveryPieceToFindIsOnTheVehicleOfTheTravellerAddedBeforeIt) {
    const NPCData* last = nullptr;
    int finds = 0;
    for (const auto& sequence : script->sequences)
        for (const TutorialStep& step : sequence->steps) {
            if (step.type == TutorialStepType::AddCar) {
                ASSERT_LT(static_cast<size_t>(step.npcIndex), travellers->npcs.size());
                last = &travellers->npcs[static_cast<size_t>(step.npcIndex)];
            }
            if (step.type != TutorialStepType::FindContraband) continue;
            ++finds;
            ASSERT_NE(last, nullptr) << step.strValue << " before any traveller";
            bool carried = false;
            for (const auto& piece : last->contrabandData) carried = carried || (piece && piece->name == step.strValue);
            EXPECT_TRUE(carried) << last->name << " does not carry " << step.strValue;
            EXPECT_NE(Placement(last->vehicleName, step.strValue), nullptr) << last->vehicleName << " / " << step.strValue;
        }
    EXPECT_EQ(finds, 2);  // one hidden piece, one in the open
    for (const NPCData& traveller : travellers->npcs) {
        EXPECT_FALSE(PlacementsOf(traveller.vehicleName).empty()) << traveller.vehicleName;
        for (const auto& piece : traveller.contrabandData)
            EXPECT_NE(Placement(traveller.vehicleName, piece->name), nullptr) << traveller.vehicleName << " / " << piece->name;
    }
}

// The first traveller teaches the flashlight and a document mismatch, the second a piece in the open.
TEST_F(TutorialContent, TheTravellersShowWhatTheirSequencesTeach) {
    ASSERT_EQ(travellers->npcs.size(), 2u);
    const NPCData& first = travellers->npcs[0];
    const NPCData& second = travellers->npcs[1];
    ASSERT_EQ(first.contrabandData.size(), 1u);
    const Contraband* hidden = Placement(first.vehicleName, first.contrabandData[0]->name);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->IsHidden());
    EXPECT_FALSE(first.GetCorrectFieldComparison().at(DocumentFieldType::Name));
    ASSERT_EQ(second.contrabandData.size(), 1u);
    const Contraband* open = Placement(second.vehicleName, second.contrabandData[0]->name);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->IsHidden());
    for (const auto& [type, correct] : second.GetCorrectFieldComparison()) EXPECT_TRUE(correct) << static_cast<int>(type);
}

TEST_F(TutorialContent, AScriptThatAddsATravellerTheContentLacksIsReported) {
    EXPECT_TRUE(GameContentCheck::Run().empty());
    auto broken = std::make_shared<TutorialSequence>();
    broken->name = "Broken";
    broken->sourceFile = "tutorial/Broken.json";
    TutorialStep add;
    add.type = TutorialStepType::AddCar;
    add.npcIndex = 7;
    broken->steps.push_back(add);
    script->sequences.emplace_back(broken);
    script->sequences.emplace_back();  // a name that links to nothing
    const std::vector<std::string> problems = GameContentCheck::Run();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "tutorial/Broken.json: steps[0].npcIndex: 7 is not one of the 2 travellers of TutorialTravellers");
    EXPECT_NE(problems[1].find("sequences[" + std::to_string(script->Length() - 1) + "]: must name an asset"), std::string::npos)
        << problems[1];
}

}  // namespace
