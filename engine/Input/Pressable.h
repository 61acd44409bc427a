#pragma once
// Pressable: a component that can be pressed by name from an automation script ("click OBJECT").
// The UI's Button implements it; Press behaves like a full click on the element.
#include "engine/Scene/Component.h"

namespace engine {

class Pressable : public Component {
public:
    virtual bool CanPress() const { return isActiveAndEnabled(); }  // e.g. false for a non-interactable button
    virtual void Press() = 0;
};

}  // namespace engine
