#include "game/Contraband/BrokenCover.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshRenderer.h"

void BrokenCover::Update() {
    if (!broken && AnyBroken()) Break();
}

bool BrokenCover::AnyBroken() const {
    for (const auto& placement : behind)
        if (placement && placement->sceneObject().activeInHierarchy() && placement->data && placement->data->health <= 0.0f)
            return true;
    return false;
}

void BrokenCover::Break() {
    broken = true;
    engine::Transform& t = transform();
    if (keep <= 0.0f) {
        sceneObject().SetActive(false);
        return;
    }
    // Shrink along local y about the kept edge: the rest is torn away.
    const float height = t.localScale.y;
    const glm::vec3 up = t.localRotation * glm::vec3(0, 1, 0);
    t.localScale.y = height * keep;
    t.localPosition += up * (height * (1.0f - keep) * 0.5f * (keepTop ? 1.0f : -1.0f));
    if (brokenMaterial)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetMaterial(brokenMaterial);
}
