/*
 * Applies one tool hit to a placement: damage, wear and sound come from the surface's entry for
 * the tool, particles from the placement's own prefab.
 */
#include "game/Contraband/Contraband.h"

#include <glm/gtc/quaternion.hpp>

#include "game/Audio/AudioSystem.h"
#include "game/Equipment/Item.h"
#include "engine/Scene/SceneObject.h"

void Contraband::Damage(Item& item) {
    ContrabandSurface::ItemParams params =
        surface ? surface->GetItemParams(item.definition.get()) : ContrabandSurface::ItemParams{};
    // A multiplier of 0.5 and a baseDamage of 20 take health from 100 to 90; an unlisted tool
    // takes 0.
    if (data) data->health -= params.damageMultiplier * item.Level().baseDamage;
    item.Wear(params.durabilityCost);

    if (particlesPrefab.IsValid()) {
        if (!particles) {
            engine::SceneObject& made = engine::Instantiate(particlesPrefab, &sceneObject());
            made.transform().localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
            particles = made.GetComponent<engine::ParticleSystem>();
        }
        if (particles) particles->Play();
    }
    if (params.hitClip) AudioSystem::PlayClip(params.hitClip);
}
