#pragma once
// Selectable: the base of the UI controls (Button, Toggle, InputField). It answers whether the
// control takes input now (also for automation presses, as a Pressable) and tints its target graphic for the pressed and disabled states.
#include "engine/Render/Color.h"
#include "engine/Input/Pressable.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/PointerHandlers.h"

namespace engine::UI {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Pressable, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Graphic> targetGraphic;  // tinted by state; the Graphic on the same object when unset
    ColorBlock colors;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and no CanvasGroup above forbids interaction.
    bool IsInteractable() const;
    bool CanPress() const override { return IsInteractable(); }  // automation presses obey the UI

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // tint follows state changes made from outside (groups, code)
    void RefreshTint();

private:
    bool isInteractable = true;
    bool pressed = false;
};

}  // namespace engine::UI
