/*
 * Dresses a driver model, poses its hands and triggers its portrait. Awake hooks the animator's IK
 * pass, and SetHandsTarget stores the transforms which that pass reads. Start launches a coroutine
 * that waits one frame before the photo, so Init has to run before then for the accessories to be
 * in the picture.
 */
#include "game/NPCObject.h"

#include "engine/Physics/LayerMask.h"
#include "engine/Scene/SceneObject.h"

using engine::AvatarIKGoal;

void NPCObject::Awake() {
    if (animator) ikSubscription = animator->OnAnimatorIK().Subscribe([this] { OnAnimatorIK(); });
}

void NPCObject::Start() { StartCoroutine(TakePhoto()); }

void NPCObject::Init(const NPCData& data) {
    CreateAccessory(npcHairs, data.hairIndex, hairHolder.get());
    CreateAccessory(npcBeards, data.beardIndex, beardHolder.get());
    CreateAccessory(npcGlasses, data.glassesIndex, glassesHolder.get());
}

engine::SceneObject* NPCObject::CreateAccessory(const AccessoryList& list, int index, engine::Transform* parent) {
    // A negative index or a missing holder also yields no accessory.
    if (index < 0 || index >= static_cast<int>(list.size()) || !parent) return nullptr;
    engine::SceneObject& accessory = engine::Instantiate(list[static_cast<size_t>(index)], &parent->sceneObject());
    // The portrait camera films the driver's layer only.
    const int layer = engine::LayerMask::NameToLayer(AccessoryLayer);
    // A negative layer number leaves the accessory on its own layer.
    if (layer >= 0) accessory.SetLayer(layer);
    // Puts the accessory at the holder's origin, whatever offset its template had.
    accessory.transform().localPosition = glm::vec3(0.0f);
    return &accessory;
}

void NPCObject::SetHandsTarget(engine::Transform* left, engine::Transform* right) {
    leftArmTarget = left;
    rightArmTarget = right;
}

void NPCObject::OnAnimatorIK() {
    if (!animator) return;
    const auto steer = [this](AvatarIKGoal goal, const engine::Ref<engine::Transform>& target) {
        // A hand without a target keeps its current IK settings.
        if (!target) return;
        animator->SetIKPositionWeight(goal, 1.0f);
        animator->SetIKPosition(goal, target->position());
        animator->SetIKRotation(goal, target->rotation());
    };
    steer(AvatarIKGoal::LeftHand, leftArmTarget);
    steer(AvatarIKGoal::RightHand, rightArmTarget);
}

engine::Routine NPCObject::TakePhoto() {
    // The accessories are made by the vehicle right after this model; wait for them.
    co_await engine::NextFrame{};
    if (photoMaker) photoMaker->Make();
}
