#pragma once
// VehicleSplineRider: drives a vehicle along one road of the road spline container, with a
// simple speed profile (accelerate from standstill, cruise, brake before the end), turning the
// body along the road and spinning the wheels. Every arrival is announced on
// Events::CarFinishedRiding.
#include <vector>

#include "game/Vehicles/RoadSegment.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Transform.h"
#include "engine/Splines/SplineContainer.h"

class VehicleSplineRider : public engine::Component {
public:
    static constexpr float BrakingFloor = 0.1f;  // units per second: creep to the end, never stop short

    engine::Ref<engine::SplineContainer> spline;  // set by the queue when the vehicle is created
    engine::Ref<engine::Transform> backAxis;      // rear axle; its local offset is the car length
    std::vector<engine::Ref<engine::Transform>> frontWheels;
    std::vector<engine::Ref<engine::Transform>> backWheels;
    float acceleration = 0.0f;        // units per second squared
    float speed = 0.0f;               // cruising speed, units per second
    float wheelRotationSpeed = 0.0f;  // degrees of wheel turn per unit travelled
    RoadSegment currentSegment = RoadSegment::Start;  // the road last started

    // Abandons a running drive (no event) and drives road idx from its beginning; with
    // destroyAtEnd the vehicle's object is destroyed on arrival.
    void StartDriveSplineAtIdx(RoadSegment idx, bool destroyAtEnd);
    void StartDriving() { StartDriveSplineAtIdx(RoadSegment::Start, false); }
    void Driveway() { StartDriveSplineAtIdx(RoadSegment::Driveway, false); }
    void LetIn() { StartDriveSplineAtIdx(RoadSegment::LetIn, true); }
    void TurnAway() { StartDriveSplineAtIdx(RoadSegment::TurnAway, true); }

    bool driving() const { return isDriving; }
    float SpeedPercent() const { return speed != 0.0f ? currentSpeed / speed : 0.0f; }
    float CurrentSpeed() const { return currentSpeed; }

protected:
    void Start() override;
    void OnDisable() override;  // the drive routine stops with the host

private:
    engine::Routine Drive(RoadSegment road, bool destroyAtEnd);
    void PlaceAt(const engine::Spline& road, float distance, float length, const glm::vec3& offset);

    bool isDriving = false;
    float carLen = 0.0f;
    float currentSpeed = 0.0f;
};
