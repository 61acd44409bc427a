/*
 * Runs an Animator through whole headless frames and checks the transforms it leaves behind. The
 * first half plays named motions on a hinge below the animator's object, the second pulls a
 * driver's hands towards goals in world space. Triggers and goals only take effect when a frame
 * updates the animator, so the tests set them first, or from the animator's own callback, then run
 * a counted number of frames and measure.
 */
#include "engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {

// A lid on a hinge: "Open" swings it 90 degrees about Y in half a second, "Close" brings it back.
class LidAnimator : public testing::Test {
protected:
    // A motion names only its end pose and starts from wherever the part is. Close is a copy of
    // Open, so it shares the hinge and the duration and differs only in ending at the identity
    // rotation.
    void SetUp() override {
        AnimatorMotion open;
        open.target = &hinge;
        open.endRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        open.duration = 0.5f;  // 30 headless frames
        animator.AddMotion("Open", open);
        AnimatorMotion close = open;
        close.endRotation = glm::quat(1, 0, 0, 0);
        animator.AddMotion("Close", close);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    // A turn by angle a about Y is stored as y = sin(a/2), w = cos(a/2), so atan2 gives half the
    // angle: at 90 degrees both are 0.707, atan2 gives 45, doubled 90. This holds only for turns
    // about Y, and the negated quaternion of the same pose would read -270.
    float HingeDegrees() const {
        glm::quat q = hinge.transform().localRotation;
        return glm::degrees(2.0f * std::atan2(q.y, q.w));
    }

    HeadlessBackend backend;
    // The order of these members matters: the hinge needs its parent and the animator needs its
    // object to exist first.
    SceneObject& stash = SceneObject::Create("stash");
    SceneObject& hinge = SceneObject::Create("hinge", &stash);
    Animator& animator = stash.AddComponent<Animator>();
};

TEST_F(LidAnimator, ATriggerRunsItsMotionOverTimeAndEndsAtTheEndPose) {
    animator.SetTrigger("Open");
    EXPECT_FALSE(animator.IsPlaying()) << "triggers are taken at the animator's update";
    Frames(15);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentMotion(), "Open");
    // 15 of 30 frames is half the time, and progress is linear, so half of 90 degrees.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(HingeDegrees(), 45.0f, 0.01f);
    Frames(15);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_NEAR(HingeDegrees(), 90.0f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(HingeDegrees(), 90.0f, 1e-4f) << "the end pose holds";
}

TEST_F(LidAnimator, AnotherTriggerTakesOverFromThePresentPose) {
    animator.SetTrigger("Open");
    Frames(15);  // 45 degrees
    animator.SetTrigger("Close");
    Frames(15);
    EXPECT_EQ(animator.CurrentMotion(), "Close");
    // Close has run 15 of its 30 frames from 45 degrees towards 0, so 22.5 remain. Starting from
    // Open's end pose instead would read 45 here.
    EXPECT_NEAR(HingeDegrees(), 22.5f, 0.01f) << "closing starts where opening stopped";
    Frames(15);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_NEAR(HingeDegrees(), 0.0f, 1e-4f);
}

TEST_F(LidAnimator, TheSameTriggerDuringItsMotionChangesNothing) {
    animator.SetTrigger("Open");
    Frames(15);
    animator.SetTrigger("Open");
    Frames(15);
    // The two runs of 15 frames add up to the full 30. Had the second trigger restarted the
    // motion, it would still be playing here.
    EXPECT_FALSE(animator.IsPlaying()) << "the motion keeps its own clock";
    EXPECT_NEAR(HingeDegrees(), 90.0f, 1e-4f);
}

TEST_F(LidAnimator, TriggersThatNothingAnswersOrThatAreWithdrawnDoNothing) {
    animator.SetTrigger("Explode");
    animator.SetTrigger("Open");
    // Withdrawn before any frame runs, so the animator's update never sees it.
    animator.ResetTrigger("Open");
    Frames(5);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentMotion(), "");
    EXPECT_EQ(HingeDegrees(), 0.0f);
    AnimatorMotion explode;
    explode.target = &hinge;
    animator.AddMotion("Explode", explode);
    Frames(1);
    EXPECT_FALSE(animator.IsPlaying()) << "an unanswered trigger was dropped, not kept for later";
}

// Both triggers wait for the same update, and Close is the later one both in being set and in
// being registered.
TEST_F(LidAnimator, OpenThenCloseInOneFrameEndsClosing) {
    animator.SetTrigger("Open");
    animator.SetTrigger("Close");
    Frames(1);
    EXPECT_EQ(animator.CurrentMotion(), "Close");
}

TEST_F(LidAnimator, AMotionCanAlsoSlideItsPart) {
    AnimatorMotion slide;
    slide.target = &hinge;
    slide.endPosition = glm::vec3(0, 0, 2);
    slide.duration = 0.0f;
    animator.AddMotion("Slide", slide);
    animator.SetTrigger("Slide");
    Frames(1);
    EXPECT_EQ(hinge.transform().localPosition, glm::vec3(0, 0, 2));
    EXPECT_FALSE(animator.IsPlaying()) << "no duration: the end pose at once";
}

