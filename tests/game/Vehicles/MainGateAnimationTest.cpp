#include "game/MainGateAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Platform/Backend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "support/FixedStepBackend.h"

using namespace engine;

namespace {

struct QuarterSecondBackend : FixedStepBackend {
    QuarterSecondBackend() : FixedStepBackend(0.25f) {}
};

// A gate with two barriers; each tween takes one second (four frames).
class Gate : public testing::Test {
protected:
    Gate() {
        // The rest pose is deliberately not the identity: a barrier set to absolute angles,
        // instead of angles relative to its rest, would fail the comparisons.
        first.transform().SetRotation(Rest());
        second.transform().SetRotation(Rest());
        gate.gateTransforms = {&first.transform(), &second.transform()};
        gate.openTween.duration = 1.0f;
        gate.closeTween.duration = 1.0f;
    }
    static glm::quat Rest() { return glm::angleAxis(glm::radians(30.0f), glm::vec3{0.0f, 1.0f, 0.0f}); }
    static glm::quat Lifted(float degrees) {
        // Multiplying on the right turns the barrier about its own x axis, whatever way the rest
        // pose faces.
        return Rest() * glm::angleAxis(glm::radians(degrees), glm::vec3{1.0f, 0.0f, 0.0f});
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
    // lets through a difference of about half a degree.
    static bool Same(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }

    QuarterSecondBackend backend;
    // The barriers name root as their parent in their own initialisers, so root has to be declared
    // before them.
    SceneObject& root = SceneObject::Create("Gate");
    SceneObject& first = SceneObject::Create("Barrier0", &root);
    SceneObject& second = SceneObject::Create("Barrier1", &root);
    MainGateAnimation& gate = root.AddComponent<MainGateAnimation>();
};

}  // namespace

TEST_F(Gate, OpensByNinetyDegreesThenClosesBackToRest) {
    gate.Open();
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));  // first step, progress 0
    Frames(2);
    EXPECT_TRUE(Same(first.transform().rotation(), Lifted(45.0f)));
    Frames(2);
    EXPECT_TRUE(Same(first.transform().rotation(), Lifted(90.0f)));  // open done, close begins
    EXPECT_TRUE(gate.closeTween.animInProgress());
    Frames(2);
    EXPECT_TRUE(Same(first.transform().rotation(), Lifted(45.0f)));
    Frames(2);
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
    EXPECT_FALSE(gate.closeTween.animInProgress());
    EXPECT_TRUE(Same(second.transform().rotation(), Rest()));  // only the first active barrier moves
}

TEST_F(Gate, MovesTheSecondBarrierWhenTheFirstIsInactive) {
    first.SetActive(false);
    gate.Open();
    Frames(4);
    // The choice follows the active state, not the position in the list: with the first barrier
    // off, the second one is animated.
    EXPECT_EQ(gate.ActiveGate(), &second.transform());
    EXPECT_TRUE(Same(second.transform().rotation(), Lifted(90.0f)));
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
}

TEST_F(Gate, WithNoActiveBarrierNothingHappens) {
    first.SetActive(false);
    second.SetActive(false);
    gate.Open();
    Frames(8);
    EXPECT_EQ(gate.ActiveGate(), nullptr);
    // Without a barrier to move, the tween is not even started, so there is no closing phase later
    // either.
    EXPECT_FALSE(gate.openTween.animInProgress());
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
    EXPECT_TRUE(Same(second.transform().rotation(), Rest()));
}

TEST_F(Gate, ReopeningWhileClosingStartsFromTheRestPose) {
    gate.Open();
    Frames(6);  // open done, closing half way
    ASSERT_TRUE(Same(first.transform().rotation(), Lifted(45.0f)));
    gate.Open();
    EXPECT_FALSE(gate.closeTween.animInProgress());
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
    Frames(4);
    EXPECT_TRUE(Same(first.transform().rotation(), Lifted(90.0f)));  // not 45 + 90
    Frames(4);
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
}

TEST_F(Gate, ReopeningWhileOpeningStartsFromTheRestPose) {
    gate.Open();
    Frames(2);
    gate.Open();
    // The restart needs the full four frames again; the two already spent on opening do not count.
    Frames(4);
    EXPECT_TRUE(Same(first.transform().rotation(), Lifted(90.0f)));
    Frames(4);
    EXPECT_TRUE(Same(first.transform().rotation(), Rest()));
}
