#include "game/Vehicles/VehicleSplineRider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/GameState/Events.h"
#include "engine/Platform/Backend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Splines/Spline.h"
#include "support/FixedStepBackend.h"

using namespace engine;

namespace {

// Frames of a fixed step, so distances and speeds follow exactly from the frame count.
struct StepBackend : FixedStepBackend {
    StepBackend() : FixedStepBackend(0.05f) {}
};

// What the arrival event reported. The rider pointer is kept for comparing addresses, as the
// vehicle may be destroyed soon after.
struct Arrival {
    VehicleSplineRider* rider;
    RoadSegment segment;
};

struct Sample {
    float distance;  // along the straight road
    float speed;
    glm::quat backWheel;
};

// Four straight roads along +x of the given lengths, in a container moved off the origin.
class Rider : public testing::Test {
protected:
    // A shifted container makes a rider fail if it uses the spline's local points as world
    // positions.
    static constexpr glm::vec3 Offset{5.0f, 0.0f, 3.0f};

    void SetUp() override {
        // Subscribed before a drive can start, so no arrival is missed.
        arrivals = Events::CarFinishedRiding.Subscribe(
            [this](VehicleSplineRider* r, RoadSegment s) { arrived.push_back({r, s}); });
        roads.transform().localPosition = Offset;
        // The order matters: a road segment is used as the index of its spline, so Start is 100
        // long, Driveway 12, LetIn 30 and TurnAway 40.
        for (float length : {100.0f, 12.0f, 30.0f, 40.0f}) container.AddSpline(Straight(length));

        auto& axle = SceneObject::Create("BackAxis", &car);
        axle.transform().localPosition = {0.0f, 0.0f, -2.0f};
        auto& front = SceneObject::Create("FrontWheel", &car);
        auto& back = SceneObject::Create("BackWheel", &car);
        rider.spline = &container;
        rider.backAxis = &axle.transform();
        rider.frontWheels = {&front.transform()};
        rider.backWheels = {&back.transform()};
        rider.speed = 10.0f;
        rider.acceleration = 5.0f;
        // In degrees per unit of distance, so the wheels make a full turn every 10 units.
        rider.wheelRotationSpeed = 36.0f;
        backWheel = &back.transform();
        Frame::Run(backend);  // the rider's first frame measures the car
    }

    // Handles at the thirds make the curve uniform in its parameter, so the arc-length lookup is exact.
    static Spline Straight(float length) {
        const glm::vec3 third{length / 3.0f, 0.0f, 0.0f};
        return Spline({BezierKnot{{0.0f, 0.0f, 0.0f}, -third, third}, BezierKnot{{length, 0.0f, 0.0f}, -third, third}});
    }
    // This works because the roads run along x, so the distance covered is the difference in x
    // alone.
    float Distance() const { return rider.transform().position().x - Offset.x; }
    // Runs frames until the drive ends, sampling each frame in which it was still under way.
    std::vector<Sample> DriveToEnd(int maxFrames = 10000) {
        std::vector<Sample> samples;
        Ref<VehicleSplineRider> alive = &rider;  // a drive may end by destroying the vehicle
        // The reference is tested first, because the rider must not be touched once its vehicle is
        // gone. The frame limit keeps a drive that never ends from hanging the test.
        for (int i = 0; i < maxFrames && alive && rider.driving(); ++i) {
            Frame::Run(backend);
            // Asked again after the frame, which may have ended the drive or destroyed the
            // vehicle. The arrival frame is therefore never sampled.
            if (alive && rider.driving())
                samples.push_back({Distance(), rider.CurrentSpeed(), backWheel->localRotation});
        }
        return samples;
    }

    StepBackend backend;
    SceneObject& roads = SceneObject::Create("Roads");
    SplineContainer& container = roads.AddComponent<SplineContainer>();
    SceneObject& car = SceneObject::Create("Car");
    VehicleSplineRider& rider = car.AddComponent<VehicleSplineRider>();
    Transform* backWheel = nullptr;
    std::vector<Arrival> arrived;
    // Declared last and so destroyed first, while the list that its handler fills still exists.
    Subscription arrivals;
};

}  // namespace

// --- Speed profile ----------------------------------------------------------------------------

