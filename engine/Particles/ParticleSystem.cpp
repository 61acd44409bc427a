/*
 * Emits particles and moves them on scaled frame time. Each Update first ages and expires the live
 * particles, then turns its step into new ones, so those keep age zero until the next Update. Rate
 * emission builds up as a fractional debt, while bursts come whole at Play and at each loop
 * restart.
 */
#include "engine/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

constexpr float GoldenAngle = 2.3999632f;  // radians; spreads successive particles around the axis
constexpr float GoldenFraction = 0.618034f;
// Summed frame steps fall a hair short of whole particles and of whole cycles.
constexpr float CountSlack = 1e-4f;
constexpr float TimeSlack = 1e-5f;

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    emitting = true;
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    Simulate(dt);
    if (!emitting) {
        // Emission is over, but playing holds until the last particle has expired.
        if (playing && particles.empty()) playing = false;
        return;
    }
    // Emission over this step, cut at the cycle's end; a loop carries on into the next cycle.
    float cycle = std::max(duration, 0.0f);
    float step = std::min(dt, cycle - cycleTime);
    emissionDebt += std::max(emissionRate, 0.0f) * std::max(step, 0.0f);
    int owed = static_cast<int>(emissionDebt + CountSlack);
    // At 10 per second and 0.016 s steps the debt grows by 0.16; the seventh step reaches 1.12,
    // emits one and keeps 0.12. The slack can leave it slightly negative, which pays back a
    // particle given early.
    emissionDebt -= static_cast<float>(owed);
    Emit(owed);
    cycleTime += dt;
    if (cycleTime < cycle - TimeSlack) return;
    if (loop && cycle > 0.0f) {
        // Time past the end carries over: 1.05 s in a 1 s cycle restarts at 0.05. The clamp covers
        // a cycle ended early by TimeSlack.
        cycleTime = std::max(std::fmod(cycleTime - cycle, cycle), 0.0f);
        Emit(burstCount);
        return;
    }
    cycleTime = cycle;
    emitting = false;
    if (particles.empty()) playing = false;
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || startLifetime <= 0.0f) return;
    const Transform& t = transform();
    // Particles over the cap are dropped, not owed, since Update has already taken them off the
    // debt.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = t.position();
        p.velocity = t.rotation() * NextDirection() * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

glm::vec3 ParticleSystem::NextDirection() {
    float n = static_cast<float>(emitted++);
    float around = n * GoldenAngle;
    float lowestCos = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    float fraction = n * GoldenFraction - std::floor(n * GoldenFraction);
    // Even steps in cosine cover equal areas of the cone: at a 90 degree spread, fraction 0.5
    // gives cosine 0.5, 60 degrees off the axis.
    float cosOff = 1.0f - (1.0f - lowestCos) * fraction;
    float sinOff = std::sqrt(std::max(0.0f, 1.0f - cosOff * cosOff));
    return {sinOff * std::cos(around), sinOff * std::sin(around), cosOff};
}

}  // namespace engine
