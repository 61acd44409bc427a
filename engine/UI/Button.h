#pragma once
// Button: raises onClick when clicked by the pointer, or pressed by automation, while it is
// interactable.
#include <functional>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/UI/Selectable.h"

namespace engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    // A handler that lives as long as the button, as one bound by a scene layout.
    void AddListener(std::function<void()> handler) { listeners.push_back(onClick.Subscribe(std::move(handler))); }

    void OnPointerClick(PointerEventData& data) override;
    void Press() override;  // a click without a pointer; nothing when not interactable

private:
    std::vector<Subscription> listeners;
};

}  // namespace engine::UI
