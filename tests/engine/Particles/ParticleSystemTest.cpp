/*
 * Checks when a particle system emits, plays and stops, and where its particles go. The fixture
 * adds a system to a scene object, and a test sets its fields, calls Play and then steps whole
 * headless frames, so times can be checked to the frame. Emission and playing are separate states:
 * after its duration a one-shot stops emitting but plays on until its last particle dies.
 */
#include "engine/Particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"

using namespace engine;

namespace {

// Headless frames are 1/60 s, so 60 frames are one second.
class Particles : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    // The members are initialised in this order, and dust needs object to exist first.
    HeadlessBackend backend;
    SceneObject& object = SceneObject::Create("dust");
    ParticleSystem& dust = object.AddComponent<ParticleSystem>();
};

TEST_F(Particles, AOneShotPlaysForItsDurationThenUntilItsLastParticleDies) {
    dust.duration = 1.0f;
    dust.startLifetime = 0.5f;
    EXPECT_FALSE(dust.isPlaying());
    dust.Play();
    EXPECT_TRUE(dust.isPlaying());
    // 59 frames fall just short of the one-second duration; the next one reaches it.
    Frames(59);
    EXPECT_TRUE(dust.isEmitting());
    Frames(1);
    EXPECT_FALSE(dust.isEmitting()) << "emission ends with the duration";
    EXPECT_TRUE(dust.isPlaying()) << "while particles live it still plays";
    EXPECT_GT(dust.particleCount(), 0u);
    // The last particles are born near the end of the duration and live 0.5 s, or 30 frames; one
    // more frame sees them gone.
    Frames(31);
    EXPECT_EQ(dust.particleCount(), 0u);
    EXPECT_FALSE(dust.isPlaying());
}

TEST_F(Particles, WithoutParticlesItStopsPlayingAtTheEndOfItsDuration) {
    dust.duration = 0.5f;
    dust.emissionRate = 0.0f;
    dust.Play();
    Frames(29);
    EXPECT_TRUE(dust.isPlaying());
    Frames(1);
    EXPECT_FALSE(dust.isPlaying());
}

TEST_F(Particles, ALoopKeepsPlayingAndRestartsItsCycle) {
    dust.duration = 0.5f;
    dust.loop = true;
    dust.emissionRate = 0.0f;
    dust.burstCount = 2;
    dust.startLifetime = 0.1f;
    dust.Play();
    EXPECT_EQ(dust.particleCount(), 2u) << "a burst at once";
    // 20 frames are 0.33 s, well past the lifetime of 0.1 s but still inside the 0.5 s cycle, so
    // no new burst has come.
    Frames(20);
    EXPECT_EQ(dust.particleCount(), 0u);
    Frames(10);  // 0.5 s: a new cycle with its burst
    EXPECT_EQ(dust.particleCount(), 2u);
    // 270 frames are 4.5 s, nine more cycles, and time must wrap into the cycle instead of
    // growing.
    Frames(270);
    EXPECT_TRUE(dust.isPlaying());
    EXPECT_GE(dust.time(), 0.0f);
    EXPECT_LT(dust.time(), 0.5f);
}

TEST_F(Particles, EmitsItsRateAlongItsForwardAxis) {
    object.transform().localPosition = {0, 1, 0};
    object.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // forward = +x
    dust.duration = 1.0f;
    dust.emissionRate = 10.0f;
    dust.burstCount = 3;
    // Longer than the test runs, so no particle dies and the count is everything emitted.
    dust.startLifetime = 5.0f;
    dust.startSpeed = 2.0f;
    dust.spreadAngle = 0.0f;
    dust.Play();
    Frames(60);
    ASSERT_EQ(dust.particleCount(), 13u) << "3 at once and 10 over the second";
    // The oldest particle comes from the burst at Play, so it has flown for the full second. Its
    // position and velocity are in world space: it starts at the object's height of 1 and moves
    // along +x.
    const Particle& first = dust.Particles().front();
    EXPECT_NEAR(first.velocity.x, 2.0f, 1e-5f);
    EXPECT_NEAR(first.velocity.z, 0.0f, 1e-5f);
    EXPECT_NEAR(first.position.x, 2.0f, 1e-3f) << "one second at 2 m/s";
    EXPECT_NEAR(first.position.y, 1.0f, 1e-5f);
}

TEST_F(Particles, TheSpreadStaysInsideItsCone) {
    dust.emissionRate = 0.0f;
    dust.burstCount = 50;
    dust.spreadAngle = 30.0f;
    dust.Play();
    // The z part of a unit vector is the cosine of its angle to the forward axis, so 30 degrees
    // allow nothing below about 0.866. No frame is run, since the burst comes with Play itself.
    float lowest = std::cos(glm::radians(30.0f));
    for (const Particle& p : dust.Particles()) EXPECT_GE(glm::normalize(p.velocity).z, lowest - 1e-5f);
}

TEST_F(Particles, PlayingAgainWhilePlayingDoesNotRestart) {
    dust.duration = 1.0f;
    dust.emissionRate = 0.0f;
    dust.Play();
    Frames(30);
    // 30 + 30 frames make up the one-second duration; a restart here would leave half a second to
    // play.
    dust.Play();
    Frames(30);
    EXPECT_FALSE(dust.isPlaying());
}

TEST_F(Particles, StopEndsPlayingAtOnceAndClearRemovesTheParticles) {
    dust.loop = true;
    dust.startLifetime = 1.0f;
    dust.Play();
    Frames(30);
    dust.Stop();
    // Unlike a natural end, Stop ends playing even while particles live; they stay until they die
    // or are cleared.
    EXPECT_FALSE(dust.isPlaying());
    size_t live = dust.particleCount();
    EXPECT_GT(live, 0u);
    Frames(1);
    EXPECT_LE(dust.particleCount(), live) << "no new particles after Stop";
    dust.Play();
    EXPECT_TRUE(dust.isPlaying()) << "a stopped system plays again";
    // The argument true also removes the live particles.
    dust.Stop(true);
    EXPECT_EQ(dust.particleCount(), 0u);
}

TEST_F(Particles, TheLiveCountIsCapped) {
    dust.emissionRate = 0.0f;
    // The burst asks for 500, but maxParticles holds the count at 20.
    dust.burstCount = 500;
    dust.maxParticles = 20;
    dust.Play();
    EXPECT_EQ(dust.particleCount(), 20u);
}

TEST(ParticlesOnAwake, PlayOnAwakeStartsWhenTheObjectWakes) {
    SceneObject& object = SceneObject::Create("sparks");
    // Deactivated before the component is added, so the system does not wake until
    // SetActive(true), when playOnAwake is already set.
    object.SetActive(false);
    ParticleSystem& sparks = object.AddComponent<ParticleSystem>();
    sparks.playOnAwake = true;
    EXPECT_FALSE(sparks.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(sparks.isPlaying());
}

}  // namespace
