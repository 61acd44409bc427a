#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/Contraband/Contraband.h"
#include "game/GameState/GameConfig.h"
#include "game/Quests/QuestsFixture.h"
#include "game/GameState/GameStateFixture.h"

namespace {

using Type = QuestType;
using C = ContrabandType;

class QuestsManagerTest : public QuestsFixture {};

// Fills in just the tier and the decision, the two values the inspection quests are told apart by.
std::shared_ptr<InspectionResult> Inspection(InspectionRewardTier tier, InspectionDecision decision) {
    auto result = std::make_shared<InspectionResult>();
    result->rewardData.tier = tier;
    result->playerDecision = decision;
    return result;
}

// Makes a new object in the current scene at each call; the scene clear in the fixture's TearDown
// disposes of them.
Contraband& Placement(C type, bool hidden) {
    auto& contraband = engine::SceneObject::Create("Placement").AddComponent<Contraband>();
    contraband.type = type;
    contraband.visibility = hidden ? Contraband::Visibility::Hidden : Contraband::Visibility::Visible;
    return contraband;
}

}  // namespace

// --- Which events advance which quests ----------------------------------------------------------

TEST_F(QuestsManagerTest, EachQuestTypeCountsItsOwnEvents) {
    // Two buildings and two tools, so that each quest with a parameter has one object that matches
    // and one that must be ignored.
    auto buildingDef = MakeBuildingDefinition(3, "bld_warehouse_name", BuildingBonusType::StorageSlot, 4);
    auto otherBuildingDef = MakeBuildingDefinition(4, "bld_prison_name", BuildingBonusType::None, 4);
    auto knifeDef = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);
    auto axeDef = MakeItemDefinition(2, "Axe", ItemType::Axe, 3);
    // Levels here are zero-based, while quests count the shown level: the warehouse at 2 counts as
    // 3, and the knife at 1 counts as 2.
    auto building = AddBuilding(buildingDef, 2);
    auto otherBuilding = AddBuilding(otherBuildingDef, 1);
    auto knife = AddItem(knifeDef, 1);
    auto axe = AddItem(axeDef, 2);
    SetPlayerLevel(6);

    using Raise = std::function<void()>;
    const Raise perfectLetIn = [] { Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Perfect, InspectionDecision::LetIn)); };
    const Raise goodTurnBack = [] { Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Good, InspectionDecision::TurnBack)); };
    const Raise badArrest = [] { Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Bad, InspectionDecision::Arrest)); };
    const Raise hiddenDrugsFound = [] { Events::HiddenContrabandRevealed.Raise(&Placement(C::Drugs, true)); };
    const Raise visibleDrugsFound = [] { Events::HiddenContrabandRevealed.Raise(&Placement(C::Drugs, false)); };
    const Raise hiddenCashRemoved = [] { Events::HiddenContrabandRemoved.Raise(&Placement(C::Cash, true)); };
    const Raise cargoOpened = [] { Events::CargoOpenned.Raise(); };
    const Raise sold = [] { Events::ContrabandSold.Raise(std::vector<C>{C::Cash, C::Cash, C::Drugs}); };
    const Raise prisoners = [] { Events::PrissonerSold.Raise(3); };
    // Captures by reference, which works because the building outlives each call within this test.
    const Raise warehouseUp = [&] { Events::BuildingLeveledUp.Raise(building); };
    const Raise prisonUp = [&] { Events::BuildingLeveledUp.Raise(otherBuilding); };
    const Raise knifeUp = [&] { Events::ItemUpgraded.Raise(knife); };
    const Raise axeUp = [&] { Events::ItemUpgraded.Raise(axe); };
    // The raised argument is 0, yet the quest must reach 6: the level comes from the experience
    // set above, not from the event.
    const Raise levelUp = [] { Events::OnLevelUp.Raise(0); };

    struct Case {
        const char* what;
        Type type;
        C contraband;
        // Just a reference, so the actions must be named variables that outlive the table, as they
        // are above.
        const Raise& raise;
        int progress;  // from 0
    };
    const Case cases[] = {
        {"perfect counts as perfect", Type::PerfectInspections, C::None, perfectLetIn, 1},
        {"good is not perfect", Type::PerfectInspections, C::None, goodTurnBack, 0},
        {"perfect counts as good", Type::GoodInspections, C::None, perfectLetIn, 1},
        {"good counts as good", Type::GoodInspections, C::None, goodTurnBack, 1},
        {"bad is not good", Type::GoodInspections, C::None, badArrest, 0},
        {"a wrong inspection counts as any", Type::AnyInspection, C::None, badArrest, 1},
        {"arrest", Type::ArrestDriver, C::None, badArrest, 1},
        {"no arrest on let-in", Type::ArrestDriver, C::None, perfectLetIn, 0},
        {"turn back", Type::TurnBackDriver, C::None, goodTurnBack, 1},
        {"let in", Type::LetInDriver, C::None, perfectLetIn, 1},
        {"no let-in on turn-back", Type::LetInDriver, C::None, goodTurnBack, 0},
        {"hidden find, any type", Type::FindHiddenContraband, C::None, hiddenDrugsFound, 1},
        {"hidden find of its type", Type::FindHiddenContraband, C::Drugs, hiddenDrugsFound, 1},
        {"hidden find of another type", Type::FindHiddenContraband, C::Cash, hiddenDrugsFound, 0},
        {"a visible find is no hidden find", Type::FindHiddenContraband, C::None, visibleDrugsFound, 0},
        {"a removal is no find", Type::FindHiddenContraband, C::None, hiddenCashRemoved, 0},
        {"hidden removal of its type", Type::RemoveHiddenContraband, C::Cash, hiddenCashRemoved, 1},
        {"hidden removal of another type", Type::RemoveHiddenContraband, C::Drugs, hiddenCashRemoved, 0},
        {"cargo opened", Type::OpenCargo, C::None, cargoOpened, 1},
        {"sold: every element", Type::SellContraband, C::None, sold, 3},
        {"sold: cash twice", Type::SellContraband, C::Cash, sold, 2},
        {"sold: no alcohol", Type::SellContraband, C::Alcohol, sold, 0},
        {"prisoners by count", Type::SendPrisoners, C::None, prisoners, 3},
        {"its building: the shown level", Type::UpgradeBuilding, C::None, warehouseUp, 3},
        {"another building", Type::UpgradeBuilding, C::None, prisonUp, 0},
        {"its tool: the shown level", Type::UpgradeTool, C::None, knifeUp, 2},
        {"another tool", Type::UpgradeTool, C::None, axeUp, 0},
        {"level: read from the experience", Type::LevelUp, C::None, levelUp, 6},
        {"a level-up is no inspection", Type::AnyInspection, C::None, levelUp, 0},
        {"None never advances", Type::None, C::None, perfectLetIn, 0},
        {"FinishDailyMissions never advances", Type::FinishDailyMissions, C::None, perfectLetIn, 0},
    };
    int id = 0;
    for (const Case& c : cases) {
        // The quest id is the row's position, starting at 1. A target of 100 lies far above the
        // highest expected progress of 6, so no quest finishes and the finishing rules stay out of
        // this test.
        auto quest = AddQuest(++id, c.type, 100, true, c.contraband);
        // Each quest gets both parameters, whatever its type, so rows without a building or tool
        // also show that these are ignored there.
        quest->buildingParam = buildingDef;
        quest->toolParam = knifeDef;
    }
    Start(false);
    // Counts from the start again, so that each row meets the quest created for it in the first
    // loop.
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto daily = Record(++id);
        auto career = Record(id, 0, true);  // a career record of the same quest counts on its own
        // Replaces the records for each row. With just this row's quest present, an event cannot
        // be credited to the quest of another row.
        Records() = {daily, career};
        c.raise();
        EXPECT_EQ(daily->progress, c.progress);
        EXPECT_EQ(career->progress, c.progress);
    }
}

