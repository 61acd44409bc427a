// The auto-check: energy per checklist row, once per traveller, marks set to the truth.
#include "game/Energy/AutoCheck.h"

#include <gtest/gtest.h>

#include "game/Screening/ScreeningFixture.h"

namespace {

// Gives each test five checklist rows and a counter of energy changes. The rows are shared
// pointers, so a copy of the record still refers to the same marks.
class AutoChecking : public ScreeningFixture {
protected:
    void SetUp() override {
        ScreeningFixture::SetUp();
        config->maxEnergy = 20;
        config->autoCheckEnergyCost = 1;
        // Five rows: three wrong as marked.
        record.documentComparison = {Row(true, false), Row(false, true), Row(true, true), Row(false, true)};
        // Cargo rows count towards the cost like document rows: four and one make five. This one
        // is correctly marked, as false matches false.
        record.cargoComparison = {Row(false, false)};
        // The rows must be in the record before this call, because the checklist is set up from
        // it.
        checklist.Init(record);
        // The subscription is held in a member so that it outlasts SetUp and counts during the
        // test body.
        counting = Events::EnergyChanged.Subscribe([this] { ++energyChanges; });
    }
    // A row is marked correctly when both flags are equal, whether both are true or both false.
    static std::shared_ptr<FieldComparison> Row(bool isCorrect, bool playerCheck) {
        return std::make_shared<FieldComparison>(FieldComparison{"row", isCorrect, playerCheck});
    }
    InspectionResult record;
    ReportChecklist checklist;
    NPCData npc;
    int energyChanges = 0;
    engine::Subscription counting;
};

}  // namespace

TEST_F(AutoChecking, CostIsPerRow) {
    EXPECT_EQ(AutoCheck::Cost(5), 5);
    // The price is read from the config at each call: 5 rows at 3 each cost 15.
    config->autoCheckEnergyCost = 3;
    EXPECT_EQ(AutoCheck::Cost(5), 15);
    EXPECT_EQ(AutoCheck::Cost(0), 0);
}

TEST_F(AutoChecking, EnoughEnergyCorrectsEveryMarkOnce) {
    // Five rows at 1 each take 5 from 7.5 and leave 2.5, announced as a single change rather than
    // one per row.
    GameState::saveData().energy = 7.5f;
    const auto outcome = AutoCheck::Use(npc, checklist);
    EXPECT_TRUE(outcome.used);
    EXPECT_EQ(outcome.cost, 5);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 2.5f);
    EXPECT_EQ(energyChanges, 1);
    EXPECT_TRUE(npc.documentAutoChecked);
    EXPECT_FALSE(AutoCheck::IsAvailable(npc));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Auto_Check_Used"}));
    // Fills the record's totals from the marks. Three rows started out wrong, so five correct ones
    // show that they were changed.
    checklist.FillComparisonResult(record);
    EXPECT_EQ(record.correctDocumentChecks, 5);
    EXPECT_EQ(record.wrongDocumentChecks, 0);
}

TEST_F(AutoChecking, ShortEnergyOrARepeatSpendsNothing) {
    struct Case {
        const char* name;
        float energy;
        bool alreadyChecked;
    } cases[] = {{"4.9 energy for 5 rows", 4.9f, false}, {"already checked", 20.0f, true}};
    // The cases share one fixture, so energy, flag, mark, events and counter are set again for
    // each.
    for (const Case& c : cases) {
        GameState::saveData().energy = c.energy;
        npc.documentAutoChecked = c.alreadyChecked;
        // Makes the first row wrong again, as its truth is true; a correction would turn the mark
        // to true and be noticed.
        record.documentComparison[0]->playerCheck = false;
        analytics->events.clear();
        energyChanges = 0;

        const auto outcome = AutoCheck::Use(npc, checklist);
        EXPECT_FALSE(outcome.used) << c.name;
        // The cost is reported even when the check is refused.
        EXPECT_EQ(outcome.cost, 5) << c.name;
        EXPECT_FLOAT_EQ(GameState::saveData().energy, c.energy) << c.name;
        EXPECT_EQ(energyChanges, 0) << c.name;
        EXPECT_FALSE(record.documentComparison[0]->playerCheck) << c.name;  // marks untouched
        EXPECT_EQ(npc.documentAutoChecked, c.alreadyChecked) << c.name;
        EXPECT_TRUE(analytics->events.empty()) << c.name;
    }
}

TEST_F(AutoChecking, ExactlyEnoughEnergyIsEnough) {
    // The energy equals the cost of five rows, so the test for enough energy includes equality and
    // may spend down to zero.
    GameState::saveData().energy = 5.0f;
    EXPECT_TRUE(AutoCheck::Use(npc, checklist).used);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 0.0f);
}
