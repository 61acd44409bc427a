// The open-gate action, the routing at the end of an inspection, and the restore after a restart.
#include <gtest/gtest.h>

#include "game/Queue/QueueSceneFixture.h"

namespace {

// Adding along x is enough because the Roads object is moved but not rotated or scaled: {0, 0, 20}
// becomes {3, 0, 20}.
glm::vec3 RoadEnd(const VehicleQueueControler& queue) {
    return queue.spline->transform().position() + glm::vec3{QueueScene::RoadLength, 0.0f, 0.0f};
}

}  // namespace

// --- Move to inspection -----------------------------------------------------------------------

TEST_F(QueueScene, MovingAnEmptyQueueDoesNothing) {
    queue->MoveCarToInspection();
    EXPECT_EQ(GameState::saveData().inspectedNpc, nullptr);
    EXPECT_EQ(queueChanged, 0);
    // An open tween in progress would show that the gate was started for nobody.
    EXPECT_FALSE(queue->enterAnimations->openTween.animInProgress());
}

TEST_F(QueueScene, TheHeadDrivesToInspectionAndTheNextGetsItsVehicle) {
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry(), Entry("Lorry")};
    CargoData line;
    line.typeId = 7;
    line.count = 3;
    save.npcQueue[0]->npcData->cargoData = {line, line};
    // One frame lets the queue build the head's vehicle, which is needed before it can be sent to
    // inspection.
    Frames(1);
    std::shared_ptr<QueueEntry> head = save.npcQueue[0];
    ASSERT_NE(VehicleOf(head), nullptr);
    // Drops the changes raised while the scene was being prepared, so the count below belongs to
    // the move alone.
    queueChanged = 0;

    queue->MoveCarToInspection();

    EXPECT_EQ(save.inspectedNpc, head);
    ASSERT_EQ(save.npcQueue.size(), 1u);
    EXPECT_EQ(RiderOf(head)->currentSegment, RoadSegment::Driveway);
    EXPECT_TRUE(RiderOf(head)->driving());
    EXPECT_TRUE(queue->enterAnimations->openTween.animInProgress());
    EXPECT_FALSE(queue->exitAnimations->openTween.animInProgress());
    ASSERT_EQ(cargoSpawned.size(), 1u);
    // One call carrying both lines, not one call for each line.
    EXPECT_EQ(cargoSpawned[0].size(), 2u);
    EXPECT_EQ(queueChanged, 1);
    // The vehicle for the new head must exist as soon as the call returns, since no frame runs in
    // between.
    ASSERT_NE(VehicleOf(save.npcQueue[0]), nullptr);  // the new head
    EXPECT_EQ(RiderOf(save.npcQueue[0])->currentSegment, RoadSegment::Start);
}

TEST_F(QueueScene, TheGateStaysShutWhileAVehicleIsAtInspection) {
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry(), Entry()};
    Frames(1);
    queue->MoveCarToInspection();
    std::shared_ptr<QueueEntry> inspected = save.inspectedNpc;
    std::shared_ptr<QueueEntry> waiting = save.npcQueue[0];
    Frames(30);  // the first vehicle stands at the inspection point
    queueChanged = 0;

    // The first vehicle has arrived, but its inspection is still open, so this call must change
    // nothing. The single cargo spawn checked below is the one from the first move.
    queue->MoveCarToInspection();

    EXPECT_EQ(save.inspectedNpc, inspected);
    ASSERT_EQ(save.npcQueue.size(), 1u);
    EXPECT_EQ(save.npcQueue[0], waiting);
    EXPECT_FALSE(RiderOf(waiting)->driving());
    EXPECT_EQ(RiderOf(waiting)->currentSegment, RoadSegment::Start);
    EXPECT_EQ(cargoSpawned.size(), 1u);
    EXPECT_EQ(queueChanged, 0);
}

// --- End of inspection ------------------------------------------------------------------------

