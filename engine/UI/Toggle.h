#pragma once
// Toggle: an on/off control. A click flips it (within a group it only turns on, unless the group
// allows switching off); the graphic (a check mark) is shown while it is on.
#include <functional>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Selectable.h"

namespace engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;        // shown while on
    Signal<bool> onValueChanged;  // the new state, after every change made by SetIsOn or a click
    // A handler that lives as long as the toggle, as one bound by a scene layout.
    void AddListener(std::function<void(bool)> handler) {
        listeners.push_back(onValueChanged.Subscribe(std::move(handler)));
    }

    bool isOn() const { return on; }
    void SetIsOn(bool value);               // raises onValueChanged when the state changes
    void SetIsOnWithoutNotify(bool value);  // no event (the group still keeps one on)
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void Press() override;  // a click without a pointer; nothing when not interactable

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void RefreshGraphic();

    bool on = false;
    std::vector<Subscription> listeners;
    Ref<ToggleGroup> toggleGroup;
};

}  // namespace engine::UI
