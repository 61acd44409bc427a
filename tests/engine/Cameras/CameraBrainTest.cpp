// The brain shows the highest priority and blends to a new one.
#include <gtest/gtest.h>

#include "engine/Cameras/CameraBrain.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

using namespace engine;

namespace {

// Puts a camera on an object of its own at the given position. The returned reference stays usable
// because the scene, not the caller, holds the object.
VirtualCamera& MakeCamera(const char* name, int priority, glm::vec3 position) {
    auto& object = SceneObject::Create(name);
    object.transform().localPosition = position;
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = priority;
    return camera;
}

TEST(CameraBrain, CutsToTheHighestPriorityFirst) {
    auto& brain = SceneObject::Create("Main Camera").AddComponent<CameraBrain>();
    MakeCamera("Low", 5, {1, 0, 0});
    auto& high = MakeCamera("High", 15, {2, 0, 0});
    brain.Refresh(0.016f);
    EXPECT_EQ(brain.LiveCamera(), &high);
    // With no earlier live camera there is no pose to blend from, so the first choice is a cut.
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(brain.transform().position(), glm::vec3(2, 0, 0));
}

TEST(CameraBrain, InactiveCamerasAreNotCandidatesAndTiesKeepTheFirst) {
    auto& brain = SceneObject::Create("Main Camera").AddComponent<CameraBrain>();
    auto& first = MakeCamera("First", 10, {1, 0, 0});
    MakeCamera("Second", 10, {2, 0, 0});
    auto& hidden = MakeCamera("Hidden", 30, {3, 0, 0});
    hidden.sceneObject().SetActive(false);
    brain.Refresh(0.016f);
    EXPECT_EQ(brain.LiveCamera(), &first);

    // A tie goes by the hierarchy, not by which camera came live first.
    first.SetEnabled(false);
    first.SetEnabled(true);
    brain.Refresh(0.016f);
    EXPECT_EQ(brain.LiveCamera(), &first);
    first.SetEnabled(false);
    brain.Refresh(0.016f);
    EXPECT_NE(brain.LiveCamera(), &first) << "a disabled camera is no candidate";
}

TEST(CameraBrain, RaisingAPriorityBlendsThereOverTheBlendTime) {
    auto& brain = SceneObject::Create("Main Camera").AddComponent<CameraBrain>();
    brain.blendTime = 1.0f;
    MakeCamera("A", 10, {0, 0, 0});
    auto& b = MakeCamera("B", 5, {10, 0, 0});
    // Makes A live first; without this refresh, B would be the first choice and be cut to.
    brain.Refresh(0.1f);
    b.priority = 20;
    brain.Refresh(0.1f);
    EXPECT_EQ(brain.LiveCamera(), &b);
    EXPECT_TRUE(brain.IsBlending());
    // The refresh that finds the new camera only starts the blend, so its own 0.1 s does not count
    // and the position is still A's.
    EXPECT_FLOAT_EQ(brain.transform().position().x, 0);
    brain.Refresh(0.5f);  // halfway, eased: still exactly half
    EXPECT_NEAR(brain.transform().position().x, 5, 1e-4f);
    // 0.5 + 0.6 = 1.1 s exceeds the blend time of 1 s, so the blend ends exactly on B's pose.
    brain.Refresh(0.6f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FLOAT_EQ(brain.transform().position().x, 10);
}

TEST(VirtualCamera, DollyFollowAndLookAtShapeThePose) {
    auto& track = SceneObject::Create("Track").AddComponent<DollyTrack>();
    track.waypoints = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    auto& camera = MakeCamera("Cam", 10, {100, 100, 100});
    camera.dollyTrack = &track;
    // The position is a fraction of the whole path: 0.75 over two equal legs of 4 is the middle of
    // the second leg, (4, 0, 2). The camera's own position of 100 is not used.
    camera.pathPosition = 0.75f;
    EXPECT_EQ(camera.State().position, glm::vec3(4, 0, 2));
    camera.pathPosition = 5;  // clamped to the end
    EXPECT_EQ(camera.State().position, glm::vec3(4, 0, 4));

    camera.dollyTrack = nullptr;
    auto& target = SceneObject::Create("Target");
    target.transform().localPosition = {0, 0, 10};
    camera.follow = &target.transform();
    // The target at z = 10 plus the offset of -10 puts the camera at the origin, looking along +z,
    // which is the camera's forward axis.
    camera.followOffset = {0, 0, -10};
    camera.lookAt = &target.transform();
    CameraPose pose = camera.State();
    EXPECT_EQ(pose.position, glm::vec3(0, 0, 0));
    glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1, 1e-5f);
}

}  // namespace
