/*
 * Moves a vehicle along one road with a coroutine that advances once per frame.
 * StartDriveSplineAtIdx replaces any running drive with a new Drive, which turns speed into
 * travelled distance and hands that to PlaceAt for the position, body heading and wheel angles.
 * Start measures the axle offset that PlaceAt needs to turn the body.
 */
#include "game/Vehicles/VehicleSplineRider.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/GameState/Events.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

// Forward (+z) along dir with world up; false when dir gives no heading.
bool LookRotation(const glm::vec3& dir, glm::quat& out) {
    if (glm::dot(dir, dir) < 1e-12f) return false;
    glm::vec3 forward = glm::normalize(dir);
    // A heading parallel to world up leaves the roll undefined, and the look rotation would be
    // built from a zero-length cross product.
    if (glm::dot(glm::cross(forward, WorldUp), glm::cross(forward, WorldUp)) < 1e-12f) return false;
    out = glm::quatLookAtLH(forward, WorldUp);
    return true;
}

}  // namespace

void VehicleSplineRider::Start() {
    if (backAxis) carLen = glm::length(backAxis->localPosition);
}

void VehicleSplineRider::OnDisable() { isDriving = false; }

void VehicleSplineRider::StartDriveSplineAtIdx(RoadSegment idx, bool destroyAtEnd) {
    StopAllCoroutines();
    isDriving = false;
    currentSegment = idx;
    StartCoroutine(Drive(idx, destroyAtEnd));  // refused with a warning on an inactive host
}

engine::Routine VehicleSplineRider::Drive(RoadSegment road, bool destroyAtEnd) {
    isDriving = true;  // set here, so a routine the host refused never reads as driving
    if (speed == 0.0f || acceleration == 0.0f) {
        engine::Log::Warning("Started spline drive with 0 speed or acceleration! Breaking...");
        isDriving = false;  // ends cleanly: the vehicle stands, it is not left "driving"
        co_return;
    }
    const auto index = static_cast<size_t>(road);
    const engine::Spline* path = spline ? spline->GetSpline(index) : nullptr;
    if (!path) {
        engine::Log::Error("VEHICLE: " + name() + " has no road " + std::to_string(static_cast<int>(road)) +
                           " to drive; set its spline container");
        isDriving = false;
        co_return;
    }
    // Road coordinates are taken relative to the container's position only.
    const glm::vec3 offset = spline->transform().position();
    const float length = path->GetLength();
    // This is v²/(2a), the distance needed to reach cruising speed or to stop from it: speed 10
    // and acceleration 5 give 5 * 2 * 2 * 0.5 = 10 units.
    const float brakeDistance = acceleration * (speed / acceleration) * (speed / acceleration) * 0.5f;
    currentSpeed = 0.0f;
    float distance = 0.0f;

    while (distance < length) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        if (distance < brakeDistance)
            currentSpeed += acceleration * dt;
        else if (length - distance < brakeDistance)
            currentSpeed = std::max(currentSpeed - acceleration * dt, BrakingFloor);
        distance += currentSpeed * dt;
        PlaceAt(*path, distance, length, offset);
    }

    currentSpeed = 0.0f;
    // The last step can overshoot the length, so the vehicle is set exactly on the road's end.
    transform().SetPosition(path->EvaluatePosition(1.0f) + offset);
    isDriving = false;
    // The driving flag is cleared first so listeners see a standing vehicle, and destruction comes
    // after so they still receive a live rider.
    Events::CarFinishedRiding.Raise(this, road);
    if (destroyAtEnd) engine::World::Destroy(&sceneObject());
}

void VehicleSplineRider::PlaceAt(const engine::Spline& road, float distance, float length, const glm::vec3& offset) {
    const float t = distance / length;
    const glm::vec3 position = road.EvaluatePosition(t) + offset;
    transform().SetPosition(position);

    // The body points along the chord between the rear axle and the front.
    const glm::vec3 rear = road.EvaluatePosition((distance - carLen) / length) + offset;
    glm::quat body;
    // Without a rear axle carLen is 0, the chord has no length and the body keeps its rotation.
    if (LookRotation(position - rear, body)) transform().SetRotation(body);

    // The angle comes from total distance, not from frame steps: 90 degrees per unit after 2 units
    // is 180.
    const glm::quat spin = glm::angleAxis(glm::radians(wheelRotationSpeed * distance), glm::vec3{1.0f, 0.0f, 0.0f});
    for (const auto& wheel : backWheels)
        if (wheel) wheel->localRotation = spin;

    glm::quat steer;
    if (!LookRotation(road.EvaluateTangent(t), steer)) steer = transform().rotation();
    // Front wheels get a world rotation along the road's tangent, so they steer independently of
    // the body; the spin is applied first, about their own axle.
    for (const auto& wheel : frontWheels)
        if (wheel) wheel->SetRotation(steer * spin);
}
