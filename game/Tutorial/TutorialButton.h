#pragma once
// TutorialButton: marks a control that a tutorial step may ask the player to press. The enabled
// markers are listed in the order in which they were enabled; a step targets the first one whose
// btnName it names.
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class TutorialButton : public engine::Component {
public:
    std::string btnName;  // from the layout, or set by the control's owner at run time

    static std::vector<engine::Ref<TutorialButton>>& activeButtons();  // kept in the engine context
    // Marks a control under its object name: the one line a layout adds per control.
    static TutorialButton& Mark(engine::SceneObject& control);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
