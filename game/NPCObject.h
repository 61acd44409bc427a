#pragma once
// NPCObject: the driver model of a vehicle. Dresses itself with the traveller's hair, beard and
// glasses, keeps its hands on the steering wheel, and has its portrait taken on its second
// frame, once the accessories exist.
#include <vector>

#include "game/Documents/NPCData.h"
#include "game/PassportPhotoMaker.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Template.h"

class NPCObject : public engine::Component {
public:
    static constexpr const char* AccessoryLayer = "NPC";
    using AccessoryList = std::vector<engine::Template>;

    // The templates behind the generator's accessory names, in the same order.
    AccessoryList npcHairs;
    AccessoryList npcBeards;
    AccessoryList npcGlasses;
    engine::Ref<engine::Transform> hairHolder;
    engine::Ref<engine::Transform> beardHolder;
    engine::Ref<engine::Transform> glassesHolder;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PassportPhotoMaker> photoMaker;
    engine::Ref<engine::Transform> leftArmTarget;
    engine::Ref<engine::Transform> rightArmTarget;

    void Init(const NPCData& data);
    // An index at or past the list's end means the traveller has none of this accessory.
    static engine::SceneObject* CreateAccessory(const AccessoryList& list, int index, engine::Transform* parent);
    void SetHandsTarget(engine::Transform* left, engine::Transform* right);
    void OnAnimatorIK();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine TakePhoto();

    engine::Subscription ikSubscription;
};
