/*
 * Keeps the enabled markers in a list in the engine context: each one appends itself on enabling
 * and removes itself on disabling.
 */
#include "game/Tutorial/TutorialButton.h"

#include <algorithm>

#include "engine/Core/Context.h"

namespace {

struct ActiveTutorialButtons {
    std::vector<engine::Ref<TutorialButton>> list;
};

}  // namespace

std::vector<engine::Ref<TutorialButton>>& TutorialButton::activeButtons() {
    return engine::Context::Current().Get<ActiveTutorialButtons>().list;
}

TutorialButton& TutorialButton::Mark(engine::SceneObject& control) {
    auto& marker = control.AddComponent<TutorialButton>();
    // The name is set after AddComponent, so code run while the component is being added cannot
    // rely on it.
    marker.btnName = control.name();
    return marker;
}

void TutorialButton::OnEnable() { activeButtons().push_back(this); }

void TutorialButton::OnDisable() {
    auto& list = activeButtons();
    auto found = std::find_if(list.begin(), list.end(), [this](const engine::Ref<TutorialButton>& b) { return b.get() == this; });
    if (found != list.end()) list.erase(found);
}
