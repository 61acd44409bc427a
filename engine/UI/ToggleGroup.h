#pragma once
// ToggleGroup: at most one member toggle is on. With allowSwitchOff false, clicking the toggle
// that is on keeps it on; with it true, it turns off and the group may have none on.
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace engine::UI {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);  // every other member turns off, with its event
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;         // the first member that is on; null when none
    std::vector<Toggle*> Members() const;  // live members in registration order

private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine::UI