// --- Finishing ------------------------------------------------------------------------------

TEST_F(QuestsManagerTest, AQuestFinishesOnceOnTheCrossingAndGoesOnCounting) {
    AddQuest(1, Type::AnyInspection, 3, true);
    AddQuest(2, Type::OpenCargo, 1, true);
    Start(false);
    // The two inspection records start apart, at 1 and 0, so they cross the target of 3 on
    // different events: the daily on the second, the career on the third. That fixes the order in
    // raised.
    auto inspections = Record(1, 1);
    auto cargo = Record(2);
    Records() = {inspections, cargo, Record(1, 0, true)};
    for (int i = 0; i < 4; ++i) Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Bad, InspectionDecision::LetIn));

    EXPECT_EQ(inspections->progress, 5);  // 5 of 3: it keeps counting
    EXPECT_TRUE(inspections->isFinished);
    EXPECT_EQ(Records()[2]->progress, 4);
    ASSERT_EQ(raised.size(), 2u);  // the daily and the career record, each once
    EXPECT_EQ(raised[0], inspections);
    EXPECT_EQ(toasts, (std::vector<Toast>{{"Quest completed!", false}, {"Quest completed!", false}}));
    EXPECT_EQ(Sent("Daily_Quests_Finished"), 0);  // the cargo daily is still open

    // The last open daily finishes here, which adds the third entry to raised and completes the
    // day's set.
    Events::CargoOpenned.Raise();
    EXPECT_EQ(Sent("Daily_Quests_Finished"), 1);
    // A collected reward does not stop the count either: progress goes from 5 to 6, but nothing is
    // announced a second time.
    inspections->rewardCollected = true;
    Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Bad, InspectionDecision::LetIn));
    EXPECT_EQ(inspections->progress, 6);
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(Sent("Daily_Quests_Finished"), 1);
}