struct RoutingCase {
    // Doubles as the test name suffix, so it must be unique and made of letters and digits.
    const char* name;
    InspectionDecision decision;
    bool leaves;              // drives a road and is destroyed at its end
    // Checked only when leaves is true; the cases that stay put fill in Driveway without it being
    // compared.
    RoadSegment road;         // the road it leaves by
    const char* gateOpened;   // "" for none
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class Routing : public QueueScene, public testing::WithParamInterface<RoutingCase> {
protected:
    MainGateAnimation* GateNamed(const std::string& name) const {
        if (name == "exit") return queue->exitAnimations.get();
        if (name == "turn") return queue->turnAroundAnimations.get();
        // The test asks only for "exit" and "turn" and dereferences the result, so a new gate name
        // needs its own branch above.
        return nullptr;
    }
};

TEST_P(Routing, SendsTheVehicleByTheDecisionAndClearsTheInspection) {
    const RoutingCase& c = GetParam();
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry()};
    Frames(1);
    queue->MoveCarToInspection();
    // Six seconds cover the drive as well as one second each for opening and closing, so the entry
    // gate is idle when it is checked after the decision.
    Frames(60);  // at the inspection point; the entry gate has opened and closed again
    std::shared_ptr<QueueEntry> inspected = save.inspectedNpc;
    // A Ref rather than a raw pointer, because the test later asks whether the vehicle has been
    // destroyed.
    engine::Ref<RecordingVehicle> vehicle = VehicleOf(inspected);
    ASSERT_TRUE(vehicle);
    const glm::vec3 standing = vehicle->transform().position();
    auto result = std::make_shared<InspectionResult>();
    result->isInit = true;
    result->playerDecision = c.decision;
    save.inspectionResult = result;
    // The trip to the inspection point has already recorded arrivals; only the departure should be
    // counted.
    arrived.clear();

    // The handler runs inside Raise, so the save, the gates and the rider are checked before
    // another frame passes.
    Events::OnInspectionFinished.Raise(result);

    EXPECT_EQ(save.inspectedNpc, nullptr);
    EXPECT_EQ(save.inspectionResult, nullptr);
    EXPECT_EQ(save.dailyCheckedCount, 1);
    EXPECT_EQ(cargoDestroyed, 1);
    // Comparing as std::string tests the text and not the pointer. For Arrest and None gateOpened
    // matches neither name, so both gates must be still.
    for (const char* gate : {"exit", "turn"})
        EXPECT_EQ(GateNamed(gate)->openTween.animInProgress(), std::string(gate) == c.gateOpened) << gate;
    EXPECT_FALSE(queue->enterAnimations->openTween.animInProgress());
    ASSERT_TRUE(vehicle);
    // A vehicle that leaves must already be moving now, while one that stays must not start.
    EXPECT_EQ(vehicle->splineRider->driving(), c.leaves);