TEST_F(Rider, AcceleratesCruisesAndBrakesToTheExactEnd) {
    // speed 10, acceleration 5: D = 10 units of acceleration and of braking on a road of 100.
    rider.StartDriveSplineAtIdx(RoadSegment::Start, false);
    ASSERT_TRUE(rider.driving());
    std::vector<Sample> samples = DriveToEnd();
    ASSERT_FALSE(samples.empty());
    ASSERT_FALSE(rider.driving());

    const float dt = backend.step;
    float previousDistance = 0.0f;
    float previousSpeed = 0.0f;
    // Counts the samples in the middle phase, so the test cannot pass without having seen any
    // cruising.
    int cruising = 0;
    for (const Sample& s : samples) {
        const float expectedChange = s.distance - previousDistance;
        // The speed is updated before the move: the first frame reaches 5 * 0.05 = 0.25 and moves
        // the car by 0.0125.
        EXPECT_NEAR(expectedChange, s.speed * dt, 1e-3f);  // moved by this frame's speed
        // The phase follows from the distance before the step. After 39 frames the car has covered
        // 9.75, still below 10, so frame 40 accelerates once more and reaches exactly 10.
        if (previousDistance < 10.0f) {
            EXPECT_NEAR(s.speed, previousSpeed + 5.0f * dt, 1e-4f) << "accelerating at " << previousDistance;
        } else if (100.0f - previousDistance < 10.0f) {
            // The speed falls by 0.25 a frame but not below the floor, which keeps the car moving
            // until it reaches the end.
            EXPECT_NEAR(s.speed, std::max(previousSpeed - 5.0f * dt, VehicleSplineRider::BrakingFloor), 1e-4f)
                << "braking at " << previousDistance;
            EXPECT_GE(s.speed, VehicleSplineRider::BrakingFloor);
        } else {
            EXPECT_FLOAT_EQ(s.speed, previousSpeed) << "cruising at " << previousDistance;
            ++cruising;
        }
        previousDistance = s.distance;
        previousSpeed = s.speed;
    }
    EXPECT_GT(cruising, 0);
    EXPECT_NEAR(samples.front().speed, 5.0f * dt, 1e-5f);  // from standstill
    // Arrival: exactly the end point plus the container's translation, standing.
    EXPECT_EQ(rider.transform().position(), (glm::vec3{100.0f, 0.0f, 0.0f} + Offset));
    EXPECT_EQ(rider.CurrentSpeed(), 0.0f);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].rider, &rider);
    EXPECT_EQ(arrived[0].segment, RoadSegment::Start);
}

TEST_F(Rider, ShortRoadBrakesAsSoonAsTheAccelerationDistanceIsCovered) {
    // Road 1 is 12 long, shorter than 2 D = 20: no cruising at all.
    rider.StartDriveSplineAtIdx(RoadSegment::Driveway, false);
    std::vector<Sample> samples = DriveToEnd();
    float previousDistance = 0.0f;
    float previousSpeed = 0.0f;
    for (const Sample& s : samples) {
        // Acceleration takes precedence over braking. At 5 units only 7 remain, less than the
        // braking distance of 10, yet the car still speeds up until 10 are covered.
        if (previousDistance < 10.0f)
            EXPECT_GT(s.speed, previousSpeed);
        else
            EXPECT_LT(s.speed, previousSpeed) << "at " << previousDistance;
        previousDistance = s.distance;
        previousSpeed = s.speed;
    }
    EXPECT_EQ(rider.transform().position(), (glm::vec3{12.0f, 0.0f, 0.0f} + Offset));
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].segment, RoadSegment::Driveway);
}

TEST_F(Rider, BodyFacesAlongTheRoadAndWheelsTurnByDistance) {
    rider.StartDriveSplineAtIdx(RoadSegment::Start, false);
    std::vector<Sample> samples = DriveToEnd();
    for (const Sample& s : samples) {
        // The wheel's angle depends on the total distance, not on time: after 2.5 units it is 90
        // degrees. Comparing rotations makes whole turns drop out.
        const glm::quat expected = glm::angleAxis(glm::radians(36.0f * s.distance), glm::vec3{1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(std::abs(glm::dot(s.backWheel, expected)), 1.0f, 1e-4f) << "at " << s.distance;
    }
    const glm::vec3 forward = rider.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

// --- Arrival ----------------------------------------------------------------------------------

struct RoadCase {
    RoadSegment road;
    bool destroyAtEnd;
};
// GoogleTest finds this by the parameter's type and uses it to describe a failing case.
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << "road " << static_cast<int>(c.road) << (c.destroyAtEnd ? ", destroyed at the end" : "");
}

class RiderRoads : public Rider, public testing::WithParamInterface<RoadCase> {};

TEST_P(RiderRoads, ArrivalCarriesTheRoadAndDestroysOnlyWhenAsked) {
    const RoadCase c = GetParam();
    // A reference that becomes empty when the object is destroyed, so it can be asked about the
    // vehicle after the drive.
    Ref<SceneObject> vehicle = &car;
    rider.StartDriveSplineAtIdx(c.road, c.destroyAtEnd);
    DriveToEnd();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].segment, c.road);
    EXPECT_EQ(static_cast<bool>(vehicle), !c.destroyAtEnd);  // destroyed at the end of the arrival frame
}

