// The regulation of the day: restored from the save, kept for 24 hours from its draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/GameState/GameState.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Random.h"

namespace {

// Each test starts at noon on 10 March 2026 with three regulations in the list, ids 10, 20 and 30.
// The same objects are kept in owned, so owned[0] is the one with id 10.
class RegulationsListTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 3, 10}, 12));
        for (int id = 1; id <= 3; ++id) {
            auto regulation = std::make_shared<RegulationDefinition>();
            regulation->id = id * 10;
            owned.push_back(regulation);
            list.elements.emplace_back(regulation);
        }
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
    }
    std::vector<std::shared_ptr<RegulationDefinition>> owned;
    RegulationsList list;
};

}  // namespace

TEST_F(RegulationsListTest, TheFirstCallDrawsAndSavesIdAndTime) {
    engine::Random::InitState(3);
    const auto current = list.GetCurrent();
    ASSERT_TRUE(current);
    EXPECT_EQ(GameState::saveData().currentRegulationId, current->id);
    EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now());
}

TEST_F(RegulationsListTest, ClockBoundary) {
    struct Case {
        int64_t ticksSinceDraw;
        bool redraws;
    };
    // Ages are in ticks of 100 ns, so 24 hours are 86,400 s times 10,000,000 = 864,000,000,000
    // ticks. One tick less still keeps the regulation, and the exact value already draws.
    const Case cases[] = {{0, false}, {863999999999, false}, {864000000000, true}, {864000000001, true}};
    for (const Case& c : cases) {
        GameState::saveData().currentRegulationId = 20;
        GameState::saveData().lastRegulationChange = TimeUtility::Now() - c.ticksSinceDraw;
        // Dropping the regulation held in memory makes GetCurrent go back to the saved id and
        // time, which is the path under test.
        list.currentRegulation = nullptr;
        // A draw that could bring the same regulation again is told apart by its new timestamp.
        engine::Random::UseScripted().Ints({1, 1, 1});
        const auto current = list.GetCurrent();
        ASSERT_TRUE(current);
        if (c.redraws) {
            EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now()) << c.ticksSinceDraw;
        } else {
            EXPECT_EQ(current->id, 20) << c.ticksSinceDraw;
            EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now() - c.ticksSinceDraw);
        }
    }
}

TEST_F(RegulationsListTest, AnUnknownSavedIdDrawsAtOnce) {
    GameState::saveData().currentRegulationId = 99;
    // The saved time is now, so age cannot cause the draw. Only id 99, which the list does not
    // hold, can.
    GameState::saveData().lastRegulationChange = TimeUtility::Now();
    engine::Random::InitState(1);
    const auto current = list.GetCurrent();
    ASSERT_TRUE(current);
    EXPECT_NE(current->id, 99);
    EXPECT_EQ(GameState::saveData().currentRegulationId, current->id);
}

TEST_F(RegulationsListTest, TheDayCountsFromTheDrawNotFromMidnight) {
    engine::Random::InitState(2);
    const auto first = list.GetCurrent();
    // From noon this runs to one tick before noon on the next day. Midnight has passed, yet the
    // same regulation must come back.
    engine::Clock::Advance(RegulationsList::RegulationDuration - 1);
    EXPECT_EQ(list.GetCurrent(), first);
    const int64_t drawnAt = GameState::saveData().lastRegulationChange;
    // The last missing tick completes the 24 hours. The new timestamp proves the draw, since the
    // regulation drawn could be the same one again.
    engine::Clock::Advance(1);
    list.GetCurrent();
    EXPECT_EQ(GameState::saveData().lastRegulationChange, drawnAt + RegulationsList::RegulationDuration);
}

TEST_F(RegulationsListTest, DebugRefreshMakesTheNextCallDraw) {
    engine::Random::InitState(4);
    list.GetCurrent();
    list.DEBUG_RefreshTime();
    // The saved time moves back by 24 hours and one tick, just past the limit.
    EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now() - 864000000001);
    list.GetCurrent();
    EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now());
}

TEST_F(RegulationsListTest, ARegulationWithoutConditionLetsEverybodyIn) {
    EXPECT_TRUE(owned[0]->IsCompliant(NPCData{}));
}
