#pragma once
// TwoImageToggle: an on/off control that shows one of two sprites. The release of a press on it
// flips it; in a group it only turns on (the group turns the others off without events).
#include <memory>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Sprite.h"

class TwoImageToggleGroup;

class TwoImageToggle : public engine::Component,
                       public engine::UI::IPointerDownHandler,
                       public engine::UI::IPointerUpHandler {
public:
    using ToggleEvent = engine::Signal<bool>;

    bool interactable = true;
    engine::Ref<engine::UI::Image> image;
    std::shared_ptr<const engine::UI::Sprite> onSprite;
    std::shared_ptr<const engine::UI::Sprite> offSprite;
    ToggleEvent onValueChanged;  // the new state
    bool isOn = false;
    engine::Ref<TwoImageToggleGroup> group;

    void OnPointerDown(engine::UI::PointerEventData& data) override;  // ignored
    void OnPointerUp(engine::UI::PointerEventData& data) override;
    void Release();  // what a pointer release does
    void UpdateImage();
    void SetState(bool on);  // state and image, no event
};
