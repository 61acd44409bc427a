/*
 * Keeps weak-style member references and turns the others off when one toggle reports itself on;
 * queries go through Members, which skips dead references.
 */
#include "engine/UI/ToggleGroup.h"

#include <algorithm>

#include "engine/UI/Toggle.h"

namespace engine::UI {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : toggles)
        if (t.get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Members returns a copy, so a handler raised by SetIsOn may register or unregister toggles
    // without disturbing this loop.
    for (Toggle* t : Members())
        if (t != &toggle) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : Members())
        if (t->isOn()) return t;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles)
        if (Toggle* live = t.get()) out.push_back(live);
    return out;
}

}  // namespace engine::UI
