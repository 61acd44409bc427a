#include "game/UI/Tools/EquipmentPanel.h"

#include "game/GameState/GameState.h"

void EquipmentPanel::Awake() {
    rect = sceneObject().GetTransform<engine::UI::RectTransform>();
    if (itemObj.IsValid()) items.emplace(itemObj);
}

void EquipmentPanel::Start() {
    if (!items) return;
    items->Reset();
    for (const auto& tool : GameState::saveData().equipment)
        if (EquipmentItem_UI* button = items->Next(itemsHolder ? itemsHolder.get() : &sceneObject(), true))
            button->Init(tool);
}

void EquipmentPanel::Show() {
    if (rect) rect->anchoredPosition.x = 0;
    if (showButton) showButton->SetActive(false);
}

void EquipmentPanel::Hide() {
    if (rect) rect->anchoredPosition.x = -rect->rect().width;
    if (showButton) showButton->SetActive(true);
}
