#pragma once
// TwoImageToggleGroup: a radio group of the TwoImageToggles below it that are active when it
// wakes; it wakes before the toggles' own components.
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class TwoImageToggle;

class TwoImageToggleGroup : public engine::Component {
public:
    int ExecutionOrder() const override { return -1; }

    void ToggleClicked(TwoImageToggle* toggle);  // every other member off, without events
    const std::vector<engine::Ref<TwoImageToggle>>& Toggles() const { return toggles; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<TwoImageToggle>> toggles;
};