    Frames(60);
    if (c.leaves) {
        EXPECT_FALSE(vehicle);  // destroyed at the end of its road
        ASSERT_EQ(arrived.size(), 1u);
        EXPECT_EQ(arrived[0].segment, c.road);
    } else {
        // Kept standing until the result screen removes it.
        ASSERT_TRUE(vehicle);
        // Exact equality is intended: the vehicle must not have moved at all during the six
        // seconds.
        EXPECT_EQ(vehicle->transform().position(), standing);
        EXPECT_TRUE(arrived.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Queue, Routing,
    testing::Values(RoutingCase{"LetIn", InspectionDecision::LetIn, true, RoadSegment::LetIn, "exit"},
                    RoutingCase{"TurnBack", InspectionDecision::TurnBack, true, RoadSegment::TurnAway, "turn"},
                    RoutingCase{"Arrest", InspectionDecision::Arrest, false, RoadSegment::Driveway, ""},
                    RoutingCase{"None", InspectionDecision::None, false, RoadSegment::Driveway, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueScene, TheHandlerIsRemovedWithTheQueue) {
    // After this the queue pointer dangles, so the rest of the test uses only the save data and
    // the fixture's counters.
    engine::World::DestroyImmediate(&queue->sceneObject());
    // Gives a handler that is still subscribed something to clear; if it ran, this entry would be
    // gone and the cargo count would rise.
    GameState::saveData().inspectedNpc = Entry();
    Events::OnInspectionFinished.Raise(std::make_shared<InspectionResult>());
    EXPECT_NE(GameState::saveData().inspectedNpc, nullptr);
    EXPECT_EQ(cargoDestroyed, 0);
}

// --- Restore after a restart ------------------------------------------------------------------

TEST_F(QueueScene, ASavedInspectedVehicleStandsAtTheInspectionPointAndAnnouncesItselfOnce) {
    SaveData& save = GameState::saveData();
    // Set before the first frame, so the queue meets it the way it would meet a loaded save.
    save.inspectedNpc = Entry("Lorry");
    CargoData line;
    line.typeId = 2;
    line.count = 4;
    save.inspectedNpc->npcData->cargoData = {line};
    auto record = std::make_shared<InspectionResult>();
    record->isInit = true;
    save.inspectionResult = record;

    Frames(1);

    RecordingVehicle* vehicle = VehicleOf(save.inspectedNpc);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->initCalls, 1);
    // A restored inspected vehicle hangs under the spawn point, whereas the spawn test expects a
    // queue head's vehicle to have no parent.
    EXPECT_EQ(vehicle->sceneObject().parent(), spawn);
    EXPECT_EQ(vehicle->transform().position(), inspection->transform().position());
    // A quaternion and its negative are the same rotation, hence the absolute value. Equal
    // rotations give about 0, while a vehicle left unrotated would give 1 - cos(45°), about 0.29,
    // and fail.
    EXPECT_LT(1.0f - std::abs(glm::dot(vehicle->transform().rotation(), inspection->transform().rotation())), 1e-6f);
    VehicleSplineRider* rider = vehicle->splineRider.get();
    EXPECT_EQ(rider->currentSegment, RoadSegment::Driveway);
    EXPECT_FALSE(rider->driving());
    EXPECT_EQ(rider->spline, queue->spline);
    ASSERT_EQ(cargoSpawned.size(), 1u);
    EXPECT_EQ(cargoSpawned[0][0].count, 4);
    // The arrival is raised although the rider never drove, so listeners learn of the vehicle as
    // if it had just pulled up.
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].rider, rider);
    EXPECT_EQ(arrived[0].segment, RoadSegment::Driveway);
    EXPECT_EQ(save.inspectionResult, record);  // the interrupted inspection resumes

    // Two more seconds show that the announcement is not repeated on later frames.
    Frames(20);
    EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(QueueScene, AStoredAbsentInspectedEntryIsDropped) {
    // The pointer is set but the entry stands for nobody; the restore must turn it into null
    // rather than build a vehicle.
    GameState::saveData().inspectedNpc = std::make_shared<QueueEntry>();  // isInit false
    Frames(1);
    EXPECT_EQ(GameState::saveData().inspectedNpc, nullptr);
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(VehiclesInScene(), 0u);
}

TEST_F(QueueScene, ThreeSavedEntriesBuildAVehicleForTheHeadOnly) {
    SaveData& save = GameState::saveData();
    save.npcQueue = {Entry(), Entry("Van"), Entry("Lorry")};
    Frames(1);
    EXPECT_EQ(VehiclesInScene(), 1u);
    ASSERT_NE(VehicleOf(save.npcQueue[0]), nullptr);
    EXPECT_EQ(RiderOf(save.npcQueue[0])->currentSegment, RoadSegment::Start);
    // Two seconds are ample for a road of 3 at speed 10 and acceleration 20.
    Frames(20);
    EXPECT_EQ(RiderOf(save.npcQueue[0])->transform().position(), RoadEnd(*queue));  // waits at the gate
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].segment, RoadSegment::Start);
}

TEST_F(QueueScene, ASavedEntryWithAVanishedVehicleLeavesTheQueueWithAnError) {
    SaveData& save = GameState::saveData();
    std::shared_ptr<QueueEntry> next = Entry("Van");
    save.npcQueue = {Entry("Bicycle"), next};
    // A single frame must both drop the broken head and give the entry behind it a vehicle;
    // otherwise the queue would stand without one.
    Frames(1);
    ASSERT_EQ(save.npcQueue.size(), 1u);
    EXPECT_EQ(save.npcQueue[0], next);
    EXPECT_NE(VehicleOf(next), nullptr);
    // Removing the entry counts as one queue change, even though the next head also receives its
    // vehicle.
    EXPECT_EQ(queueChanged, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bicycle"), std::string::npos);
}

TEST_F(QueueScene, ASavedInspectionWithAVanishedVehicleIsDroppedWithAnError) {
    SaveData& save = GameState::saveData();
    save.inspectedNpc = Entry("Bicycle");
    // In a normal restore the stored result is kept so that the inspection can resume. Here it
    // must go together with the entry, since there is no vehicle left to judge.
    save.inspectionResult = std::make_shared<InspectionResult>();
    Frames(1);
    EXPECT_EQ(save.inspectedNpc, nullptr);
    EXPECT_EQ(save.inspectionResult, nullptr);
    EXPECT_TRUE(arrived.empty());
    // Nothing may be unloaded or announced for a vehicle that could not be built.
    EXPECT_TRUE(cargoSpawned.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bicycle"), std::string::npos);
}
