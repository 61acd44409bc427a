// The checkpoint's barriers lift clear of every vehicle and come down across the road, and no
// vehicle template, driving any road the way the queue sends it, ever touches a barrier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/MainGateAnimation.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "engine/Loop/Frame.h"
#include "engine/Render/Bounds.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "support/FixedStepBackend.h"

using namespace engine;

namespace {

struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    void Add(const Bounds& b) {
        min = glm::min(min, b.Min());
        max = glm::max(max, b.Max());
    }
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

Box BoundsOf(const SceneObject& root) {
    Box box;
    for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) box.Add(r->bounds());
    return box;
}

Box ArmOf(const MainGateAnimation& gate) { return BoundsOf(gate.gateTransforms.front()->sceneObject()); }

// Part by part, so a vehicle turning at an angle is not taken for its whole bounding box.
bool Touches(const SceneObject& vehicle, const Box& arm) {
    for (const MeshRenderer* r : vehicle.GetComponentsInChildren<MeshRenderer>()) {
        Box part;
        part.Add(r->bounds());
        if (part.Overlaps(arm)) return true;
    }
    return false;
}

// Height and width of the tallest and widest template, standing at the origin.
Box LargestVehicle() {
    Box all;
    for (const Template& t : VehicleTemplates::All()) {
        SceneObject& clone = Instantiate(t);
        const Box b = BoundsOf(clone);
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
        World::DestroyImmediate(&clone);
    }
    return all;
}

class CheckpointGates : public testing::Test {
protected:
    void SetUp() override { parts = CheckpointWorld::Build(); }
    MainGateAnimation& GateOn(RoadSegment road) const {
        switch (road) {
            case RoadSegment::Driveway: return *parts.enterGate;
            case RoadSegment::LetIn: return *parts.exitGate;
            default: return *parts.turnAroundGate;
        }
    }
    // Where the road crosses the gate's line: the centre of the lane under the barrier.
    static float LaneX(const MainGateAnimation& gate) { return gate.transform().position().x; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }

    FixedStepBackend backend{1.0f / 30.0f};
    CheckpointWorld::Parts parts;
};

const RoadSegment GatedRoads[] = {RoadSegment::Driveway, RoadSegment::LetIn, RoadSegment::TurnAway};

}  // namespace

TEST_F(CheckpointGates, ClosedBarriersCrossTheLaneAndOpenOnesStandAboveEveryVehicle) {
    const Box vehicle = LargestVehicle();
    const float halfWidth = std::max(-vehicle.min.x, vehicle.max.x);
    for (RoadSegment road : GatedRoads) {
        MainGateAnimation& gate = GateOn(road);
        const float lane = LaneX(gate);
        SCOPED_TRACE(gate.name());
        const Box closed = ArmOf(gate);
        EXPECT_LT(closed.min.x, lane - halfWidth);
        EXPECT_GT(closed.max.x, lane + halfWidth);
        EXPECT_LT(closed.max.y, vehicle.max.y);  // a vehicle would hit it

        gate.Open();
        Frames(30);  // the open tween has ended; the barrier waits before it comes down
        const Box open = ArmOf(gate);
        EXPECT_GT(open.max.y, vehicle.max.y + 1.0f);  // the tip well above the tallest vehicle
        EXPECT_TRUE(open.max.x < lane - halfWidth || open.min.x > lane + halfWidth) << "the lifted arm stands in the lane";
        gate.openTween.Stop();
        gate.closeTween.Stop();
    }
}

TEST_F(CheckpointGates, NoVehicleTouchesABarrierOnItsWayThroughTheGates) {
    for (const Template& t : VehicleTemplates::All()) {
        for (RoadSegment road : GatedRoads) {
            SCOPED_TRACE(t.name() + " on road " + std::to_string(static_cast<int>(road)));
            SceneObject& clone = Instantiate(t);
            auto* rider = clone.GetComponent<Vehicle>()->splineRider.get();
            ASSERT_NE(rider, nullptr);
            rider->spline = parts.roads.get();
            clone.transform().SetPosition(parts.roads->EvaluatePosition(static_cast<size_t>(road), 0.0f));
            MainGateAnimation& gate = GateOn(road);
            // As the queue does it: the gate opens as the vehicle sets off.
            gate.Open();
            rider->StartDriveSplineAtIdx(road, false);
            float seconds = 0;
            bool touched = false;
            for (int frame = 0; frame < 30 * 60; ++frame) {
                Frames(1);
                seconds += backend.step;
                if (Touches(clone, ArmOf(gate))) {
                    ADD_FAILURE() << "touches the barrier after " << seconds << " s";
                    touched = true;
                    break;
                }
                if (!rider->driving() && !gate.openTween.animInProgress() && !gate.closeTween.animInProgress()) break;
            }
            EXPECT_TRUE(touched || !rider->driving());
            World::DestroyImmediate(&clone);
        }
    }
}