// The lambda gives each case a readable and unique name suffix, built from the road's number.
INSTANTIATE_TEST_SUITE_P(Roads, RiderRoads,
                         testing::Values(RoadCase{RoadSegment::Start, false}, RoadCase{RoadSegment::Driveway, false},
                                         RoadCase{RoadSegment::LetIn, true}, RoadCase{RoadSegment::TurnAway, true}),
                         [](const auto& info) { return "Road" + std::to_string(static_cast<int>(info.param.road)); });

TEST_F(Rider, ShortcutsDriveTheirRoadsWithTheirEndings) {
    rider.StartDriving();
    EXPECT_EQ(rider.currentSegment, RoadSegment::Start);
    // The second drive replaces the first before a single frame has run.
    rider.Driveway();
    EXPECT_EQ(rider.currentSegment, RoadSegment::Driveway);
    DriveToEnd();
    ASSERT_EQ(arrived.size(), 1u);  // the abandoned Start drive raised nothing
    EXPECT_EQ(arrived[0].segment, RoadSegment::Driveway);
}

TEST_F(Rider, StartingANewRoadAbandonsTheOldOneFromTheNewStart) {
    rider.StartDriveSplineAtIdx(RoadSegment::Start, false);
    // Forty frames bring the car to about 10.25 units, well away from the start of the road.
    for (int i = 0; i < 40; ++i) Frame::Run(backend);
    ASSERT_GT(Distance(), 1.0f);
    rider.StartDriveSplineAtIdx(RoadSegment::LetIn, false);
    Frame::Run(backend);
    // The speed starts from zero again too: one frame gives 0.25 * 0.05 = 0.0125 units. A speed
    // carried over from the old road would move the car much further.
    EXPECT_NEAR(Distance(), 5.0f * backend.step * backend.step, 1e-4f);  // one frame into the new road
    DriveToEnd();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].segment, RoadSegment::LetIn);
    EXPECT_EQ(rider.transform().position(), (glm::vec3{30.0f, 0.0f, 0.0f} + Offset));
}

// --- Faults -----------------------------------------------------------------------------------

struct ZeroCase {
    // Serves both as the suffix of the test's name and as its printed description.
    const char* name;
    float speed;
    float acceleration;
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

class RiderZero : public Rider, public testing::WithParamInterface<ZeroCase> {};

TEST_P(RiderZero, WarnsAndStandsInsteadOfDrivingForever) {
    rider.speed = GetParam().speed;
    rider.acceleration = GetParam().acceleration;
    std::vector<std::string> warnings;
    // The handler writes to the local list above, so the subscription is declared after it and
    // ends before it.
    Subscription log = Log::OnMessage().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.push_back(line);
    });
    const glm::vec3 before = rider.transform().position();
    rider.StartDriveSplineAtIdx(RoadSegment::Driveway, false);
    EXPECT_FALSE(rider.driving());
    // The road is recorded even though the drive is refused.
    EXPECT_EQ(rider.currentSegment, RoadSegment::Driveway);
    for (int i = 0; i < 5; ++i) Frame::Run(backend);
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(rider.transform().position(), before);
    // A single warning over five frames shows that it belongs to the start of the drive and is not
    // repeated per frame.
    ASSERT_EQ(warnings.size(), 1u);
    // Searched for within the line, so text that the log adds around the message does not matter.
    EXPECT_NE(warnings[0].find("Started spline drive with 0 speed or acceleration! Breaking..."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Zero, RiderZero,
                         testing::Values(ZeroCase{"Speed", 0.0f, 5.0f}, ZeroCase{"Acceleration", 10.0f, 0.0f},
                                         ZeroCase{"Both", 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rider, DisabledRiderDoesNotReadAsDriving) {
    rider.StartDriveSplineAtIdx(RoadSegment::Start, false);
    ASSERT_TRUE(rider.driving());
    // The drive has not arrived here; switching the object off is enough for driving() to report
    // false.
    car.SetActive(false);
    EXPECT_FALSE(rider.driving());
}
