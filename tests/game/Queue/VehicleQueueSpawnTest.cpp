// The spawn step: when the timer adds a traveller, and what the countdown does meanwhile.
#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "game/Queue/QueueSceneFixture.h"

namespace {

// An empty component is enough, since the cases only vary whether the manager is unset, alive or
// destroyed.
class TutorialStandIn : public engine::Component {};

// Destroyed differs from None: the manager was set and its object destroyed afterwards, so the
// stored reference has to be recognised as dead.
enum class Tutorial { None, Live, Destroyed };

struct SpawnCase {
    const char* name;
    int queued;        // entries already waiting (capacity 2)
    // Also picks the interval: with 1 spawned today a full queue re-arms with spawnIntervals[1],
    // 20 seconds, and at the limit of 3 it re-arms with spawnIntervals[3], 40 seconds.
    int spawnedToday;  // daily limit 3
    Tutorial tutorial;
    int64_t dueIn;     // nextVehicleTimestamp - now, in ticks
    bool spawns;
    // When a vehicle spawns, the count goes up first: from 0 to 1, so the wait is 20 seconds and
    // not 10.
    float countdown;   // expected seconds from now afterwards; < 0: left as it was
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

constexpr int64_t Second = TimeUtility::TicksPerSecond;

// Intervals {10, 20, 30, 40} by the day's spawn count: a spawn re-arms with the interval after it.
const SpawnCase SpawnCases[] = {
    {"Due", 0, 0, Tutorial::None, -1, true, 20.0f},
    {"DueWithOneWaiting", 1, 1, Tutorial::None, -1, true, 30.0f},
    {"LongOverdueStillOne", 0, 0, Tutorial::None, -86400 * Second, true, 20.0f},
    {"DueExactlyNowWaits", 0, 0, Tutorial::None, 0, false, -1.0f},
    {"NotYetDue", 0, 0, Tutorial::None, 5 * Second, false, -1.0f},
    {"QueueFull", 2, 1, Tutorial::None, -1, false, 20.0f},
    {"DailyLimitReached", 0, 3, Tutorial::None, -1, false, 40.0f},
    {"DailyLimitEvenWhenNotDue", 0, 3, Tutorial::None, 5 * Second, false, 40.0f},
    {"TutorialRunning", 0, 0, Tutorial::Live, -1, false, 10.0f},
    {"DestroyedTutorialCountsAsGone", 0, 0, Tutorial::Destroyed, -1, true, 20.0f},
};

class SpawnStep : public QueueScene, public testing::WithParamInterface<SpawnCase> {};

}  // namespace

// Calls UpdateQueue directly instead of running a frame, so time does not move between taking now
// and the update, and the timestamps can be compared exactly.
TEST_P(SpawnStep, FollowsTheTable) {
    const SpawnCase& c = GetParam();
    SaveData& save = GameState::saveData();
    for (int i = 0; i < c.queued; ++i) save.npcQueue.push_back(Entry());
    save.dailySpawnedCount = c.spawnedToday;
    if (c.tutorial != Tutorial::None) {
        auto& manager = engine::SceneObject::Create("Tutorial");
        GameState::tutorialManager() = &manager.AddComponent<TutorialStandIn>();
        // Destroyed only after being assigned, so that GameState holds a reference to an object
        // that no longer exists.
        if (c.tutorial == Tutorial::Destroyed) engine::World::DestroyImmediate(&manager);
    }
    const int64_t now = TimeUtility::Now();
    save.nextVehicleTimestamp = now + c.dueIn;

    queue->UpdateQueue();

    EXPECT_EQ(save.npcQueue.size(), static_cast<size_t>(c.queued + (c.spawns ? 1 : 0)));
    EXPECT_EQ(save.dailySpawnedCount, c.spawnedToday + (c.spawns ? 1 : 0));
    // Re-arming the countdown without a spawn must not announce a queue change.
    EXPECT_EQ(queueChanged, c.spawns ? 1 : 0);
    if (c.countdown < 0.0f)
        EXPECT_EQ(save.nextVehicleTimestamp, now + c.dueIn);
    else
        EXPECT_EQ(save.nextVehicleTimestamp, TimeUtility::AddSeconds(now, c.countdown));
    if (c.spawns) {
        EXPECT_TRUE(save.npcQueue.back()->isInit);
        EXPECT_FALSE(save.npcQueue.back()->npcData->isSmuggler);
    }
}

INSTANTIATE_TEST_SUITE_P(Queue, SpawnStep, testing::ValuesIn(SpawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueScene, TheNthSpawnOfTheDayTakesTheSmugglerWithThatSpawnIndex) {
    SaveData& save = GameState::saveData();
    SmugglerData wanted;
    // Counted from zero, so this is the second spawn of the day.
    wanted.spawnIndex = 1;
    wanted.npcData = Traveller("Van");
    wanted.npcData->isSmuggler = true;
    save.smugglers = {wanted};

    // One tick in the past, because a timestamp equal to now does not count as due yet.
    save.nextVehicleTimestamp = TimeUtility::Now() - 1;
    queue->UpdateQueue();  // spawn index 0: an ordinary traveller
    ASSERT_EQ(save.npcQueue.size(), 1u);
    EXPECT_NE(save.npcQueue[0]->npcData, wanted.npcData);
    EXPECT_FALSE(save.npcQueue[0]->npcData->isSmuggler);

    save.nextVehicleTimestamp = TimeUtility::Now() - 1;
    queue->UpdateQueue();  // spawn index 1: today's smuggler
    ASSERT_EQ(save.npcQueue.size(), 2u);
    // Compares pointers: the queue must hold the smuggler's own data object, not a copy with equal
    // contents.
    EXPECT_EQ(save.npcQueue[1]->npcData, wanted.npcData);
}

TEST_F(QueueScene, OnlyTheHeadGetsAVehicleAndItDrivesTheStartRoad) {
    SaveData& save = GameState::saveData();
    save.nextVehicleTimestamp = TimeUtility::Now() - 1;
    queue->UpdateQueue();
    save.nextVehicleTimestamp = TimeUtility::Now() - 1;
    queue->UpdateQueue();
    ASSERT_EQ(save.npcQueue.size(), 2u);
    RecordingVehicle* head = VehicleOf(save.npcQueue[0]);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->initCalls, 1);
    EXPECT_EQ(head->travellerName, save.npcQueue[0]->npcData->name);
    // The suffix marks an instance made from a template, so this shows that the template was
    // chosen by the traveller's vehicle name.
    EXPECT_EQ(head->sceneObject().name(), save.npcQueue[0]->npcData->vehicleName + "(Clone)");
    EXPECT_EQ(head->sceneObject().parent(), nullptr);
    EXPECT_TRUE(head->splineRider->driving());
    EXPECT_EQ(head->splineRider->currentSegment, RoadSegment::Start);
    EXPECT_EQ(head->splineRider->spline, queue->spline);
    // The second traveller waits as data only and gets a vehicle once it becomes the head.
    EXPECT_EQ(VehicleOf(save.npcQueue[1]), nullptr);
    EXPECT_EQ(VehiclesInScene(), 1u);
}

TEST_F(QueueScene, AFullQueueHoldsTheCountdownUntilAPlaceFrees) {
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry(), Entry()};
    save.nextVehicleTimestamp = TimeUtility::Now() - 1;
    Frames(3);  // first frame restores the head's vehicle; every frame re-arms the countdown
    ASSERT_EQ(save.npcQueue.size(), 2u);
    // With no spawn counted today the first interval applies, measured from the latest frame.
    EXPECT_EQ(save.nextVehicleTimestamp, TimeUtility::AddSecondsToNow(10.0f));

