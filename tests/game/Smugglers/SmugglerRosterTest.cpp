// The day's roster of wanted smugglers.
#include <gtest/gtest.h>

#include <set>

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Smugglers/SmugglerRoster.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/NPC/TravellerContentFixture.h"

namespace {

// Draws many days of wanted smugglers from the real content and checks what must hold for each
// roster. The traveller fixture supplies the generator, and SetUp adds the shipped smugglers list.
// CreateNewSmugglers takes both and writes its result into the global save data, where the tests
// read it back. The limits come from the shared GameConfig, so they have to be set before the
// first draw. Seeds are fixed, which makes the random days repeatable.
class SmugglerRosterTest : public TravellerContentFixture {
protected:
    void SetUp() override {
        TravellerContentFixture::SetUp();
        smugglers = engine::Resources::Load<SmugglersList>("SmugglersList");
        ASSERT_TRUE(smugglers);
    }
    std::shared_ptr<SmugglersList> smugglers;
};

}  // namespace

TEST_F(SmugglerRosterTest, RosterInvariants) {
    GameConfig& config = GameConfig::Instance();
    config.maxSmugglers = 3;
    config.baseQueueDailyLimit = 6;
    // The limit is read through GameState, so this confirms that the config value arrives
    // unchanged before the spawn bounds below rely on it.
    ASSERT_EQ(GameState::QueueDailyLimit(), 6);
    engine::Random::InitState(17);
    std::set<size_t> sizes;
    for (int day = 0; day < 60; ++day) {
        // Numbering runs on across days, so the counter is read before the draw. With 4 before and
        // two new smugglers, the entries get 5 and 6 and the counter ends at 6.
        const int before = GameState::saveData().allSmugglersCount;
        SmugglerRoster::CreateNewSmugglers(*smugglers, *generator);
        const auto& roster = GameState::saveData().smugglers;
        ASSERT_LE(roster.size(), 3u);
        sizes.insert(roster.size());
        std::set<int> definitions, spawns;
        for (size_t i = 0; i < roster.size(); ++i) {
            const SmugglerData& entry = roster[i];
            const auto definition = smugglers->Get(entry.definitionId);
            ASSERT_TRUE(definition);
            // Only the first maxSmugglers definitions of the list take part.
            ASSERT_TRUE(definition == (*smugglers)[0] || definition == (*smugglers)[1] || definition == (*smugglers)[2]);
            ASSERT_EQ(entry.type, definition->type);
            // insert reports false in second when the value is already there, so this line and the
            // next one catch a definition or a queue position used twice in a day.
            ASSERT_TRUE(definitions.insert(entry.definitionId).second);
            ASSERT_TRUE(spawns.insert(entry.spawnIndex).second);
            ASSERT_GE(entry.spawnIndex, 0);
            ASSERT_LT(entry.spawnIndex, 6);
            ASSERT_EQ(entry.number, before + 1 + static_cast<int>(i));
            ASSERT_TRUE(entry.npcData);
            ASSERT_TRUE(entry.npcData->isSmuggler);
            ASSERT_GE(entry.npcData->ContrabandCount(), 1);
            // Compares the pointers: the lookup has to hand back the roster's own traveller, not
            // an equal one.
            ASSERT_EQ(GameState::GetSmugglerNPCBySpawnIndex(entry.spawnIndex), entry.npcData);
        }
        ASSERT_EQ(GameState::saveData().allSmugglersCount, before + static_cast<int>(roster.size()));
    }
    // Over the 60 days each size from none to the maximum has to turn up, so a day without
    // smugglers is a regular outcome.
    EXPECT_EQ(sizes, (std::set<size_t>{0, 1, 2, 3}));
}

TEST_F(SmugglerRosterTest, NeverDrawsPastItsPositionsOrItsList) {
    struct Case {
        int maxSmugglers;
        int dailyLimit;
        size_t most;
    };
    // The most a day can have is the smallest of the configured maximum, the queue positions and
    // the list's length: 10 and 2 give 2, while 10 and 50 stop at the 5 definitions of the list.
    const Case cases[] = {{10, 2, 2}, {10, 50, 5}, {3, 0, 0}, {0, 5, 0}};
    for (const Case& c : cases) {
        GameConfig& config = GameConfig::Instance();
        config.maxSmugglers = c.maxSmugglers;
        config.baseQueueDailyLimit = c.dailyLimit;
        // Gives each row its own repeatable seed, for example 10 * 100 + 2 = 1002.
        engine::Random::InitState(static_cast<uint32_t>(c.maxSmugglers * 100 + c.dailyLimit));
        size_t largest = 0;
        for (int day = 0; day < 60; ++day) {
            SmugglerRoster::CreateNewSmugglers(*smugglers, *generator);
            const auto& roster = GameState::saveData().smugglers;
            ASSERT_LE(roster.size(), c.most);
            for (const auto& entry : roster) ASSERT_LT(entry.spawnIndex, c.dailyLimit);
            largest = std::max(largest, roster.size());
        }
        // The bound must also be reached, otherwise a roster that stayed empty would pass the
        // checks in the loop.
        EXPECT_EQ(largest, c.most) << c.maxSmugglers << " / " << c.dailyLimit;
    }
}

TEST_F(SmugglerRosterTest, ANewDayReplacesTheRoster) {
    GameConfig::Instance().maxSmugglers = 3;
    // Draw days until one has a smuggler.
    engine::Random::InitState(1);
    // A day may have no smuggler, and front() below needs at least one entry.
    do SmugglerRoster::CreateNewSmugglers(*smugglers, *generator);
    while (GameState::saveData().smugglers.empty());
    // Taken as a copy, because the next call replaces the roster that a reference would point
    // into.
    const auto firstDay = GameState::saveData().smugglers.front().npcData;
    SmugglerRoster::CreateNewSmugglers(*smugglers, *generator);
    for (const auto& entry : GameState::saveData().smugglers) EXPECT_NE(entry.npcData, firstDay);
}
