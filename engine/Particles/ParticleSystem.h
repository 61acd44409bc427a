#pragma once
// ParticleSystem: emits billboard particles from its object along its forward axis.
//
// A cycle lasts `duration` seconds of scaled time: a burst at its start, then `emissionRate`
// particles a second. A looping system starts a new cycle at the end of each one. isPlaying is
// true from Play until the last cycle has ended and its last particle has died; Stop ends it at
// once (the live particles fade out on their own unless cleared). The particles are kept for a
// renderer to draw; nothing here draws them.
#include <vector>

#include "engine/Particles/Particle.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    // --- Settings (content) ---------------------------------------------------------------
    float duration = 1.0f;     // seconds per cycle
    bool loop = false;
    bool playOnAwake = false;
    int burstCount = 0;        // particles at the start of each cycle
    float emissionRate = 10.0f;  // particles per second during a cycle
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float spreadAngle = 25.0f;  // degrees off the forward axis, at most
    int maxParticles = 100;     // emission pauses while this many live

    // --- Control ----------------------------------------------------------------------------
    void Play();                     // from the start of a cycle; nothing while already playing
    void Stop(bool clear = false);   // stops emitting now; clear also removes the live particles
    void Clear();                    // removes the live particles

    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    float time() const { return cycleTime; }  // seconds into the present cycle
    size_t particleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    void Simulate(float dt);
    glm::vec3 NextDirection();  // spread evenly over the cone, the same sequence every time

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;  // fractional particles owed by the rate
    unsigned emitted = 0;       // index into the spread sequence
};

}  // namespace engine