TEST_F(LidAnimator, APartDestroyedMidMotionEndsIt) {
    animator.SetTrigger("Open");
    // Only 2 of 30 frames, so the motion cannot have ended by running out of time.
    Frames(2);
    World::DestroyImmediate(&hinge);
    Frames(1);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(LidAnimator, AMotionWhosePartIsGoneMovesNothingElse) {
    World::DestroyImmediate(&hinge);
    animator.SetTrigger("Open");
    Frames(3);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(stash.transform().localRotation, glm::quat(1, 0, 0, 0)) << "the animator's own object stays put";
}

TEST_F(LidAnimator, AMotionMayMoveTheAnimatorsOwnObject) {
    AnimatorMotion turn;
    turn.target = &stash;
    turn.endRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1));
    turn.duration = 0.0f;
    animator.AddMotion("Turn", turn);
    animator.SetTrigger("Turn");
    Frames(1);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(stash.transform().localRotation, turn.endRotation)), 1.0f, 1e-6f);
}

// --- Hand goals ------------------------------------------------------------------------------

class DriverHands : public testing::Test {
protected:
    // The driver stands 1 along x, so the hands rest at world x 0.7 and 1.3. The offset keeps
    // local and world positions apart, and a goal taken as local would miss its target.
    void SetUp() override {
        driver.transform().localPosition = {1, 0, 0};
        leftHand.transform().localPosition = {-0.3f, 1, 0.2f};
        rightHand.transform().localPosition = {0.3f, 1, 0.2f};
        animator.SetHand(AvatarIKGoal::LeftHand, &leftHand);
        animator.SetHand(AvatarIKGoal::RightHand, &rightHand);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }

    HeadlessBackend backend;
    SceneObject& driver = SceneObject::Create("driver");
    SceneObject& leftHand = SceneObject::Create("left hand", &driver);
    SceneObject& rightHand = SceneObject::Create("right hand", &driver);
    Animator& animator = driver.AddComponent<Animator>();
    glm::vec3 wheel{1, 1.2f, 0.6f};
};

TEST_F(DriverHands, AGoalOfFullWeightPutsTheHandOnItsTarget) {
    glm::quat grip = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    Subscription ik = animator.OnAnimatorIK().Subscribe([&] {
        animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator.SetIKPosition(AvatarIKGoal::LeftHand, wheel);
        animator.SetIKRotationWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator.SetIKRotation(AvatarIKGoal::LeftHand, grip);
    });
    Frames(2);
    glm::vec3 p = leftHand.transform().position();
    EXPECT_NEAR(glm::distance(p, wheel), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(leftHand.transform().rotation(), grip)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rightHand.transform().position(), glm::vec3(1.3f, 1, 0.2f)), 0.0f, 1e-5f)
        << "a hand without a goal keeps its pose";
}

TEST_F(DriverHands, APartialWeightMovesPartOfTheWayEveryFrameFromRest) {
    Subscription ik = animator.OnAnimatorIK().Subscribe([&] {
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
        animator.SetIKPosition(AvatarIKGoal::RightHand, wheel);
    });
    glm::vec3 rest{1.3f, 1, 0.2f};
    Frames(3);
    // The middle of (1.3, 1, 0.2) and (1, 1.2, 0.6) is (1.15, 1.1, 0.4). Blending from the
    // previous frame's pose would have covered 7/8 of the way after three frames.
    EXPECT_NEAR(glm::distance(rightHand.transform().position(), (rest + wheel) * 0.5f), 0.0f, 1e-5f)
        << "half way from the rest pose, not creeping closer frame by frame";
}

TEST_F(DriverHands, GoalsHoldForOneUpdateOnly) {
    animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
    animator.SetIKPosition(AvatarIKGoal::LeftHand, wheel);
    Frames(1);
    EXPECT_NEAR(glm::distance(leftHand.transform().position(), wheel), 0.0f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(glm::distance(leftHand.transform().position(), glm::vec3(0.7f, 1, 0.2f)), 0.0f, 1e-5f)
        << "with no goal set again the hand is back at rest";
}

TEST_F(DriverHands, WeightsAreClampedAndAMissingHandIsSkipped) {
    World::DestroyImmediate(&rightHand);
    Subscription ik = animator.OnAnimatorIK().Subscribe([&] {
        // Unclamped, a weight of 7 would carry the hand far past the wheel.
        animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 7.0f);
        animator.SetIKPosition(AvatarIKGoal::LeftHand, wheel);
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
    });
    Frames(1);
    EXPECT_NEAR(glm::distance(leftHand.transform().position(), wheel), 0.0f, 1e-5f);
}

}  // namespace
