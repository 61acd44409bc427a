#pragma once
// AnotherToggle: shows one of two objects following the UI toggle beside it.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"

class AnotherToggle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> onObj;
    engine::Ref<engine::SceneObject> offObj;

    void ValueChanged(bool state);

protected:
    void Awake() override;
};
