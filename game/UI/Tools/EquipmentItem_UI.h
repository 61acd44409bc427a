#pragma once
// EquipmentItem_UI: one tool button, a durability bar and a broken marker. Pressing it tells the
// listeners (the contraband search strikes with the bound tool).
#include <memory>

#include "game/Equipment/Item.h"
#include "engine/Core/Signal.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"

class EquipmentItem_UI : public engine::Component {
public:
    static engine::Signal<EquipmentItem_UI*>& Clicked();  // the pressed button

    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Image> durability;  // fill and colour show the durability
    engine::Ref<engine::SceneObject> brokenIndicator;  // shown at durability 0
    engine::Color goodDurabilityColor = engine::Color::White();
    engine::Color mediumDurabilityColor = engine::Color::White();
    engine::Color badDurabilityColor = engine::Color::White();
    std::shared_ptr<Item> item;  // bound by Init

    void Init(std::shared_ptr<Item> tool);  // binds the button and redraws it
    void UpdateVisuals();                   // bar and broken marker from the tool's durability
    void Click();                           // the button's press

protected:
    void Awake() override;

private:
    void OnItemRepaired(const std::shared_ptr<Item>& changed);

    engine::Subscription repaired, upgraded, buttonClick;
};