    queue->MoveCarToInspection();
    const int64_t placeFreed = TimeUtility::Now();
    // The freed place is not filled at once: the last frame armed a full ten seconds, and they run
    // from here.
    queue->UpdateQueue();
    EXPECT_EQ(save.npcQueue.size(), 1u);

    // One tick short of the ten seconds, so nothing may spawn yet.
    engine::Clock::Advance(10 * Second - 1);
    queue->UpdateQueue();
    EXPECT_EQ(save.npcQueue.size(), 1u);
    EXPECT_EQ(TimeUtility::Now(), placeFreed + 10 * Second - 1);
    // Two ticks lead from one before the due time to one after it; the exact due time itself would
    // still wait.
    engine::Clock::Advance(2);
    queue->UpdateQueue();
    EXPECT_EQ(save.npcQueue.size(), 2u);
}

TEST_F(QueueScene, AddedTravellersIgnoreCapacityCountAndTimer) {
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry(), Entry()};
    // An hour ahead, so the third entry below can only come from AddNPCToQueue.
    const int64_t timer = save.nextVehicleTimestamp;
    NPCData scripted = *Traveller("Lorry");
    queue->AddNPCToQueue(scripted);
    // One more than the capacity of 2, which limits the timed spawns only.
    ASSERT_EQ(save.npcQueue.size(), 3u);
    EXPECT_TRUE(save.npcQueue[2]->isInit);
    EXPECT_EQ(save.npcQueue[2]->npcData->name, scripted.name);
    EXPECT_EQ(save.dailySpawnedCount, 0);
    EXPECT_EQ(save.nextVehicleTimestamp, timer);
    EXPECT_EQ(queueChanged, 1);
    EXPECT_NE(VehicleOf(save.npcQueue[0]), nullptr);  // the head got its vehicle
    EXPECT_EQ(VehiclesInScene(), 1u);
}

TEST_F(QueueScene, SpeedUpMakesTheNextVehicleDue) {
    queue->SpeedUp();
    // Exactly now is not yet due, so the vehicle comes on the first update after the clock has
    // moved.
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, TimeUtility::Now());
    engine::Clock::Advance(1);
    queue->UpdateQueue();
    EXPECT_EQ(GameState::saveData().npcQueue.size(), 1u);
}