// --- Careers --------------------------------------------------------------------------------

TEST_F(QuestsManagerTest, AFirstStartBeginsTheFirstCareerWithItsPresentValues) {
    auto warehouse = MakeBuildingDefinition(3, "bld_warehouse_name", BuildingBonusType::StorageSlot, 4);
    // Level 1 is shown as 2, exactly the target of the upgrade quest below, so that quest is
    // complete before any event arrives.
    AddBuilding(warehouse, 1);
    SetPlayerLevel(4);
    auto level = AddQuest(1, Type::LevelUp, 5);
    auto upgrade = AddQuest(2, Type::UpgradeBuilding, 2);
    upgrade->buildingParam = warehouse;
    // This quest may also be drawn as a daily, so it ends up with two separate records, one for
    // the career and one for the day.
    auto inspect = AddQuest(3, Type::AnyInspection, 5, true);
    AddCareer("First", {level, upgrade, inspect});
    AddCareer("Second", {inspect});

    Start(true);
    EXPECT_EQ(GameState::saveData().currentCareerIndex, 0);
    ASSERT_EQ(Records().size(), 4u);  // three career records in order, then the one daily
    // Level and building quests begin with the value already reached, here level 4 of 5, as they
    // measure a state rather than count events.
    EXPECT_EQ(Records()[0]->id, 1);
    EXPECT_EQ(Records()[0]->progress, 4);
    EXPECT_FALSE(Records()[0]->isFinished);
    EXPECT_EQ(Records()[1]->progress, 2);  // already at its target: finished at once
    EXPECT_TRUE(Records()[1]->isFinished);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(Records()[2]->isCareerQuest);
    EXPECT_FALSE(Records()[3]->isCareerQuest);
    // One finished quest of three does not complete the career.
    EXPECT_EQ(Sent("Career_Finished:First"), 0);
}

TEST_F(QuestsManagerTest, TheNextCareerStartsOnlyWhenEveryRewardIsCollected) {
    auto a = AddQuest(1, Type::AnyInspection, 1);
    auto b = AddQuest(2, Type::OpenCargo, 1);
    auto c = AddQuest(3, Type::ArrestDriver, 1);
    AddCareer("First", {a, b});
    AddCareer("Second", {c});
    Start(false);
    ASSERT_EQ(Records().size(), 2u);
    // Written directly, without events, so the manager has no occasion to react before the rewards
    // are collected.
    Records()[0]->progress = Records()[1]->progress = 1;

    // The flag is set before the event, because the manager looks at the records' flags while
    // handling it.
    Records()[0]->rewardCollected = true;
    Events::QuestRewardReceived.Raise(Records()[0]);
    EXPECT_EQ(GameState::saveData().currentCareerIndex, 0);
    EXPECT_EQ(Records().size(), 2u);

    Records()[1]->rewardCollected = true;
    Events::QuestRewardReceived.Raise(Records()[1]);
    // The move replaces the old career's two records with the one of the second career.
    EXPECT_EQ(GameState::saveData().currentCareerIndex, 1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->id, 3);
    EXPECT_EQ(Sent("Career_Finished:First"), 1);
}

TEST_F(QuestsManagerTest, AfterTheLastCareerTheCareersAreOver) {
    auto a = AddQuest(1, Type::AnyInspection, 1);
    AddCareer("Only", {a});
    auto daily = AddQuest(2, Type::OpenCargo, 1, true);
    Start(true);
    ASSERT_EQ(Records().size(), 2u);
    Records()[0]->progress = 1;
    Records()[0]->rewardCollected = true;
    Events::QuestRewardReceived.Raise(Records()[0]);

    EXPECT_EQ(Sent("Career_Finished:Only"), 1);
    EXPECT_TRUE(manager->CareersOver());
    ASSERT_EQ(Records().size(), 1u);  // only the daily is left
    EXPECT_FALSE(Records()[0]->isCareerQuest);
    // Neither repeated checks nor the reward of a daily quest may report the finished career
    // again.
    for (int i = 0; i < 3; ++i) manager->CheckNextCareer();
    Records()[0]->rewardCollected = true;
    Events::QuestRewardReceived.Raise(Records()[0]);
    EXPECT_EQ(Sent("Career_Finished:Only"), 1);
    // With a single career, index 1 is one past the end; that saved value is how the end of the
    // careers is remembered.
    EXPECT_EQ(GameState::saveData().currentCareerIndex, 1);
    EXPECT_EQ(Records().size(), 1u);

    // The next start finds the careers still over.
    engine::World::Clear();
    Start(false);
    EXPECT_EQ(Sent("Career_Finished:Only"), 1);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(QuestsManagerTest, ALoadedCareerWithoutRecordsStartsAfreshAndNeverMovesOn) {
    auto a = AddQuest(1, Type::AnyInspection, 1);
    auto b = AddQuest(2, Type::OpenCargo, 1);
    auto c = AddQuest(3, Type::ArrestDriver, 1);
    auto daily = AddQuest(4, Type::LetInDriver, 1, true);
    AddCareer("First", {a});
    AddCareer("Second", {b, c});
    struct Case {
        const char* name;
        int savedIndex;
        std::vector<std::shared_ptr<QuestData>> saved;
        int index;               // after the start
        std::vector<int> career;  // the career records after the start, in order
    };
    const Case cases[] = {
        {"no quest records (lost with the save)", 1, {}, 1, {2, 3}},
        {"only the day's records", 1, {Record(4, 0)}, 1, {2, 3}},
        {"the first career, lost", 0, {}, 0, {1}},
        {"an index below -1", -5, {}, 0, {1}},
        {"an index past the careers", 99, {}, 2, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::World::Clear();
        analytics->events.clear();
        GameState::saveData().currentCareerIndex = k.savedIndex;
        Records() = k.saved;
        Start(false);
        EXPECT_EQ(GameState::saveData().currentCareerIndex, k.index);
        std::vector<int> career;
        for (const auto& record : Records())
            if (record->isCareerQuest) career.push_back(record->id);
        EXPECT_EQ(career, k.career);
        EXPECT_EQ(Sent("Career_Finished:First"), 0);
        EXPECT_EQ(Sent("Career_Finished:Second"), 0);
    }
    (void)daily;
}

TEST_F(QuestsManagerTest, NoCareersAtAFirstStartLeaveOnlyTheDailies) {
    AddQuest(1, Type::OpenCargo, 1, true);
    Start(true);
    // The index stays at -1, meaning no career was begun, and no career event is sent.
    EXPECT_EQ(GameState::saveData().currentCareerIndex, -1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_FALSE(Records()[0]->isCareerQuest);
    EXPECT_TRUE(analytics->events.empty());
}

// --- The daily draw -------------------------------------------------------------------------

TEST_F(QuestsManagerTest, TheDailyDrawTakesTheConfiguredCountOfDailyQuests) {
    // Even ids plus 7 can be daily: 2, 4, 6, 7 and 8. Ids 1, 3 and 5 must never be drawn.
    for (int id = 1; id <= 8; ++id) AddQuest(id, Type::AnyInspection, 1, id % 2 == 0 || id == 7);  // 5 daily
    const std::set<int> dailyIds = {2, 4, 6, 7, 8};
    Start(false);
    struct Case {
        int dailyQuestsCount;
        size_t drawn;
    };
    // Counts of 3 and 1 are taken as they are, 12 is capped by the five quests available, and 0
    // and -1 both yield five here.
    for (const Case c : {Case{0, 5}, Case{3, 3}, Case{-1, 5}, Case{12, 5}, Case{1, 1}}) {
        SCOPED_TRACE(c.dailyQuestsCount);
        GameConfig::Instance().dailyQuestsCount = c.dailyQuestsCount;
        // Has progress 1, so if it survived the draw the check for zero progress below would catch
        // it. Quest 2 itself may be drawn again, as a new record.
        auto old = Record(2, 1);
        old->isFinished = true;  // finished but not collected: dropped all the same
        Records() = {old, Record(1, 0, true)};
        GameState::saveData().dailyRewardCollected = true;
        manager->DrawDailyQuests();

        std::set<int> ids;
        size_t dailies = 0;
        for (const auto& record : Records()) {
            if (record->isCareerQuest) continue;
            ++dailies;
            EXPECT_EQ(record->progress, 0);
            EXPECT_TRUE(dailyIds.count(record->id)) << record->id;
            // The set swallows repeated ids, so comparing its size with the number of records
            // reveals a quest drawn twice.
            ids.insert(record->id);
        }
        EXPECT_EQ(dailies, c.drawn);
        EXPECT_EQ(ids.size(), c.drawn);  // distinct quests
        // It stood second before the draw; once the old daily is gone it comes first, with the new
        // dailies behind it.
        EXPECT_EQ(Records()[0]->id, 1);  // the career record stays
        // A new set of dailies has its own overall reward, so the flag from the old set must be
        // cleared.
        EXPECT_FALSE(GameState::saveData().dailyRewardCollected);
    }
}

TEST_F(QuestsManagerTest, ASecondStartOnTheSameDayKeepsTheDailies) {
    AddQuest(1, Type::AnyInspection, 3, true);
    AddQuest(2, Type::OpenCargo, 3, true);
    auto kept = Record(2, 2);
    Records() = {kept};
    GameState::saveData().dailyRewardCollected = true;
    Start(false);
    ASSERT_EQ(Records().size(), 1u);
    // Compares pointers, so the very same record must remain, not a new one for the same quest.
    EXPECT_EQ(Records()[0], kept);
    EXPECT_TRUE(GameState::saveData().dailyRewardCollected);
}

TEST_F(QuestsManagerTest, ASavedRecordOfAQuestNoLongerInTheListIsDropped) {
    // Created before Start, because the message is logged while the manager starts.
    LogCapture log;
    AddQuest(1, Type::AnyInspection, 3, true);
    // One record of a known quest, one whose quest is missing from the list, and an empty pointer.
    // Both unusable ones must go without disturbing the first.
    Records() = {Record(1, 1), Record(99, 2), nullptr};
    Start(false);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->id, 1);
    EXPECT_TRUE(log.Contains("QUESTS: the saved quest 99 is not in the quest list"));
    // The record that was kept is still connected to its quest: its progress goes from 1 to 2.
    Events::OnInspectionFinished.Raise(Inspection(InspectionRewardTier::Bad, InspectionDecision::LetIn));
    EXPECT_EQ(Records()[0]->progress, 2);
}
